#pragma once
// A tune as written down: key, metre, instruments, and sections of chords with melodies, accompaniment
// figures and drum patterns over them.

#include "tools/audio/notation.h"

#include <cstdint>
#include <vector>

namespace audio {

// General MIDI programs (numbered from 0) of the instruments the tunes use.
namespace gm {
constexpr int kDulcimer = 15;
constexpr int kNylonGuitar = 24;
constexpr int kViolin = 40;
constexpr int kCello = 42;
constexpr int kPizzicato = 45;
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kSlowStrings = 49;
constexpr int kOboe = 68;
constexpr int kBassoon = 70;
constexpr int kFlute = 73;
constexpr int kRecorder = 74;
}  // namespace gm

// General MIDI percussion keys (channel 10) of the soft drums.
namespace drum {
constexpr int kLowTom = 45;
constexpr int kTambourine = 54;
constexpr int kMuteHighConga = 62;
constexpr int kLowConga = 64;
constexpr int kShaker = 82;
}  // namespace drum

struct Instrument {
  const char* name;
  int program;
  int volume;  // channel volume 0..127
  int pan;     // 0 left, 64 centre, 127 right
  int reverb;  // reverb send 0..127
};

// A melody played by one instrument, moved by whole octaves. A harmony line plays, under each note of the
// melody, the nearest note of the chord at least a minor third lower: a second voice that never clashes.
struct Line {
  int instrument;
  const char* melody;
  int octave = 0;
  bool harmony = false;
  int velocity = 80;
};

enum class Style {
  Figure,  // the figure repeated over every chord, on the chord's spread voicing
  Held,    // the chord held in close position, each voice moving to the nearest note of the next chord
};

struct Accompaniment {
  int instrument;
  Style style;
  const char* figure;  // unused when Held
  int low;             // lowest pitch of the voicing's bottom note
  int velocity;
  int ring = 0;        // ticks each figure note sounds; 0: until the chord changes
};

// One drum over every bar: a step per character, '.' silent, '1'..'9' loudness.
struct DrumLine {
  int key;
  const char* hits;
  int velocity;  // the velocity of a '9'
};

struct Section {
  const char* chords;
  std::vector<Line> lines;
  std::vector<Accompaniment> accompaniment;
  std::vector<DrumLine> drums;
};

struct Tune {
  const char* title;
  int tonic;  // pitch of the tonic that degree 1 of the melodies means
  Mode mode;
  int keySharps;  // key signature: sharps (negative for flats) and major or minor
  bool keyMinor;
  int beatsPerBar;
  int beatUnit;
  int lengthSeconds;   // the player restarts the tune after this long
  int ritardandoBars;  // the last bars slow down
  std::vector<Instrument> instruments;
  std::vector<Section> sections;  // the last bar of the last section is the closing chord, held
  uint32_t seed;                  // for the small variations of loudness
};

Tune theme1();
Tune theme2();
Tune theme3();
Tune theme4();
Tune theme5();
Tune theme6();
Tune theme7();

} // namespace audio
