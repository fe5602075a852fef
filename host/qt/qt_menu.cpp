#include "host/qt/qt_menu.h"

#include <QAction>
#include <QMenu>

#include "host/qt/qt_text.h"

namespace qp {

void show_extras_menu(QWidget* window, const QPoint& global_position, WindowEvents& events) {
    auto* menu = new QMenu(window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const ExtrasMenuItem& item : kExtrasMenu) {
        QAction* action = menu->addAction(to_qt_text(item.caption));
        action->setCheckable(item.checkable);
        action->setChecked(events.extras_checked(item));
        const ExtrasCommand command = item.command;
        QObject::connect(action, &QAction::triggered, window,
                         [&events, command] { events.extras_chosen(command); });
    }
    menu->popup(global_position);
}

}  // namespace qp
