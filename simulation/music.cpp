// Background music: the PREFERENCES list chooses automatic play, one fixed track or silence, and a
// one-second timer counts the seconds of the playing track and starts it again (or another one) once the
// track's length has passed. The device is never asked where the track stands.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "board/game_form.h"
#include "platform/files.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kTrackCount = 7;
constexpr int kAutoPlay = 0;  // musicMode of automatic play; 1..7 is a fixed track
constexpr int kNoTrack = 0;   // autoTrack: the next start picks one

// The seconds after which each track (1..7) is started again or replaced.
constexpr std::array<int, kTrackCount + 1> kTrackSeconds{0, 83, 126, 165, 154, 130, 222, 197};

int trackSeconds(int track) { return kTrackSeconds[static_cast<std::size_t>(track)]; }

std::string trackFile(int track) { return "theme" + std::to_string(track) + ".Mid"; }

// A random track, 1..7 with equal chances, worked out in single precision as the game always has. A draw
// so close to 1 that it rounds to 1 in single precision would name an eighth track that does not exist;
// it plays the seventh.
int pickTrack(platform::RandomSource& random) {
    random.reseedFromClock();
    const float r = static_cast<float>(random.uniform());
    const float scaled = r * static_cast<float>(kTrackCount) + 1.0f;
    return std::clamp(static_cast<int>(std::floor(scaled)), 1, kTrackCount);
}

}  // namespace

void GameForm::chooseMusic() {
    GameState& s = *state_;
    toolkit::ComboBox& list = combo("Combo1");
    for (int track = 1; track <= kTrackCount; ++track) {
        if (list.text() == "Track " + std::to_string(track)) {
            s.musicMode = track;
            s.musicSec = 0;
            timer("Timer100").setEnabled(true);
            return;
        }
    }
    if (list.text() == "Off") {
        app().services().music.close();
        s.musicSec = 0;
        timer("Timer100").setEnabled(false);
    } else if (list.text() == "Auto play") {
        s.musicMode = kAutoPlay;
        s.autoTrack = kNoTrack;
        s.musicSec = 0;
        timer("Timer100").setEnabled(true);
    }
}

void GameForm::musicTick() {
    GameState& s = *state_;
    s.musicSec += 1;
    if (s.musicMode >= 1 && s.musicMode <= kTrackCount) {
        if (s.musicSec == 1) startTrack(s.musicMode);
        if (s.musicSec >= trackSeconds(s.musicMode)) s.musicSec = 0;
        return;
    }
    if (s.musicMode != kAutoPlay) return;
    if (s.autoTrack == kNoTrack) s.autoTrack = pickTrack(app().services().random);
    if (s.musicSec == 1) startTrack(s.autoTrack);
    if (s.musicSec >= trackSeconds(s.autoTrack)) {
        s.musicSec = 0;
        s.autoTrack = kNoTrack;
    }
}

// Closes whatever plays, opens the track's file from the program's folder and plays it from its start.
// No result is looked at: a missing file or device stays silent until the next start.
void GameForm::startTrack(int track) {
    platform::MusicDevice& music = app().services().music;
    music.close();
    music.open(platform::joinPath(app().services().programFolder, trackFile(track)));
    music.play();
}

}  // namespace game
