/*
 * Answers draws from the queued script in order, then from the fallback; every call counts as a
 * draw.
 */
#include "platform/headless/scripted_random.h"

namespace platform::headless {

double ScriptedRandom::uniform() {
    ++draws_;
    if (script_.empty()) return fallback_ ? fallback_() : 0.0;
    const double r = script_.front();
    script_.pop_front();
    return r;
}

}  // namespace platform::headless
