#pragma once
#include <signal.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// SIGINT and SIGTERM as requests to close the program, for as long as the object lives. Made first thing
// in main(), before any other thread starts, it holds both signals back in every thread and takes them on
// a thread of its own, so that neither ends the program by its default action, whenever it comes. A
// signal the program was started with ignored stays ignored.
class QuitRequests {
public:
    QuitRequests();
    // Stops the watching thread. The signals stay held back: one that comes now finds nothing left to close.
    ~QuitRequests();
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;

    bool requested() const { return requested_; }
    // Runs `onRequest` on the watching thread at each request, and at once when one has come already; an
    // empty function runs nothing. Once this returns, the previous one is no longer running.
    void listen(std::function<void()> onRequest);

private:
    void watch();

    sigset_t watched_;
    int stopSignal_ = 0;  // a watched signal, sent to the watching thread to stop it; 0: nothing watched
    std::atomic<bool> requested_ = false;
    std::mutex mutex_;
    bool stopping_ = false;
    std::function<void()> onRequest_;
    std::thread watcher_;
};

}  // namespace platform
