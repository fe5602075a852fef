/*
 * Builds Qt popup menus. The extras menu comes from the shell's item model: it is filled
 * recursively and shown without blocking, and each chosen command goes to the window's events.
 * choose_below shows a blocking menu placed at a widget's lower edge and gives back the index of
 * the action taken.
 */
#include "host/qt/qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QScreen>

#include "host/qt/qt_text.h"

namespace qp {
namespace {

// An empty caption makes a separator, and a nonempty submenu makes a nested menu. An item without
// a command stays visible but disabled. Each lambda holds events by reference, with the window as
// the connection's context.
void add_items(QMenu* menu, QWidget* window, const std::vector<ExtrasMenuItem>& items,
               WindowEvents& events) {
    for (const ExtrasMenuItem& item : items) {
        if (item.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        const QString caption = to_qt_text(item.caption);
        if (!item.submenu.empty()) {
            add_items(menu->addMenu(caption), window, item.submenu, events);
            continue;
        }
        QAction* action = menu->addAction(caption);
        action->setEnabled(item.command.has_value());
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        if (item.command) {
            QObject::connect(action, &QAction::triggered, window,
                             [&events, command = *item.command] { events.extras_chosen(command); });
        }
    }
}

// Where a popup of that size goes at the widget: just below it, or where the screen ends below
// it, just above it, rather than over it as Qt would move it.
QPoint place_below(const QWidget* widget, const QSize& size) {
    const QPoint below = widget->mapToGlobal(QPoint(0, widget->height()));
    const QScreen* screen = widget->screen();
    if (!screen) return below;
    const QRect room = screen->availableGeometry();
    const int above = widget->mapToGlobal(QPoint(0, 0)).y() - size.height();
    // Example: a widget whose bottom edge is at y 900, a 300-pixel popup and a room bottom of 1079
    // give 1199, which is past 1079. The popup then goes above the widget if that still fits.
    if (below.y() + size.height() - 1 > room.bottom() && above >= room.top()) {
        return {below.x(), above};
    }
    return below;
}

}  // namespace

void show_extras_menu(QWidget* window, const QPoint& global_position, WindowEvents& events) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    add_items(menu, window, events.extras_menu(), events);
    menu->popup(global_position);
}

std::optional<std::size_t> choose_below(QWidget* widget, const std::vector<AnsiText>& items,
                                        std::size_t highlighted) {
    QMenu menu(widget);
    std::vector<QAction*> actions;
    for (const AnsiText& item : items) actions.push_back(menu.addAction(to_qt_text(item)));
    if (highlighted < actions.size()) menu.setActiveAction(actions[highlighted]);
    // exec blocks until the menu closes and gives null when it is dismissed, so no index matches.
    const QAction* taken = menu.exec(place_below(widget, menu.sizeHint()));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i] == taken) return i;
    }
    return std::nullopt;
}

}  // namespace qp
