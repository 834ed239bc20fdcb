/*
 * Blocks the quit signals in every thread and takes them with sigwait() on one watcher thread,
 * which marks a request and runs the listener under mutex_. The destructor sets stopping_, then
 * wakes the watcher with a watched signal so that it returns.
 */
#include "platform/quit_requests.h"

#include <pthread.h>

namespace platform {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

// Only reads the disposition: a null new action leaves it unchanged.
bool ignored(int signal) {
    struct sigaction action {};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

QuitRequests::QuitRequests() {
    sigemptyset(&watched_);
    for (const int signal : kQuitSignals) {
        if (ignored(signal)) continue;
        sigaddset(&watched_, signal);
        // Any watched signal can wake the watcher; the last one added is used.
        stopSignal_ = signal;
    }
    if (stopSignal_ == 0) return;
    // Threads started from here on, SDL's among them, inherit the mask: the signals reach only sigwait().
    pthread_sigmask(SIG_BLOCK, &watched_, nullptr);
    watcher_ = std::thread([this] { watch(); });
}

QuitRequests::~QuitRequests() {
    if (!watcher_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    pthread_kill(watcher_.native_handle(), stopSignal_);
    watcher_.join();
}

void QuitRequests::listen(std::function<void()> onRequest) {
    const std::lock_guard lock(mutex_);
    onRequest_ = std::move(onRequest);
    if (requested_ && onRequest_) onRequest_();
}

void QuitRequests::watch() {
    for (;;) {
        int signal = 0;
        sigwait(&watched_, &signal);
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        requested_ = true;
        // Runs with mutex_ held, so a listener that calls listen() would block forever.
        if (onRequest_) onRequest_();
    }
}

}  // namespace platform
