#pragma once

#include <QPoint>
#include <QWidget>

#include "host/qt/qt_window.h"

namespace qp {

// Shows the main window's extras menu, made from its table, at a point of the screen; the
// chosen item goes to the events, and the menu deletes itself once closed.
void show_extras_menu(QWidget* window, const QPoint& global_position, WindowEvents& events);

}  // namespace qp
