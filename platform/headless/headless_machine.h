#pragma once
// Every seam of the machine as a headless stand-in: a virtual clock, scripted chance, and recorders for
// sound, music, the display mode, the pointer and message boxes.

#include <string>

#include "platform/headless/recorders.h"
#include "platform/headless/scripted_random.h"
#include "platform/headless/virtual_clock.h"
#include "platform/services.h"

namespace platform::headless {

struct HeadlessMachine {
    VirtualClock clock;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingMusic music;
    RecordingDisplay display;
    SettablePointer pointer;
    RecordingMessageBox messageBox;

    Services servicesFor(std::string programFolder) {
        return {clock, random, sound, music, display, pointer, messageBox, std::move(programFolder)};
    }
};

}  // namespace platform::headless
