#pragma once
// A reader of Standard MIDI Files for the music tests: the events of every track with their absolute ticks.

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

struct MidiEvent {
  uint32_t tick = 0;
  uint8_t status = 0;          // 0xFF for meta events
  uint8_t data1 = 0;           // note or controller; meta type for meta events
  uint8_t data2 = 0;           // velocity or value
  std::vector<uint8_t> meta;   // the payload of a meta event
};

struct MidiFile {
  int format = 0;
  int division = 0;  // ticks per quarter note
  std::vector<std::vector<MidiEvent>> tracks;
};

// Throws std::runtime_error on a malformed file.
MidiFile readMidiFile(const std::string& path);

// Microseconds from the start to the given tick, by the tempo events of all tracks.
int64_t microsAtTick(const MidiFile& file, uint32_t tick);

} // namespace audio_test
