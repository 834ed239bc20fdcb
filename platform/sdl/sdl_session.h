#pragma once

namespace platform {
class QuitRequests;
}

namespace platform::sdl {

// SDL for the life of the program: started first, shut down last, so that whatever SDL changed is undone
// also when the game ends by an error. SDL leaves the signals alone: see SdlQuitEvents.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// While it lives, within a session, each quit request reaches the main loop as a Quit event, as closing
// the window does; so does one that came before.
class SdlQuitEvents {
public:
    explicit SdlQuitEvents(QuitRequests& requests);
    ~SdlQuitEvents();
    SdlQuitEvents(const SdlQuitEvents&) = delete;
    SdlQuitEvents& operator=(const SdlQuitEvents&) = delete;

private:
    QuitRequests& requests_;
};

}  // namespace platform::sdl
