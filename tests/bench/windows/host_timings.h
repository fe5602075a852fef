#pragma once

// The timed build of the Windows program only (QP_TEST_TIMINGS): how long each host operation
// took in a click, written after the click as one line to the file that the environment
// variable QP_TEST_TIMINGS_LOG names.
namespace qp {

enum class TimedOperation {
    click,            // the whole command
    clipboard_read,   // conversion included
    clipboard_write,  // conversion included
    box_write,        // conversion included
    box_read,         // conversion included
    conversion,       // to and from UTF-16, within the operations above
    shell,
    count
};

class OperationTimer {
  public:
    explicit OperationTimer(TimedOperation operation);
    ~OperationTimer();
    OperationTimer(const OperationTimer&) = delete;
    OperationTimer& operator=(const OperationTimer&) = delete;

  private:
    TimedOperation operation_;
    long long start_;
};

// Appends the click's times, in microseconds, to the log and starts afresh.
void write_click_timings();

}  // namespace qp

#define QP_TIME_OPERATION(operation) \
    const ::qp::OperationTimer qp_operation_timer(::qp::TimedOperation::operation)
