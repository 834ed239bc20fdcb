#pragma once
// The written form of the tunes: melodies in scale degrees, chords by degree, accompaniment figures.
//
// Durations: w whole, h half, q quarter, e eighth, s sixteenth; a trailing '.' adds half again.
// Melody: space-separated notes, '|' between bars (every bar is checked to be full).
//   A note is [#|b]degree[' or , per octave up or down]duration: "5e.", "#7,q", "1'h".
//   "rq" is a rest, "-h" holds the previous note longer.
// Chords: one or more symbols per bar, '|' between bars: [#|b]degree[M|m|d|s][7][:duration].
//   Without a letter the chord is the mode's own triad on that degree; M major, m minor, d diminished,
//   s suspended fourth; 7 adds the seventh. Symbols without a duration share the rest of the bar equally.
// Figures: steps "<tone>duration", tone a digit (index into the chord's spread voicing), 'c' for the
//   chord's upper notes struck together, 'r' for silence: "0e 2e 3e 4e 3e 2e".

#include <string_view>
#include <vector>

namespace audio {

enum class Mode { Ionian, Dorian, Phrygian, Lydian, Mixolydian, Aeolian };

// Semitones above the tonic of the scale step with the given index (0 the tonic, 7 the octave, -1 below).
int scaleStep(Mode mode, int index);

struct Note {
  int start;
  int length;
  int pitch;
};

std::vector<Note> parseMelody(std::string_view text, Mode mode, int tonicPitch, int barTicks);

struct Chord {
  int root;                    // semitones above the tonic, 0..11
  std::vector<int> intervals;  // semitones above the root, ascending, starting with 0
};

struct ChordSpan {
  int start;
  int length;
  Chord chord;
};

std::vector<ChordSpan> parseChords(std::string_view text, Mode mode, int barTicks);

constexpr int kRestStep = -1;
constexpr int kChordStep = -2;

struct FigureStep {
  int tone;  // voicing index, kRestStep or kChordStep
  int length;
};

std::vector<FigureStep> parseFigure(std::string_view text);

} // namespace audio
