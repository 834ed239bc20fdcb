// Theme 7, "Fair on the Green": F major, 6/8, a jig. Flute, recorder and fiddle pass the tune around over a
// harp's oom-pa and pizzicato bass; a slower strain in D minor, with its raised leading note, stands between
// the rounds of the dance.
// Form: introduction, A A B B, C C (D minor), A B, A A B B, C, A, coda.

#include "tools/audio/tune.h"

namespace audio {

namespace {

// The values follow the order of t.instruments below, Flute 0 to Strings 5, and the lines and
// accompaniments name their instrument by these numbers, so the two lists change together.
enum : int { kFlute, kHarp, kBass, kRecorder, kFiddle, kStrings };

constexpr const char* kChordsA = "1 | 1 | 4 | 5 | 1 | 6 | 2 5 | 1";
// Each bar fills the 6/8 bar if e, q and q. count one, two and three eighths: 1e 3e 5e 1'q 5e is 1
// + 1 + 1 + 2 + 1 = 6.
constexpr const char* kMelodyA =
    "1e 3e 5e 1'q 5e | 5e 6e 5e 3q 1e | 4e 6e 1'e 6q 4e | 5q. 7,e 2e 7,e | "
    "1e 3e 5e 1'q 5e | 6e 1'e 6e 3q 1e | 2e 4e 6,e 7,e 2e 7,e | 1q. rq.";

constexpr const char* kChordsB = "4 | 1 | 4 | 5 | 6 | 3 | 2 5 | 1";
constexpr const char* kMelodyB =
    "6e 4e 6e 1'q 6e | 5e 3e 5e 1'q 5e | 1'q 6e 4q 6e | 5q 2e 7,q 2e | "
    "3e 6e 1'e 6q 3e | 7q 5e 3q 5e | 4e 2e 6,e 7,e 2e 5e | 1q. rq.";

// Degree 6 of F major is D, so this strain sits in D minor; the melody's #5, C sharp, is its
// raised leading note, and each time it falls over a 3M chord.
constexpr const char* kChordsC = "6 | 5 | 4 | 3M | 6 | 5 | 4 3M | 6";
constexpr const char* kMelodyC =
    "3q. 1q 6,e | 2q. 7,q 5,e | 4,q. 6,q 1e | 3q. #5,q. | "
    "6,e 1e 3e 6q 3e | 5q 3e 2q 7,e | 4e 6,e 1e #5,e 7,e 3e | 6,q. rq.";

constexpr const char* kChordsIntro = "1 | 4 | 5 | 1";
constexpr const char* kChordsCoda = "4 | 1 | 2 5 | 1";
// The first two bars repeat the opening of kMelodyB and the third repeats bar 7 of kMelodyA; the
// dotted half fills the last bar, which, closing the last section, is the held final chord.
constexpr const char* kMelodyCoda = "6e 4e 6e 1'q 6e | 5e 3e 5e 1'q 5e | 2e 4e 6,e 7,e 2e 7,e | 1h.";

}  // namespace

Tune theme7() {
  // Only oompa and bass set ring, so their notes stop after that many ticks instead of sounding
  // until the chord changes.
  const Accompaniment oompa{kHarp, Style::Figure, "0q ce 1q ce", 41, 60, 360};
  const Accompaniment arpeggio{kHarp, Style::Figure, "0e 2e 3e 4e 3e 2e", 41, 56};
  const Accompaniment bass{kBass, Style::Figure, "0q. 1q.", 36, 70, 300};
  const Accompaniment strings{kStrings, Style::Held, nullptr, 53, 46};
  // Six steps per bar, one for each eighth of 6/8: the conga strikes the two beats, steps 1 and 4,
  // and the tambourine steps 3 and 6.
  const std::vector<DrumLine> drums = {{drum::kLowConga, "6..4..", 87}, {drum::kTambourine, "..3..3", 66}};
  const std::vector<DrumLine> lightDrums = {{drum::kLowConga, "5..3..", 75}};
  const std::vector<Accompaniment> dance = {oompa, bass};
  const std::vector<Accompaniment> fullDance = {oompa, bass, strings};
  const std::vector<Accompaniment> slow = {arpeggio, strings};

  // Tonic 77 is F in MIDI pitch numbers; -1 sharps with keyMinor false give the one-flat key
  // signature of F major.
  Tune t{"Fair on the Green", 77, Mode::Ionian, -1, false, 6, 8, 197, 2, {}, {}, 0x7A77u};
  t.instruments = {{"Flute", gm::kFlute, 92, 62, 65},
                   {"Harp", gm::kHarp, 98, 38, 65},
                   {"Pizzicato bass", gm::kPizzicato, 86, 70, 55},
                   {"Recorder", gm::kRecorder, 90, 84, 65},
                   {"Fiddle", gm::kViolin, 86, 46, 65},
                   {"Strings", gm::kStrings, 58, 94, 80}};
  t.sections = {
      {kChordsIntro, {}, dance, lightDrums},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 80}}, dance, lightDrums},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 82}, {kRecorder, kMelodyA, 0, true, 62}}, dance, drums},
      {kChordsB, {{kFlute, kMelodyB, 0, false, 82}}, dance, drums},
      {kChordsB, {{kFiddle, kMelodyB, 0, false, 82}}, dance, drums},
      {kChordsC, {{kRecorder, kMelodyC, 0, false, 76}}, slow, {}},
      {kChordsC, {{kFiddle, kMelodyC, 0, false, 78}, {kRecorder, kMelodyC, 0, true, 60}}, slow, {}},
      {kChordsA, {{kFiddle, kMelodyA, 0, false, 82}}, dance, lightDrums},
      {kChordsB, {{kFlute, kMelodyB, 0, false, 82}, {kFiddle, kMelodyB, 0, true, 62}}, dance, drums},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 84}}, fullDance, drums},
      {kChordsA, {{kFiddle, kMelodyA, 0, false, 84}, {kFlute, kMelodyA, 0, true, 62}}, fullDance, drums},
      {kChordsB, {{kRecorder, kMelodyB, 0, false, 84}}, fullDance, drums},
      {kChordsB, {{kFlute, kMelodyB, 0, false, 84}, {kFiddle, kMelodyB, 0, true, 64}}, fullDance, drums},
      {kChordsC, {{kFlute, kMelodyC, 0, false, 76}}, slow, {}},
      {kChordsA, {{kFlute, kMelodyA, 0, false, 86}, {kFiddle, kMelodyA, -1, false, 70}}, fullDance, drums},
      {kChordsCoda, {{kFlute, kMelodyCoda, 0, false, 82}, {kFiddle, kMelodyCoda, -1, false, 70}}, fullDance, drums},
  };
  return t;
}

}  // namespace audio
