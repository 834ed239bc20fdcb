// The program: the machine's seams, the game's forms, and the main loop, which runs until the last form
// closes or the window is asked to close, by the desktop or by SIGINT or SIGTERM.

#include <cstdio>
#include <exception>

#include "board/game_form.h"
#include "board/slot_pictures.h"
#include "frontend/first_menu.h"
#include "frontend/startup.h"
#include "platform/file_replace.h"
#include "platform/files.h"
#include "platform/quit_requests.h"
#include "platform/random.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_window.h"
#include "platform/services.h"
#include "platform/steady_clock.h"
#include "simulation/progress_file.h"
#include "toolkit/application.h"
#include "toolkit/screen_message_box.h"

namespace {

int runGame(platform::QuitRequests& quitRequests) {
    const std::string folder = platform::executableFolder();
    platform::failWritesPastFileSizeLimit();
    platform::removeStaleReplacements(folder);
    if (!game::ensureProgressFile(folder))
        std::fprintf(stderr, "cannot write %s in %s\n", game::kProgressFileName, folder.c_str());
    std::string failure;
    const auto slots = game::loadSlotPictures(folder, &failure);
    if (!slots) {
        std::fprintf(stderr, "cannot load a picture of the board: %s\n", failure.c_str());
        return 1;
    }
    if (quitRequests.requested()) return 0;  // asked to close before a window opened

    platform::sdl::SdlSession session;
    const platform::sdl::SdlQuitEvents quitEvents(quitRequests);
    platform::sdl::SdlWindow window;
    platform::sdl::SdlDisplay display;
    toolkit::ScreenMessageBox messageBox;
    platform::sdl::SdlAudio audio;
    platform::sdl::SdlSound sound(audio, folder);
    platform::sdl::SdlMusic music(audio);
    platform::SteadyClock clock;
    platform::ClockMixedRandom random(clock);
    const platform::Services services{clock, random, sound, music, display, window, messageBox, folder};

    toolkit::Application app(services);
    messageBox.showOn(app);
    game::HandOver handOver;
    game::FirstMenu menu(app, handOver);
    game::GameForm gameForm(app, handOver, *slots, menu);
    menu.setGameForm(gameForm);

    game::startUp(menu.displayModes(), menu);
    app.run(window);
    return 0;
}

}  // namespace

int main() {
    try {
        platform::QuitRequests quitRequests;  // before anything else, so that no quit request is lost
        return runGame(quitRequests);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
