// SIGINT and SIGTERM as requests to close: each reaches the listener, one that came before anyone listened
// is heard when listening starts, and a signal the program was started with ignored stays ignored. The
// signals are sent to this test's own process; they stay held back in it afterwards.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/quit_requests.h"

using platform::QuitRequests;

namespace {

// Counts the calls of the listener it hands out; waits for them.
class Calls {
public:
    std::function<void()> listener() {
        return [this] {
            const std::lock_guard lock(mutex_);
            ++count_;
            changed_.notify_all();
        };
    }
    void waitFor(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return count_ >= count; });
    }
    int count() {
        const std::lock_guard lock(mutex_);
        return count_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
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
        calls.waitFor(1);
        EXPECT_TRUE(quit.requested()) << strsignal(signal);
        quit.listen({});
    }
}

TEST(QuitRequests, ARequestBeforeListeningIsHeardWhenListeningStarts) {
    const Disposition defaults({SIGINT, SIGTERM}, SIG_DFL);
    QuitRequests quit;
    kill(getpid(), SIGTERM);
    while (!quit.requested()) std::this_thread::yield();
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
                calls.waitFor(1);
            }
        }
        EXPECT_EQ(calls.count(), c.watched ? 1 : 0) << "with " << strsignal(c.ignored.front()) << " ignored";
    }
}
