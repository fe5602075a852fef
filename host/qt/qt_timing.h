#pragma once

class QWidget;

namespace qp {

// In a build that times clicks, the widget reports each of its paints to the build's hooks,
// with its name and the wall-clock times of the paint's start and end: a box shows a click's
// text only once it is painted, after the click. Other builds measure nothing.
void measure_paints(QWidget* widget);

}  // namespace qp
