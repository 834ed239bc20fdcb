#pragma once
#include <string>

namespace platform {

// The one music device: close whatever is open (harmless when nothing is), open a MIDI file, play it
// from its start.
class MusicDevice {
public:
    virtual ~MusicDevice() = default;
    virtual void close() = 0;
    virtual bool open(const std::string& path) = 0;
    virtual void play() = 0;
};

}  // namespace platform
