#pragma once
// Standard MIDI Files, format 1: one track of tempo and metre, then one track per instrument.

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

constexpr int kTicksPerQuarter = 480;

class MidiTrack {
public:
  void trackName(const std::string& name);
  void tempo(uint32_t tick, uint32_t microsPerQuarter);
  void timeSignature(int numerator, int denominator);
  void keySignature(int sharps, bool minor);
  void program(int channel, int program);
  void controller(int channel, int number, int value);
  void note(int channel, int pitch, int velocity, uint32_t start, uint32_t end);

  // The track chunk; every event sorted by time, at one time controls first, then note-offs, then note-ons.
  std::vector<uint8_t> encode() const;

private:
  struct Event {
    uint32_t tick;
    int order;
    std::vector<uint8_t> bytes;
  };
  void add(uint32_t tick, int order, std::vector<uint8_t> bytes);
  std::vector<Event> events_;
};

std::vector<uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks);

} // namespace audio
