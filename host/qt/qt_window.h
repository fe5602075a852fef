#pragma once

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <string_view>
#include <vector>

#include "host/core/window_events.h"
#include "shell/window_plan.h"

namespace qp {

// One of the system's windows, made with all its controls from its plan: each control at its
// place, with its caption, font and start state, stacked and visited with Tab in the plan's
// order. Centred on the primary screen, owned by owner when one is given (then it stays in
// front of it and goes with it), staying on top when the table says so. Esc closes it, a press
// on its background or on a group box outside its controls moves it (a right press there opens
// the main window's extras menu), and the windows it owns hide while it is minimized. It deletes
// itself once closed. It reports that it is gone once: when it is closed, or when it is deleted
// with its owner without being closed. Made hidden.
class TableWindow final : public QWidget {
  public:
    TableWindow(const WindowPlan& plan, QWidget* owner, WindowEvents& events);
    ~TableWindow() override;

    const WindowLayout& layout() const { return plan_.layout; }

    // The control with that index in the table, or null.
    QWidget* control(std::size_t index) const;
    // The control with that name, or null.
    QWidget* control(std::string_view name) const;

    // Keeps the window above ordinary windows, or stacks it normally, while it stays where
    // it is: neither shown, moved nor activated.
    void set_stays_on_top(bool on);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* make_control(std::size_t index);
    void arrange_controls();
    void report_closed();
    // Moving the window by its background: by the window manager where there is one.
    bool drag(QMouseEvent* event);
    // The extras menu at a right press on the main window's background; true when shown.
    bool offer_extras(QMouseEvent* event);

    const WindowPlan& plan_;
    WindowEvents& events_;
    std::vector<QWidget*> controls_;  // in the order of the table
    bool reported_closed_ = false;
    bool dragging_ = false;
    QPoint drag_offset_;                           // from the window's corner to the pointer
    std::vector<QPointer<QWidget>> hidden_owned_;  // owned windows hidden by minimizing
};

// The client area: the table's outer size less the frame of a Windows dialog (3 pixel borders
// and a 19 pixel caption), so that the controls have the room they have on Windows; the
// desktop adds its own frame around it.
QSize client_size(const WindowLayout& layout);

// Where the frame's top-left corner goes for a window of the table's outer size centred on the
// primary screen, each half rounded toward zero.
QPoint centred_position(const WindowLayout& layout);

// The face of the control fonts, falling back to the system's simplified-Chinese sans-serif
// face where it is missing; height is the character height in pixels.
QFont control_font(int height, int weight);

// The program's icon in every size that it is drawn in.
QIcon application_icon();

}  // namespace qp
