#include "host/qt/qt_window.h"

#include <QtGui/qguiapplication_platform.h>
#include <fontconfig/fontconfig.h>
#include <qdrawutil.h>
#include <xcb/xcb.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "host/qt/qt_edit_box.h"
#include "host/qt/qt_menu.h"
#include "host/qt/qt_text.h"
#include "host/qt/qt_timing.h"

namespace qp {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kDialogBorder = 3;
constexpr int kDialogCaption = 19;

// A check box takes a press anywhere in its rectangle, as on Windows, not only on its mark
// and caption: a press beside the caption must not move the window.
class CheckBox final : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A caption drawn over whatever lies beneath it. A press on it does nothing; without taking it
// the press would reach the group box or the window and move the window.
class TransparentLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// A frame with its title centred on its top edge, as on Windows, whatever the style: the
// controls inside are placed for a frame that begins halfway down the title, not below it.
class GroupBox final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // An etched line, as a Windows group box has.
        qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(),
                       /*sunken=*/true);
        if (title().isEmpty()) return;
        const int width = metrics.horizontalAdvance(title()) + 2;
        const QRect caption((this->width() - width) / 2, 0, width, metrics.height());
        painter.fillRect(caption, palette().window());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
};

Qt::Alignment horizontal(TextAlign align) {
    switch (align) {
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::right:
            return Qt::AlignRight;
        case TextAlign::left:
            break;
    }
    return Qt::AlignLeft;
}

// Black on white, whatever the desktop's colours, for the boxes that the table draws white.
void paint_black_on_white(QWidget* widget) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole text :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(text, Qt::black);
    }
    palette.setColor(widget->backgroundRole(), Qt::white);
    widget->setPalette(palette);
}

// The family that fontconfig gives simplified-Chinese sans-serif text on this system.
QString system_chinese_family() {
    static const QString family = [] {
        QString found;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
        if (!pattern) return found;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name) {
                found = QString::fromUtf8(reinterpret_cast<const char*>(name));
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return found;
    }();
    return family;
}

// A title bar with the system menu, minimize and close buttons; no maximize button, and with
// the fixed size no sizing frame either. An owned window is a dialog: only then does X11 learn
// its owner, and so keep it in front of it and out of the taskbar.
Qt::WindowFlags window_flags(const WindowLayout& layout, bool owned) {
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowStaysOnTopHint, layout.always_on_top);
    return flags;
}

xcb_atom_t x11_atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Asks the X11 window manager to keep a shown window above the others, or no longer (the
// _NET_WM_STATE request of the EWMH): Qt 6 hands that state over only while a window is not
// shown. False where the window is not shown on X11.
bool request_x11_above(QWidget* window, bool on) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->isVisible()) return false;
    xcb_connection_t* connection = x11->connection();
    const auto handle = static_cast<xcb_window_t>(window->winId());
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, handle), nullptr);
    if (!tree) return false;
    const xcb_window_t root = tree->root;
    std::free(tree);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = handle;
    request.type = x11_atom(connection, "_NET_WM_STATE");
    request.data.data32[0] = on ? 1 : 0;  // add or remove
    request.data.data32[1] = x11_atom(connection, "_NET_WM_STATE_ABOVE");
    request.data.data32[3] = 1;  // asked by an application
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

}  // namespace

QSize client_size(const WindowLayout& layout) {
    return {layout.width - 2 * kDialogBorder, layout.height - 2 * kDialogBorder - kDialogCaption};
}

QPoint centred_position(const WindowLayout& layout) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    return {area.x() + (area.width() - layout.width) / 2,
            area.y() + (area.height() - layout.height) / 2};
}

QFont control_font(int height, int weight) {
    QStringList families{to_qt_text(kControlFontFace)};
    const QString chinese = system_chinese_family();
    if (!chinese.isEmpty()) families.append(chinese);
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    font.setPixelSize(height);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QIcon application_icon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(u":/icons/icon-%1.png"_s.arg(size), QSize(size, size));
    }
    return icon;
}

TableWindow::TableWindow(const WindowPlan& plan, QWidget* owner, WindowEvents& events)
    : QWidget(owner, window_flags(plan.layout, owner != nullptr)), plan_(plan), events_(events) {
    const WindowLayout& layout = plan.layout;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(to_qt_text(layout.title));
    setWindowIcon(application_icon());
    setFixedSize(client_size(layout));
    move(centred_position(layout));

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    controls_.assign(plan.size(), nullptr);
    for (const std::size_t i : plan.creation_order) controls_[i] = make_control(i);
    arrange_controls();
}

TableWindow::~TableWindow() {
    report_closed();
}

QWidget* TableWindow::control(std::size_t index) const {
    return index < controls_.size() ? controls_[index] : nullptr;
}

QWidget* TableWindow::control(std::string_view name) const {
    const int index = plan_.find(name);
    return index == WindowPlan::kNone ? nullptr : control(static_cast<std::size_t>(index));
}

QWidget* TableWindow::make_control(std::size_t index) {
    const ControlLayout& control = plan_.control(index);
    const int group = plan_.parent[index];
    QWidget* parent =
        group == WindowPlan::kNone ? this : controls_[static_cast<std::size_t>(group)];
    const QString caption = to_qt_text(control.caption);
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::check_box: {
            auto* box = new CheckBox(caption, parent);
            box->setChecked(control.checked);
            // Opaque, so that "窗口置顶" shows once where two boxes overlap.
            box->setBackgroundRole(QPalette::Window);
            box->setAutoFillBackground(true);
            if (control.white_background) paint_black_on_white(box);
            connect(box, &QAbstractButton::clicked, this,
                    [this, index] { events_.control_clicked(plan_.layout.window, index); });
            widget = box;
            break;
        }
        case ControlKind::button: {
            auto* button = new QPushButton(caption, parent);
            button->setAutoDefault(false);
            connect(button, &QAbstractButton::clicked, this,
                    [this, index] { events_.control_clicked(plan_.layout.window, index); });
            widget = button;
            break;
        }
        case ControlKind::edit_box: {
            auto* edit = new EditBox(parent);
            edit->setMaxLength(std::numeric_limits<int>::max());
            edit->setText(caption);
            edit->setCursorPosition(0);
            edit->setReadOnly(control.read_only);
            paint_black_on_white(edit);
            widget = edit;
            break;
        }
        case ControlKind::group_box: {
            auto* group = new GroupBox(caption, parent);
            group->setAlignment(Qt::AlignHCenter);
            group->setFocusPolicy(Qt::NoFocus);
            group->installEventFilter(this);
            widget = group;
            break;
        }
        case ControlKind::label: {
            auto* label = new TransparentLabel(caption, parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(control.wraps);
            label->setAlignment(horizontal(control.align) |
                                (control.wraps ? Qt::AlignTop : Qt::AlignVCenter));
            label->setFocusPolicy(Qt::NoFocus);
            widget = label;
            break;
        }
    }
    widget->setObjectName(to_qt_text(control.name));
    widget->setFont(control_font(control.font_height, control.font_weight));
    widget->setGeometry(control.place.left, control.place.top, control.place.width,
                        control.place.height);
    if (takes_tab_stop(control)) widget->setFocusPolicy(Qt::StrongFocus);
    if (control.kind == ControlKind::edit_box) measure_paints(widget);
    return widget;
}

void TableWindow::arrange_controls() {
    // Each control goes under the sibling the plan names, so the first lies on top.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const int above = plan_.stack_under[i];
        if (above == WindowPlan::kNone) {
            controls_[i]->raise();
        } else {
            controls_[i]->stackUnder(controls_[static_cast<std::size_t>(above)]);
        }
    }

    // Qt skips hidden controls in the Tab order by itself.
    QWidget* previous = nullptr;
    QWidget* first_shown = nullptr;
    for (const std::size_t i : plan_.tab_order) {
        if (previous) QWidget::setTabOrder(previous, controls_[i]);
        previous = controls_[i];
        if (!first_shown && plan_.control(i).visible) first_shown = controls_[i];
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        controls_[i]->setVisible(plan_.control(i).visible);
    }
    if (first_shown) first_shown->setFocus(Qt::ActiveWindowFocusReason);
}

void TableWindow::set_stays_on_top(bool on) {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Not setWindowFlags, which would hide the window and show it again, activated.
    overrideWindowFlags(flags);
    request_x11_above(this, on);
}

void TableWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        const bool was_minimized =
            static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (isMinimized() && !was_minimized) {
            // Not every window manager hides the windows that a minimized window owns.
            for (QObject* child : children()) {
                auto* owned = qobject_cast<QWidget*>(child);
                if (owned && owned->isWindow() && owned->isVisible()) {
                    owned->hide();
                    hidden_owned_.emplace_back(owned);
                }
            }
        } else if (!isMinimized() && was_minimized) {
            for (const QPointer<QWidget>& owned : hidden_owned_) {
                if (!owned) continue;
                // A window manager that minimizes the owned windows with their owner (openbox)
                // may have done so before they were hidden: shown minimized, an owned window
                // would take its owner down with it again, at every restore.
                owned->setWindowState(owned->windowState() & ~Qt::WindowMinimized);
                owned->show();
            }
            hidden_owned_.clear();
        }
    }
    QWidget::changeEvent(event);
}

void TableWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) report_closed();
}

void TableWindow::report_closed() {
    // Once: a closed window that is deleted later has nobody left to tell.
    if (reported_closed_) return;
    reported_closed_ = true;
    events_.window_closed(plan_.layout.window, static_cast<QWidget*>(this));
}

bool TableWindow::drag(QMouseEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (event->button() != Qt::LeftButton) return false;
            if (QWindow* window = windowHandle(); window && window->startSystemMove()) return true;
            // Without a window manager that moves windows, the window follows the pointer.
            dragging_ = true;
            drag_offset_ = event->globalPosition().toPoint() - pos();
            return true;
        case QEvent::MouseMove:
            if (!dragging_) return false;
            if (event->buttons() & Qt::LeftButton) {
                move(event->globalPosition().toPoint() - drag_offset_);
            } else {
                dragging_ = false;
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (!dragging_ || event->button() != Qt::LeftButton) return false;
            dragging_ = false;
            return true;
        default:
            return false;
    }
}

bool TableWindow::offer_extras(QMouseEvent* event) {
    if (plan_.layout.window != Window::main || event->type() != QEvent::MouseButtonPress ||
        event->button() != Qt::RightButton) {
        return false;
    }
    // Controls pass a right press on to their parent; only the background and group boxes
    // offer the menu.
    const QPoint global = event->globalPosition().toPoint();
    QWidget* under = childAt(mapFromGlobal(global));
    if (under && !qobject_cast<QGroupBox*>(under)) return false;
    show_extras_menu(this, global, events_);
    return true;
}

void TableWindow::mousePressEvent(QMouseEvent* event) {
    if (!offer_extras(event) && !drag(event)) QWidget::mousePressEvent(event);
}

void TableWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!drag(event)) QWidget::mouseMoveEvent(event);
}

void TableWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!drag(event)) QWidget::mouseReleaseEvent(event);
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    // A group box's own presses: those outside the controls that it holds.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
        event->type() == QEvent::MouseButtonRelease) {
        if (watched != this) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            return offer_extras(mouse) || drag(mouse);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qp
