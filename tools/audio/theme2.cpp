// Theme 2, "Procession to the Fields": D Dorian, 4/4, a walking pace. A harp rolls its chords under a flute;
// a violin answers with the second strain, whose cadence borrows the raised leading note.
// Form: introduction, A, B, A, harp interlude, B (flute with violin), A (full), coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

enum : int { kFlute, kHarp, kCello, kStrings, kViolin };

constexpr const char* kChordsA = "1 | 4 | 1 | 7 | 1 | 4 | 7 5 | 1";
constexpr const char* kMelodyA =
    "1q 3q 5q. 4e | 6q. 5e 4q 6,q | 1q 3e 4e 5q 1'q | 7h 4h | "
    "5q. 6e 5q 3q | 6q. 5e 4h | 2q. 1e 7,q 5,e 7,e | 1h. rq";

constexpr const char* kChordsB = "7 | 3 | 4 | 1 | 7 | 3 | 4 | 5M";
constexpr const char* kMelodyB =
    "7,q 2q 4q. 2e | 3q. 4e 5q 3q | 4q 6q 1'q. 6e | 5q. 4e 3q 1q | "
    "7,q 2q 4q 5e 4e | 3q 5q 7q. 5e | 6q 1'q 6q 4q | 2q. 1e #7,h";

constexpr const char* kChordsIntro = "1 | 7 | 4 | 1";
constexpr const char* kChordsInterlude = "1 | 7 | 4 | 5M";
constexpr const char* kChordsCoda = "4 | 1";
constexpr const char* kMelodyCoda = "6q. 5e 4h | 1w";

}  // namespace

Tune theme2() {
  const Accompaniment harp{kHarp, Style::Figure, "0e 1e 2e 3e 4e 3e 2e 1e", 38, 58};
  const Accompaniment cello{kCello, Style::Figure, "0h 1h", 36, 56};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 53, 46};
  const std::vector<DrumLine> drums = {{drum::kLowTom, "6.......3.......", 78},
                                       {drum::kTambourine, "....3.......3...", 60}};

  Tune t{"Procession to the Fields", 74, Mode::Dorian, 0, false, 4, 4, 126, 2, {}, {}, 0x2B22u};
  t.instruments = {{"Flute", gm::kFlute, 98, 60, 70},
                   {"Harp", gm::kHarp, 96, 36, 70},
                   {"Cello", gm::kCello, 78, 80, 60},
                   {"Strings", gm::kStrings, 62, 90, 80},
                   {"Violin", gm::kViolin, 86, 72, 70}};
  t.sections = {
      {kChordsIntro, {}, {harp}, {}},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 78}}, {harp, cello}, {}},
      {kChordsB, {{kViolin, kMelodyB, -1, false, 80}}, {harp, cello}, {}},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 82}}, {harp, cello, strings}, drums},
      {kChordsInterlude, {}, {harp, cello}, {}},
      {kChordsB, {{kFlute, kMelodyB, 0, false, 80}, {kViolin, kMelodyB, 0, true, 66}}, {harp, cello, strings}, drums},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 84}, {kViolin, kMelodyA, -1, false, 64}}, {harp, cello, strings}, drums},
      {kChordsCoda, {{kFlute, kMelodyCoda, 0, false, 78}}, {harp, cello, strings}, {}},
  };
  return t;
}

}  // namespace audio
