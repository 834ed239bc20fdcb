/*
 * Builds MIDI tracks as lists of timed events and serialises them into a format-1 Standard MIDI
 * File. Each MidiTrack method appends an event holding an absolute tick, a sort rank and its raw
 * bytes, so events may be added in any order. encode sorts by tick and then rank, turns ticks into
 * variable-length deltas and wraps the result in an MTrk chunk. encodeMidiFile puts the MThd
 * header before the chunks.
 */
#include "tools/audio/midi_file.h"

#include <algorithm>
#include <cassert>

namespace audio {

namespace {

// At one tick, setup events come first and note-offs come before note-ons. A pitch that ends where
// it restarts is then released before it sounds again.
enum Order { kControl = 0, kNoteOff = 1, kNoteOn = 2 };

void putBig(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The value is written in 7-bit groups, most significant first, with the high bit set on every
// group but the last: 200 becomes 0x81 0x48.
void putVariable(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

uint8_t dataByte(int value) {
  assert(value >= 0 && value <= 127);
  return static_cast<uint8_t>(value);
}

uint8_t status(int kind, int channel) {
  assert(channel >= 0 && channel < 16);
  return static_cast<uint8_t>(kind | channel);
}

} // namespace

void MidiTrack::add(uint32_t tick, int order, std::vector<uint8_t> bytes) {
  events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::trackName(const std::string& name) {
  std::vector<uint8_t> bytes = {0xFF, 0x03};
  putVariable(bytes, static_cast<uint32_t>(name.size()));
  bytes.insert(bytes.end(), name.begin(), name.end());
  add(0, kControl, std::move(bytes));
}

void MidiTrack::tempo(uint32_t tick, uint32_t microsPerQuarter) {
  std::vector<uint8_t> bytes = {0xFF, 0x51, 0x03};
  putBig(bytes, microsPerQuarter, 3);
  add(tick, kControl, std::move(bytes));
}

void MidiTrack::timeSignature(int numerator, int denominator) {
  int power = 0;
  while ((1 << power) < denominator) ++power;
  // Compound meters click every dotted quarter, 36 clocks, and others every quarter, 24. The final
  // 8 is thirty-seconds per quarter.
  const int clocksPerClick = denominator == 8 && numerator % 3 == 0 ? 36 : 24;
  add(0, kControl, {0xFF, 0x58, 0x04, dataByte(numerator), dataByte(power), dataByte(clocksPerClick), 8});
}

void MidiTrack::keySignature(int sharps, bool minor) {
  // Flats are negative counts stored as a two's-complement byte.
  add(0, kControl, {0xFF, 0x59, 0x02, static_cast<uint8_t>(static_cast<int8_t>(sharps)), minor ? uint8_t{1} : uint8_t{0}});
}

void MidiTrack::program(int channel, int program) {
  add(0, kControl, {status(0xC0, channel), dataByte(program)});
}

void MidiTrack::controller(int channel, int number, int value) {
  add(0, kControl, {status(0xB0, channel), dataByte(number), dataByte(value)});
}

void MidiTrack::note(int channel, int pitch, int velocity, uint32_t start, uint32_t end) {
  assert(start < end);
  add(start, kNoteOn, {status(0x90, channel), dataByte(pitch), dataByte(velocity)});
  // Note-offs use the middle release velocity, 64.
  add(end, kNoteOff, {status(0x80, channel), dataByte(pitch), 64});
}

std::vector<uint8_t> MidiTrack::encode() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<uint8_t> body;
  uint32_t now = 0;
  for (const Event& e : sorted) {
    // Ticks are absolute and sorted, so each delta is non-negative.
    putVariable(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});  // end of track, right after the last event

  std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
  putBig(chunk, static_cast<uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks) {
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
  // The header body is always six bytes: format, track count and ticks per quarter.
  putBig(out, 6, 4);
  putBig(out, 1, 2);  // format 1: simultaneous tracks
  putBig(out, static_cast<uint32_t>(tracks.size()), 2);
  putBig(out, kTicksPerQuarter, 2);
  for (const MidiTrack& track : tracks) {
    const std::vector<uint8_t> chunk = track.encode();
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

} // namespace audio
