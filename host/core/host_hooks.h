#pragma once

namespace qp {

// The one seam through which a test build of a program adds to it: a build that times clicks
// for the benchmarks, or one whose allocations fail on demand, links a piece that installs its
// hooks before main runs. The product installs none, and then nothing here costs more than a
// test of a null pointer.
class HostHooks {
  public:
    // The failure messages are made, and the program opens its window next.
    virtual void program_starting() {}
    // Whether clicks are timed: each then runs through a host that measures every operation,
    // and the steps below report where its time goes.
    virtual bool times_clicks() const { return false; }
    // A measured step of the current click took ns nanoseconds.
    virtual void step_timed(const char* /*step*/, long long /*ns*/) {}
    // A click ran from one wall-clock time to another, in nanoseconds since the epoch; the
    // steps reported since the last click were its steps.
    virtual void click_timed(long long /*started*/, long long /*ended*/) {}
    // A control painted, between two wall-clock times.
    virtual void paint_timed(const char* /*control*/, long long /*started*/, long long /*ended*/) {}

  protected:
    ~HostHooks() = default;
};

// The hooks the build installed, or null.
HostHooks* host_hooks();
void install_host_hooks(HostHooks& hooks);

// Whether the build times clicks.
bool clicks_timed();
// Nanoseconds since the epoch, by the wall clock that outside observers share.
long long wall_clock_ns();

namespace timing {

// Adds the time from its making to its end to what the current click spent on `step`, where
// the build times clicks.
class Measure {
  public:
    explicit Measure(const char* step);
    ~Measure();
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

  private:
    const char* step_;
    long long started_ns_;  // 0: not timed
};

}  // namespace timing
}  // namespace qp
