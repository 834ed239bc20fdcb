#pragma once
#include <string>

namespace platform {

// Asynchronous WAV playback by file name in the program's folder. One channel: a new sound cuts the one
// that is playing. Without an audio device the game goes on silently.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& fileName) = 0;
};

}  // namespace platform
