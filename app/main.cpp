// The program: opens the full-screen window on the machine's seams and runs the game until its last
// form closes or the window is asked to close.

#include <csignal>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/files.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_window.h"
#include "platform/steady_clock.h"
#include "platform/window.h"

int main() {
    try {
        platform::sdl::SdlSession session;
        platform::sdl::SdlWindow window;
        std::vector<std::uint32_t> black(platform::kScreenWidth * platform::kScreenHeight, 0);
        window.present(black.data());
        for (;;) {
            const auto event = window.waitEvent(-1);
            if (event && event->kind == platform::InputEvent::Kind::Quit) break;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
