#pragma once
// Turns a written tune into a Standard MIDI File whose last note ends a little before the tune's length.

#include "tools/audio/tune.h"

#include <cstdint>
#include <vector>

namespace audio {

// The synthesiser rings on after the last note: the music stops this long before the player's restart.
constexpr int64_t kEndBeforeLengthMicros = 2'500'000;

struct ArrangedTune {
  std::vector<uint8_t> midi;
  int bars;
  int quartersPerMinute;  // main tempo, rounded
  int64_t lastNoteOffMicros;
};

ArrangedTune arrange(const Tune& tune);

} // namespace audio
