// Theme 3, "The Old Mill": A Aeolian, 3/4, a slow lament. A nylon guitar plays bass and broken chords; a
// violin carries the tune, the cello answers in the relative major, and the dominant takes its raised
// leading note at every cadence.
// Form: introduction, A, A, B, A, interlude, B, A, A, coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

enum : int { kViolin, kGuitar, kCello, kRecorder, kStrings, kHarp };

constexpr const char* kChordsA = "1 | 7 | 6 | 5M | 1 | 7 | 4:h 5M:q | 1";
constexpr const char* kMelodyA =
    "1q 3q 5q | 4q. 3e 2q | 3q. 2e 1q | 2q. 1e #7,q | 1q 5q 1'q | 7q. 6e 4q | 6q 4q #7,q | 1h.";

constexpr const char* kChordsB = "3 | 6 | 7 | 3 | 6 | 4 | 5M | 5M";
constexpr const char* kMelodyB =
    "5q. 4e 3q | 6q 1'q 6q | 2'q. 1'e 7q | 3'q 7q 5q | 6q 1'q 3'q | 4'q. 3'e 1'q | 2'q. 1'e #7q | 5h.";

constexpr const char* kChordsIntro = "1 | 6 | 4 | 5M";
constexpr const char* kChordsInterlude = "1 | 7 | 6 | 5M";
constexpr const char* kChordsCoda = "4 | 5M | 1 | 1";
constexpr const char* kMelodyCoda = "6q 4q 1q | 2q. 1e #7,q | 1h. | -h.";

}  // namespace

Tune theme3() {
  const Accompaniment guitar{kGuitar, Style::Figure, "0q 2e 3e 4e 3e", 40, 60};
  const Accompaniment harp{kHarp, Style::Figure, "rq 3e 4e 5e 4e", 45, 50};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 52, 50};
  const std::vector<DrumLine> drums = {{drum::kLowConga, "6...3.", 72}};

  Tune t{"The Old Mill", 69, Mode::Aeolian, 0, true, 3, 4, 165, 2, {}, {}, 0x3C33u};
  t.instruments = {{"Violin", gm::kViolin, 92, 58, 75},
                   {"Nylon guitar", gm::kNylonGuitar, 100, 44, 65},
                   {"Cello", gm::kCello, 90, 78, 70},
                   {"Recorder", gm::kRecorder, 90, 70, 75},
                   {"Slow strings", gm::kSlowStrings, 66, 88, 85},
                   {"Harp", gm::kHarp, 84, 24, 75}};
  t.sections = {
      {kChordsIntro, {}, {guitar}, {}},
      {kChordsA, {{kViolin, kMelodyA, 0, false, 76}}, {guitar}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 78}}, {guitar, strings}, {}},
      {kChordsB, {{kCello, kMelodyB, -1, false, 82}}, {guitar, strings}, {}},
      {kChordsA, {{kViolin, kMelodyA, 0, false, 80}, {kRecorder, kMelodyA, 1, true, 60}}, {guitar, strings}, drums},
      {kChordsInterlude, {}, {guitar, harp}, {}},
      {kChordsB, {{kRecorder, kMelodyB, 0, false, 80}, {kCello, kMelodyB, -1, true, 70}}, {guitar, strings}, drums},
      {kChordsA, {{kViolin, kMelodyA, 0, false, 84}, {kCello, kMelodyA, -1, false, 70}}, {guitar, strings}, drums},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 72}}, {guitar, harp}, {}},
      {kChordsCoda, {{kViolin, kMelodyCoda, 0, false, 76}}, {guitar, strings}, {}},
  };
  return t;
}

}  // namespace audio
