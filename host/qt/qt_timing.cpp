#include "host/qt/qt_timing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "host/core/host_hooks.h"

namespace qp {
namespace {

// Takes over the widget's paint events and hands each one to the widget itself, timed.
class PaintMeter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || inside_) return false;
        inside_ = true;
        const long long started = wall_clock_ns();
        QCoreApplication::sendEvent(watched, event);
        const long long ended = wall_clock_ns();
        inside_ = false;
        host_hooks()->paint_timed(watched->objectName().toUtf8().constData(), started, ended);
        return true;
    }

  private:
    bool inside_ = false;
};

}  // namespace

void measure_paints(QWidget* widget) {
    if (clicks_timed()) widget->installEventFilter(new PaintMeter(widget));
}

}  // namespace qp
