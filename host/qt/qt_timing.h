#pragma once

#include <string_view>

#include "platform/host_operations.h"

class QWidget;

namespace qp {

// Where a click's time goes, for ./bench linux: in a build with QP_HOST_TIMING the program
// writes one line to stderr after each click, with the wall-clock times of the click's start
// and end and the time spent in each host operation and in each measured step beneath them.
// Other builds measure nothing and write nothing.
namespace timing {

#ifdef QP_HOST_TIMING
// Adds the time from its making to its end to what the current click spent on `what`.
class Measure {
  public:
    explicit Measure(const char* what);
    ~Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

  private:
    const char* what_;
    long long started_ns_;
};
#else
class Measure {
  public:
    explicit Measure(const char*) {}
};
#endif

}  // namespace timing

// Runs the command bound to a click on a main-window control; with QP_HOST_TIMING, through a
// host that measures each operation, and writes the click's line.
void run_measured_click(HostOperations& host, std::string_view control);

// With QP_HOST_TIMING, the widget writes one line to stderr after each of its paints, with
// its name and the wall-clock times of the paint's start and end: a box shows a click's text
// only once it is painted, after the click. Other builds measure nothing.
void measure_paints(QWidget* widget);

}  // namespace qp
