#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"

namespace toolkit {

Timer::Timer(Form& form, const ControlDesign& design, std::uint64_t creationOrder)
    : Control(form, design), interval_(design.interval), creationOrder_(creationOrder) {}

int Timer::interval() const {
    checkAlive();
    return interval_;
}

void Timer::setInterval(int ms) {
    checkAlive();
    if (ms == interval_) return;
    interval_ = ms;
    schedule();
}

void Timer::enabledChanged() { schedule(); }

// Starts a new phase from now, or stops. While its form is loading the phase waits for the end of Load.
void Timer::schedule() {
    scheduled_ = false;
    if (!enabled() || interval_ <= 0 || form().loading_) return;
    scheduled_ = true;
    nextDue_ = form().app().now() + interval_;
}

}  // namespace toolkit
