// Theme 6, "Evening by the Brook": E Dorian, 4/4, slow and quiet. A nylon guitar begins alone with the
// mode's rocking i-IV; recorder and cello take turns with the tune over slow strings, and a harp
// interlude leads to the second strain sung by a violin.
// Form: introduction, A, A (cello), B, A, harp interlude, B (violin), A, A, coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

enum : int { kRecorder, kGuitar, kCello, kStrings, kHarp, kViolin };

constexpr const char* kChordsA = "1 | 4 | 1 | 7 | 3 | 7 | 4 5 | 1";
constexpr const char* kMelodyA = "5h 3q. 2e | 1q. 2e 1q 6,q | 1h 3q 5q | 4h. 2q | 3h. 5q | 4q. 3e 2h | 1q 6,q 2h | 1w";

constexpr const char* kChordsB = "3 | 7 | 4 | 1 | 3 | 7 | 4 | 5M";
constexpr const char* kMelodyB =
    "7q 5q 3q 5q | 4q. 2e 7,h | 6q 1'q 6q 4q | 5q. 4e 3e 2e 1q | "
    "7q. 1'e 7q 5q | 4q. 5e 4q 2q | 1q 6,q 4,q 6,q | 5h #7,h";

constexpr const char* kChordsIntro = "1 | 4 | 1 | 4";
constexpr const char* kChordsInterlude = "3 | 7 | 4 | 4";
constexpr const char* kChordsCoda = "4 | 1";
constexpr const char* kMelodyCoda = "1q 6,q 4,h | 1w";

}  // namespace

Tune theme6() {
  const Accompaniment guitar{kGuitar, Style::Figure, "0e 2e 3e 4e 5e 4e 3e 2e", 40, 58};
  const Accompaniment harp{kHarp, Style::Figure, "rq 3e 4e 5e 6e 5e 4e", 52, 50};
  const Accompaniment cello{kCello, Style::Figure, "0w", 36, 54};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 52, 48};
  const std::vector<DrumLine> heartbeat = {{drum::kLowConga, "5.......3.......", 69}};

  Tune t{"Evening by the Brook", 76, Mode::Dorian, 2, true, 4, 4, 222, 2, {}, {}, 0x6F66u};
  t.instruments = {{"Recorder", gm::kRecorder, 92, 54, 80},
                   {"Nylon guitar", gm::kNylonGuitar, 100, 44, 70},
                   {"Cello", gm::kCello, 88, 76, 75},
                   {"Slow strings", gm::kSlowStrings, 64, 90, 90},
                   {"Harp", gm::kHarp, 86, 28, 80},
                   {"Violin", gm::kViolin, 86, 68, 80}};
  t.sections = {
      {kChordsIntro, {}, {guitar}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 76}}, {guitar}, {}},
      {kChordsA, {{kCello, kMelodyA, -2, false, 82}}, {guitar, strings}, {}},
      {kChordsB, {{kRecorder, kMelodyB, 0, false, 78}}, {guitar, cello, strings}, heartbeat},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 80}, {kCello, kMelodyA, -1, true, 66}}, {guitar, strings}, heartbeat},
      {kChordsInterlude, {}, {guitar, harp}, {}},
      {kChordsB, {{kViolin, kMelodyB, 0, false, 80}}, {guitar, cello, strings}, heartbeat},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 76}}, {guitar, harp}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 80}, {kViolin, kMelodyA, 0, true, 62}}, {guitar, cello, strings}, {}},
      {kChordsCoda, {{kRecorder, kMelodyCoda, 0, false, 74}}, {guitar, cello, strings}, {}},
  };
  return t;
}

}  // namespace audio
