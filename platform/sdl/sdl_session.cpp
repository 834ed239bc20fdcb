#include "platform/sdl/sdl_session.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlSession::SdlSession() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace platform::sdl
