// The seven tunes: well-formed format-1 MIDI files in which every note ends, and whose music stops two to
// three seconds before the length after which the player restarts the track.

#include "tests/audio/midi_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace {

using audio_test::MidiEvent;
using audio_test::MidiFile;

// lengthSeconds is the length after which the player restarts the track, checked against the last
// note's end.
struct Track {
  const char* file;
  int lengthSeconds;
};

// Lets the test framework name the file in parameter listings and failures.
void PrintTo(const Track& track, std::ostream* out) { *out << track.file; }

const Track kTracks[] = {{"theme1.Mid", 83},  {"theme2.Mid", 126}, {"theme3.Mid", 165}, {"theme4.Mid", 154},
                         {"theme5.Mid", 130}, {"theme6.Mid", 222}, {"theme7.Mid", 197}};

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int kDrumChannel = 9;

// A note-on with velocity 0 is treated as a note-off, not a note-on.
bool isNoteOn(const MidiEvent& e) { return (e.status & 0xF0) == 0x90 && e.data2 > 0; }
bool isNoteOff(const MidiEvent& e) {
  return (e.status & 0xF0) == 0x80 || ((e.status & 0xF0) == 0x90 && e.data2 == 0);
}

MidiFile load(const Track& track) {
  return audio_test::readMidiFile(std::string(HAMLET_SOURCE_DIR) + "/assets/" + track.file);
}

class Tune : public ::testing::TestWithParam<Track> {};

TEST_P(Tune, IsAFormatOneFileWithInstrumentsAndPercussion) {
  const MidiFile midi = load(GetParam());
  EXPECT_EQ(midi.format, 1);
  std::map<int, bool> programmed;  // channels that received a program change
  bool drums = false;
  // Tracks are scanned one after another, not in tick order. A program change must therefore come
  // earlier in file order than its channel's notes.
  for (const auto& track : midi.tracks)
    for (const MidiEvent& e : track) {
      if ((e.status & 0xF0) == 0xC0) programmed[e.status & 0x0F] = true;
      if (isNoteOn(e) && (e.status & 0x0F) == kDrumChannel) drums = true;
      if (isNoteOn(e) && (e.status & 0x0F) != kDrumChannel) {
        EXPECT_TRUE(programmed[e.status & 0x0F]) << "a note before its channel's instrument is chosen";
      }
    }
  EXPECT_GE(programmed.size(), 4u) << "a melody over several accompanying instruments";
  EXPECT_TRUE(drums) << "soft percussion on channel 10";
}

TEST_P(Tune, EveryNoteOnHasItsNoteOff) {
  const MidiFile midi = load(GetParam());
  int notes = 0;
  for (const auto& track : midi.tracks) {
    // The count is kept per track, so a note-off must be in the same track as its note-on.
    std::map<std::pair<int, int>, int> sounding;  // (channel, key) -> notes on
    for (const MidiEvent& e : track) {
      const std::pair<int, int> key{e.status & 0x0F, e.data1};
      if (isNoteOn(e)) {
        EXPECT_EQ(sounding[key], 0) << "key " << e.data1 << " struck again at tick " << e.tick << " while sounding";
        ++sounding[key];
        ++notes;
      } else if (isNoteOff(e)) {
        EXPECT_EQ(sounding[key], 1) << "note-off of a silent key " << e.data1 << " at tick " << e.tick;
        // Reset to zero even after a failed check, so one error is not reported again at every
        // later event.
        sounding[key] = 0;
      }
    }
    for (const auto& [key, count] : sounding) EXPECT_EQ(count, 0) << "key " << key.second << " never released";
  }
  EXPECT_GT(notes, 0);
}

TEST_P(Tune, LastNoteEndsTwoToThreeSecondsBeforeTheTrackLength) {
  const MidiFile midi = load(GetParam());
  uint32_t lastOff = 0;
  for (const auto& track : midi.tracks)
    for (const MidiEvent& e : track)
      if (isNoteOff(e)) lastOff = std::max(lastOff, e.tick);
  const int64_t end = audio_test::microsAtTick(midi, lastOff);
  const int64_t length = GetParam().lengthSeconds * kMicrosPerSecond;
  // For theme1, at 83 seconds, the end must fall strictly between 80 and 81 seconds.
  EXPECT_GT(end, length - 3 * kMicrosPerSecond);
  EXPECT_LT(end, length - 2 * kMicrosPerSecond);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, Tune, ::testing::ValuesIn(kTracks),
                         [](const ::testing::TestParamInfo<Track>& info) {
                           // The names follow kTracks' order, theme1 to theme7.
                           return "theme" + std::to_string(info.index + 1);
                         });

}  // namespace
