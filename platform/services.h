#pragma once
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/music.h"
#include "platform/pointer.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace platform {

// Everything the game takes from the machine, handed to it once at start. The real program fills it
// from platform/sdl; tests fill it from platform/headless.
struct Services {
    Clock& clock;
    RandomSource& random;
    SoundPlayer& sound;
    MusicDevice& music;
    Display& display;
    Pointer& pointer;
    MessageBox& messageBox;
    std::string programFolder;
};

}  // namespace platform
