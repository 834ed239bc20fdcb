// Theme 4, "Harvest Reel": D Mixolydian, 4/4, a brisk village dance over held strings. A hammered
// dulcimer keeps the running eighths, recorder and fiddle trade the tune and join in harmony, and a
// tambourine and hand drum keep the step.
// Form: introduction, A, A, B, B, C (quiet), A, B, A, coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

// The values follow the order of t.instruments below, from 0 for the recorder to 4 for the
// strings.
enum : int { kRecorder, kDulcimer, kFiddle, kBass, kStrings };

// In Mixolydian a plain 7 is the major triad on the flat seventh: steps 10, 14 and 17, so the
// intervals are 4 and 7. The two symbols in "4 7" share their bar equally.
constexpr const char* kChordsA = "1 | 7 | 1 | 5 | 1 | 7 | 4 7 | 1";
// Every bar adds up to four quarters; the first, for example, holds four eighths and two quarters.
// "7," is the flat seventh below the tonic, 10 - 12 = -2 semitones.
constexpr const char* kMelodyA =
    "1e 3e 5e 3e 1'q 5q | 4e 2e 7,e 2e 4q 5e 4e | 3e 5e 1'e 5e 3q 1q | 2q 7,q 5,h | "
    "1e 3e 5e 3e 1'q 5q | 7q. 6e 4q 2q | 6e 4e 6e 1'e 7e 4e 2e 4e | 1q 5,q 1h";

constexpr const char* kChordsB = "4 | 1 | 4 | 5 | 4 | 1 | 7 5 | 1";
constexpr const char* kMelodyB =
    "6e 1'e 6e 4e 6q 1'q | 1'q 5q 3q 1q | 4e 6e 1'e 2'e 1'q 6q | 2q 5q 7h | "
    "6e 1'e 6e 4e 6q 1'q | 1'q 5q 3e 5e 1'q | 7q 4q 5q 2q | 1h. rq";

// Degree 2 in this mode is a minor triad, on steps 2, 5 and 9, which gives intervals 3 and 7.
constexpr const char* kChordsC = "2 | 7 | 4 | 1 | 2 | 7 | 4 | 5";
constexpr const char* kMelodyC = "6h 4q 2q | 2h 7,h | 4h 6q 1'q | 5w | 6h 2'q 1'q | 7h 4h | 6q 1'q 6q 4q | 5h. rq";

constexpr const char* kChordsIntro = "1 | 7 | 1 | 7";
constexpr const char* kChordsCoda = "7 | 1";
constexpr const char* kMelodyCoda = "4q 2q 7,h | 1w";

}  // namespace

Tune theme4() {
  // Eight eighths fill one 4/4 bar, and the digits index the chord's spread voicing.
  const Accompaniment dulcimer{kDulcimer, Style::Figure, "0e 3e 4e 3e 2e 3e 4e 3e", 50, 60, 360};
  const Accompaniment bass{kBass, Style::Figure, "0q 1q 0q 1q", 38, 70, 300};
  const Accompaniment drone{kStrings, Style::Held, nullptr, 50, 44};
  const std::vector<DrumLine> drums = {{drum::kLowConga, "7...5...7...5...", 90},
                                       {drum::kTambourine, "..4...4...4...4.", 69}};
  const std::vector<DrumLine> lightDrums = {{drum::kLowConga, "6.......5.......", 75}};

  // Mode::Mixolydian decides what every plain degree in the strings above means.
  Tune t{"Harvest Reel", 74, Mode::Mixolydian, 2, false, 4, 4, 154, 2, {}, {}, 0x4D44u};
  t.instruments = {{"Recorder", gm::kRecorder, 98, 50, 65},
                   {"Dulcimer", gm::kDulcimer, 84, 34, 60},
                   {"Fiddle", gm::kViolin, 90, 82, 65},
                   {"Pizzicato bass", gm::kPizzicato, 88, 64, 55},
                   {"Strings", gm::kStrings, 58, 96, 80}};
  // The ten sections follow the form in the header. Each chord string sets the bar count, which is
  // eight except in the four-bar introduction and the two-bar coda, and every melody matches its
  // section's count.
  t.sections = {
      {kChordsIntro, {}, {dulcimer, drone}, lightDrums},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 80}}, {dulcimer, bass}, lightDrums},
      {kChordsA, {{kFiddle, kMelodyA, 0, false, 80}, {kRecorder, kMelodyA, 0, true, 64}}, {dulcimer, bass}, drums},
      {kChordsB, {{kFiddle, kMelodyB, 0, false, 82}}, {dulcimer, bass}, drums},
      {kChordsB, {{kRecorder, kMelodyB, 0, false, 82}, {kFiddle, kMelodyB, 0, true, 64}}, {dulcimer, bass}, drums},
      {kChordsC, {{kRecorder, kMelodyC, 0, false, 72}}, {dulcimer, drone}, {}},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 84}, {kFiddle, kMelodyA, 0, true, 66}}, {dulcimer, bass, drone}, drums},
      {kChordsB, {{kFiddle, kMelodyB, 0, false, 84}}, {dulcimer, bass}, drums},
      {kChordsA, {{kRecorder, kMelodyA, 0, false, 86}, {kFiddle, kMelodyA, -1, false, 70}}, {dulcimer, bass, drone}, drums},
      {kChordsCoda, {{kRecorder, kMelodyCoda, 0, false, 80}, {kFiddle, kMelodyCoda, -1, false, 70}}, {dulcimer, bass, drone}, drums},
  };
  return t;
}

}  // namespace audio
