/*
 * Parses a Standard MIDI File into per-track event lists with absolute ticks, and converts ticks
 * to microseconds. readMidiFile checks the header chunk, then hands each track chunk to readTrack.
 * readTrack reads events through a Bytes cursor until the chunk's end offset, and any read past
 * the buffer throws. microsAtTick later scans the parsed events of all tracks for tempo changes.
 */
#include "tests/audio/midi_reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace audio_test {

namespace {

class Bytes {
public:
  explicit Bytes(std::vector<uint8_t> data) : data_(std::move(data)) {}
  bool atEnd() const { return pos_ >= data_.size(); }
  size_t pos() const { return pos_; }
  uint8_t byte() {
    if (atEnd()) throw std::runtime_error("MIDI file ends early");
    return data_[pos_++];
  }
  uint8_t peek() const {
    if (atEnd()) throw std::runtime_error("MIDI file ends early");
    return data_[pos_];
  }
  // Big-endian: the bytes 00 06 read with n = 2 give 6.
  uint32_t big(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | byte();
    return v;
  }
  // Each byte gives 7 bits, and a set top bit means another byte follows. The bytes 0x81 0x00 give
  // 128. A fourth byte that still has its top bit set throws.
  uint32_t variable() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t b = byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    throw std::runtime_error("variable-length number too long");
  }
  std::string tag() {
    std::string t;
    for (int i = 0; i < 4; ++i) t += static_cast<char>(byte());
    return t;
  }

private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
};

// Program change and channel pressure carry one data byte; other channel messages carry two.
int dataBytesOf(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

std::vector<MidiEvent> readTrack(Bytes& in, size_t end) {
  std::vector<MidiEvent> events;
  uint32_t tick = 0;
  uint8_t running = 0;
  while (in.pos() < end) {
    MidiEvent e;
    tick += in.variable();
    e.tick = tick;
    // A data byte in place of a status reuses the previous channel status and is not consumed
    // here.
    uint8_t status = in.peek();
    if (status & 0x80) {
      in.byte();
    } else if (running != 0) {
      status = running;
    } else {
      throw std::runtime_error("data byte without status");
    }
    e.status = status;
    if (status == 0xFF) {
      e.data1 = in.byte();
      const uint32_t length = in.variable();
      for (uint32_t i = 0; i < length; ++i) e.meta.push_back(in.byte());
    } else if (status == 0xF0 || status == 0xF7) {
      const uint32_t length = in.variable();
      for (uint32_t i = 0; i < length; ++i) in.byte();
    } else {
      // Only channel messages set the running status.
      running = status;
      e.data1 = in.byte();
      if (dataBytesOf(status) == 2) e.data2 = in.byte();
    }
    events.push_back(std::move(e));
  }
  // An event that crosses the chunk's end is caught only here, after it has been read.
  if (in.pos() != end) throw std::runtime_error("track overruns its length");
  return events;
}

} // namespace

MidiFile readMidiFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  Bytes in(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}));
  if (in.tag() != "MThd" || in.big(4) != 6) throw std::runtime_error("no MIDI header");
  MidiFile midi;
  midi.format = static_cast<int>(in.big(2));
  const uint32_t trackCount = in.big(2);
  midi.division = static_cast<int>(in.big(2));
  // A division with the top bit set (SMPTE timing) is rejected, as is zero, which microsAtTick
  // divides by.
  if (midi.division <= 0 || midi.division >= 0x8000) throw std::runtime_error("no ticks-per-quarter division");
  for (uint32_t t = 0; t < trackCount; ++t) {
    if (in.tag() != "MTrk") throw std::runtime_error("missing track chunk");
    const uint32_t length = in.big(4);
    // The end offset is taken before the track is read.
    midi.tracks.push_back(readTrack(in, in.pos() + length));
  }
  return midi;
}

int64_t microsAtTick(const MidiFile& file, uint32_t tick) {
  std::vector<std::pair<uint32_t, int64_t>> tempos;
  // Meta type 0x51 with a three-byte payload gives microseconds per quarter note.
  for (const auto& track : file.tracks)
    for (const MidiEvent& e : track)
      if (e.status == 0xFF && e.data1 == 0x51 && e.meta.size() == 3)
        tempos.emplace_back(e.tick, (int64_t{e.meta[0]} << 16) | (e.meta[1] << 8) | e.meta[2]);
  // At equal ticks the stable sort keeps track order, so the last track's tempo at that tick is
  // the one that takes effect.
  std::stable_sort(tempos.begin(), tempos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  int64_t tempo = 500000;  // the standard's default: 120 quarters a minute
  uint32_t from = 0;
  // Each stretch adds ticks times microseconds per quarter, and the single division at the end
  // avoids rounding per stretch. With division 480 and no tempo events, tick 960 gives 960 *
  // 500000 / 480 = 1,000,000 microseconds.
  int64_t scaled = 0;      // microseconds times the division, kept exact
  for (const auto& [at, value] : tempos) {
    // A tempo change at exactly the requested tick does not affect the time up to that tick.
    if (at >= tick) break;
    scaled += int64_t{at - from} * tempo;
    from = at;
    tempo = value;
  }
  scaled += int64_t{tick - from} * tempo;
  return scaled / file.division;
}

} // namespace audio_test
