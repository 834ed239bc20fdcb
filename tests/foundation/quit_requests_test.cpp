// SIGINT and SIGTERM as requests to close: each reaches the listener, one that came before anyone listened
// is heard when listening starts, and a signal the program was started with ignored stays ignored. The
// signals are sent to this test's own process; they stay held back in it afterwards.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "platform/quit_requests.h"

using platform::QuitRequests;

namespace {

// How long a wait for a signal to take effect may last: far beyond what it takes, only there so that a fault
// fails the test instead of hanging it.
constexpr auto kWaitLimit = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(1);

// Checks `condition` until it holds, at most kWaitLimit; whether it came to hold.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// Counts the calls of the listener it hands out.
class Calls {
public:
    std::function<void()> listener() {
        return [this] { ++count_; };
    }
    int count() const { return count_; }
    bool any() const { return count_ > 0; }

private:
    std::atomic<int> count_ = 0;
};

// The signals' action while the guard lives: the default, or ignored, as a program may be started with
// them.
class Disposition {
public:
    Disposition(std::vector<int> signals, sighandler_t action) : signals_(std::move(signals)) {
        for (const int signal : signals_) {
            struct sigaction set {};
            set.sa_handler = action;
            sigaction(signal, &set, &saved_.emplace_back());
        }
    }
    ~Disposition() {
        for (std::size_t i = 0; i < signals_.size(); ++i) sigaction(signals_[i], &saved_[i], nullptr);
    }

private:
    std::vector<int> signals_;
    std::vector<struct sigaction> saved_;
};

}  // namespace

TEST(QuitRequests, EachQuitSignalReachesTheListener) {
    const Disposition defaults({SIGINT, SIGTERM}, SIG_DFL);
    for (const int signal : {SIGINT, SIGTERM}) {
        QuitRequests quit;
        Calls calls;
        quit.listen(calls.listener());
        EXPECT_FALSE(quit.requested());
        kill(getpid(), signal);
        EXPECT_TRUE(eventually([&] { return calls.any(); }))
            << strsignal(signal) << " never reached the listener";
        EXPECT_TRUE(quit.requested()) << strsignal(signal);
        quit.listen({});
    }
}

TEST(QuitRequests, ARequestBeforeListeningIsHeardWhenListeningStarts) {
    const Disposition defaults({SIGINT, SIGTERM}, SIG_DFL);
    QuitRequests quit;
    kill(getpid(), SIGTERM);
    ASSERT_TRUE(eventually([&] { return quit.requested(); })) << "SIGTERM was never taken as a request";
    Calls calls;
    quit.listen(calls.listener());
    EXPECT_EQ(calls.count(), 1) << "the request was heard at once";
    quit.listen({});
}

TEST(QuitRequests, ASignalStartedIgnoredStaysIgnored) {
    struct Case {
        std::vector<int> ignored;
        int watched;  // 0: none
    } cases[] = {{{SIGINT}, SIGTERM}, {{SIGTERM}, SIGINT}, {{SIGINT, SIGTERM}, 0}};
    for (const Case& c : cases) {
        const Disposition defaults({SIGINT, SIGTERM}, SIG_DFL);
        const Disposition ignored(c.ignored, SIG_IGN);
        Calls calls;
        {
            QuitRequests quit;  // its end stops its watching thread with a signal that is not ignored
            quit.listen(calls.listener());
            for (const int signal : c.ignored) kill(getpid(), signal);
            if (c.watched) {
                kill(getpid(), c.watched);
                EXPECT_TRUE(eventually([&] { return calls.any(); }))
                    << strsignal(c.watched) << " never reached the listener";
            }
        }
        EXPECT_EQ(calls.count(), c.watched ? 1 : 0) << "with " << strsignal(c.ignored.front()) << " ignored";
    }
}
