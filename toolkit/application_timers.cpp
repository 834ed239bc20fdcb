// The timers: every due tick fires once per round, in due-time order, ties in creation order.
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace toolkit {

void Application::runDueTimers() {
    HandlerScope scope(*this);
    const std::int64_t t = now();
    showTooltipWhenDue();

    struct Due {
        Timer* timer;
        std::int64_t due;
    };
    std::vector<Due> round;
    for (Form* f : forms_) {
        if (!f->loaded_) continue;
        for (const auto& c : f->controls_) {
            if (c->kind() != ControlKind::Timer) continue;
            auto* timer = static_cast<Timer*>(c.get());
            if (timer->scheduled_ && timer->nextDue_ <= t) round.push_back({timer, timer->nextDue_});
        }
    }
    std::sort(round.begin(), round.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.timer->creationOrder_ < b.timer->creationOrder_;
    });

    for (const Due& d : round) {
        Timer* timer = d.timer;
        // Disabled, unloaded or restarted by an earlier handler of this round: not due any more.
        if (!timer->alive_ || !timer->scheduled_ || timer->nextDue_ != d.due) continue;
        // A late timer fires once; its next tick is the next whole interval of its phase after now.
        const std::int64_t missed = (t - d.due) / timer->interval_;
        timer->nextDue_ = d.due + (missed + 1) * timer->interval_;
        timer->form_->raiseTimer(*timer);
    }
}

std::optional<std::int64_t> Application::nextDue() const {
    std::optional<std::int64_t> next;
    auto consider = [&next](std::int64_t due) { next = next ? std::min(*next, due) : due; };
    if (tip_.form && !tipShown_) consider(tipDue_);
    for (const Form* f : forms_) {
        if (!f->loaded_) continue;
        for (const auto& c : f->controls_) {
            if (c->kind() != ControlKind::Timer) continue;
            const auto* timer = static_cast<const Timer*>(c.get());
            if (timer->scheduled_) consider(timer->nextDue_);
        }
    }
    return next;
}

}  // namespace toolkit
