#pragma once

namespace platform::sdl {

// SDL for the life of the program: started first, shut down last, so that whatever SDL changed is undone
// also when the game ends by an error.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace platform::sdl
