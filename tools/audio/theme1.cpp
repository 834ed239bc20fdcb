// Theme 1, "Morning Lane": G major, 6/8, a gentle siciliana. A recorder sings over a plucked nylon guitar;
// a flute joins a sixth above, strings and a hand drum fill the later verses.
// Form: introduction, A, A (with flute), B, A (full), coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

enum : int { kRecorder, kGuitar, kBass, kStrings, kFlute };

constexpr const char* kChordsA = "1 | 6 | 4 | 5 | 1 | 6 | 4 5 | 1";
constexpr const char* kMelodyA =
    "5e. 6s 5e 3q 1e | 3e. 4s 3e 1q 6,e | 4q 6e 1'q 6e | 5e. 6s 5e 2q. | "
    "5e. 6s 5e 3q 1e | 3e. 4s 3e 1q 6,e | 4e 6e 4e 2e 7,e 2e | 1q. rq.";

constexpr const char* kChordsB = "4 | 1 | 4 | 5 | 6 | 2 | 5 | 5";
constexpr const char* kMelodyB =
    "1'e. 2's 1'e 6q 4e | 5q. 3q 5e | 6e. 7s 1'e 6q 4e | 5q 7e 2'q. | "
    "3'e. 2's 1'e 7q 6e | 6e. 5s 4e 2q 4e | 7e. 1's 2'e 5q 4e | 2q. rq.";

constexpr const char* kChordsIntro = "1 | 4 | 5 | 1";
constexpr const char* kChordsCoda = "4 | 5 | 1 | 1";
constexpr const char* kMelodyCoda = "6e. 5s 4e 1'q 6e | 5e. 6s 5e 7,q 2e | 3q. 2e 1e 2e | 1h.";

}  // namespace

Tune theme1() {
  const Accompaniment guitar{kGuitar, Style::Figure, "0e 2e 3e 4e 3e 2e", 40, 60};
  const Accompaniment bass{kBass, Style::Figure, "0q. 1q.", 36, 62, 400};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 55, 48};
  const std::vector<DrumLine> drums = {{drum::kLowConga, "7..4..", 93}, {drum::kMuteHighConga, "..3..3", 75}};
  const Line flute = {kFlute, kMelodyA, 1, true, 62};

  Tune t{"Morning Lane", 67, Mode::Ionian, 1, false, 6, 8, 83, 2, {}, {}, 0x1A11u};
  t.instruments = {{"Recorder", gm::kRecorder, 100, 56, 70},
                   {"Nylon guitar", gm::kNylonGuitar, 96, 40, 60},
                   {"Pizzicato bass", gm::kPizzicato, 84, 76, 60},
                   {"Strings", gm::kStrings, 64, 84, 80},
                   {"Flute", gm::kFlute, 84, 92, 70}};
  t.sections = {
      {kChordsIntro, {}, {guitar}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 78}}, {guitar, bass}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 80}, flute}, {guitar, bass}, {}},
      {kChordsB, {{kRecorder, kMelodyB, 0, false, 82}}, {guitar, bass, strings}, drums},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 84}, flute}, {guitar, bass, strings}, drums},
      {kChordsCoda, {{kRecorder, kMelodyCoda, 0, false, 78}}, {guitar, bass, strings}, drums},
  };
  return t;
}

}  // namespace audio
