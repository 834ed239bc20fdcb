// Theme 5, "The Manor Garden": C major, 3/4, a courtly minuet with a trio in A minor. An oboe leads over a
// harp's bass-and-chord steps and a bassoon; flute and violin take the trio over rolling harp arpeggios.
// Form: introduction, minuet (A, A, B, A), trio (C, C), minuet again (A, B, A), coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

// The values follow the order of t.instruments below, from 0 for the oboe to 5 for the violin.
enum : int { kOboe, kHarp, kBassoon, kStrings, kFlute, kViolin };

constexpr const char* kChordsA = "1 | 4 | 5 | 1 | 6 | 2 | 5 | 1";
// Each bar fills three quarters; the first, for example, is 480 + 240 + 240 + 480 = 1440 ticks.
constexpr const char* kMelodyA = "5q 3e 4e 5q | 6q. 5e 4q | 5q 2q 7,q | 1q 3q 5q | 1'q. 7e 6q | 4q. 3e 2q | 5q. 4e 2q | 1h.";

constexpr const char* kChordsB = "5 | 1 | 5 | 1 | 4 | 1 | 2M | 5";
// "2M" in kChordsB makes the degree-2 chord major. The "#4q" in the same bar raises the fourth to
// 5 + 1 = 6 semitones, which is that chord's third.
constexpr const char* kMelodyB = "2'q 7q 5q | 1'q 5q 3q | 7q. 1'e 2'q | 3'h 1'q | 6q. 7e 1'q | 5q. 4e 3q | #4q 6q 2'q | 7h 2q";

// The trio stays in Ionian degrees: 6 is the mode's minor triad on 9 semitones, and 3M forces a
// major chord on the third.
constexpr const char* kChordsTrio = "6 | 3M | 4 | 3M | 6 | 2 | 3M | 6";
// "#5," is index 4 - 7 = -3, step 7 - 12 = -5 semitones, which the sharp raises to -4.
constexpr const char* kMelodyTrio =
    "3q. 2e 1q | 7,h #5,q | 6,q 1q 6,q | 7,q. 6,e #5,q | 6,q 1q 3q | 2q. 1e 6,q | 7,q #5,q 3,q | 6,h.";

constexpr const char* kChordsIntro = "1 | 4 | 5 | 1";
// The fixed durations h and q, 960 + 480, fill the 1440-tick bar, so nothing is shared.
constexpr const char* kChordsCoda = "4:h 5:q | 1";
constexpr const char* kMelodyCoda = "6q 4q 7,q | 1h.";

}  // namespace

Tune theme5() {
  // The bass plays on beat one, then the chord's upper notes are struck together on beats two and
  // three.
  const Accompaniment steps{kHarp, Style::Figure, "0q cq cq", 45, 60, 400};
  const Accompaniment arpeggio{kHarp, Style::Figure, "0e 2e 3e 4e 3e 2e", 45, 58};
  // A quarter note and then a half rest fill one bar, so it sounds only on the first beat.
  const Accompaniment bassoon{kBassoon, Style::Figure, "0q rh", 36, 66, 360};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 55, 46};
  const std::vector<DrumLine> drums = {{drum::kLowConga, "5.....", 75}, {drum::kShaker, "..3.3.", 60}};

  Tune t{"The Manor Garden", 72, Mode::Ionian, 0, false, 3, 4, 130, 2, {}, {}, 0x5E55u};
  t.instruments = {{"Oboe", gm::kOboe, 88, 58, 70},
                   {"Harp", gm::kHarp, 100, 40, 70},
                   {"Bassoon", gm::kBassoon, 80, 70, 60},
                   {"Strings", gm::kStrings, 62, 92, 80},
                   {"Flute", gm::kFlute, 90, 84, 70},
                   {"Violin", gm::kViolin, 86, 30, 70}};
  t.sections = {
      {kChordsIntro, {}, {steps, bassoon}, {}},
      {kChordsA, {{kOboe, kMelodyA, 0, false, 78}}, {steps, bassoon}, {}},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 80}, {kOboe, kMelodyA, 0, true, 62}}, {steps, bassoon}, {}},
      {kChordsB, {{kOboe, kMelodyB, 0, false, 80}}, {steps, bassoon}, {}},
      {kChordsA, {{kOboe, kMelodyA, 0, false, 82}, {kFlute, kMelodyA, 0, true, 62}}, {steps, bassoon, strings}, {}},
      {kChordsTrio, {{kFlute, kMelodyTrio, 1, false, 78}}, {arpeggio}, {}},
      {kChordsTrio, {{kViolin, kMelodyTrio, 1, false, 80}, {kFlute, kMelodyTrio, 1, true, 62}}, {arpeggio, strings}, {}},
      {kChordsA, {{kOboe, kMelodyA, 0, false, 80}}, {steps, bassoon}, {}},
      {kChordsB, {{kOboe, kMelodyB, 0, false, 82}, {kFlute, kMelodyB, 0, true, 62}}, {steps, bassoon, strings}, drums},
      {kChordsA, {{kOboe, kMelodyA, 0, false, 84}, {kFlute, kMelodyA, 0, true, 64}}, {steps, bassoon, strings}, drums},
      {kChordsCoda, {{kOboe, kMelodyCoda, 0, false, 80}, {kFlute, kMelodyCoda, 0, true, 62}}, {steps, bassoon, strings}, {}},
  };
  return t;
}

}  // namespace audio
