#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/quit_requests.h"

namespace platform::sdl {
namespace {

// Safe from any thread: SDL wakes the main loop's wait for it.
void pushQuitEvent() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

}  // namespace

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

SdlSession::~SdlSession() { SDL_Quit(); }

SdlQuitEvents::SdlQuitEvents(QuitRequests& requests) : requests_(requests) { requests_.listen(pushQuitEvent); }

SdlQuitEvents::~SdlQuitEvents() { requests_.listen({}); }

}  // namespace platform::sdl
