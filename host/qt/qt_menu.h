#pragma once

#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <vector>

#include "host/core/window_events.h"

namespace qp {

// Shows the main window's extras menu, made from the shell's model as it is now, at a point of
// the screen; the chosen item goes to the events, and the menu deletes itself once closed.
void show_extras_menu(QWidget* window, const QPoint& global_position, WindowEvents& events);

// A popup menu of the items just below the widget (just above it where the screen ends below
// it), the item highlighted so that Enter takes it; returns once it closed, with the index of
// the item the user took, or none.
std::optional<std::size_t> choose_below(QWidget* widget, const std::vector<AnsiText>& items,
                                        std::size_t highlighted);

}  // namespace qp
