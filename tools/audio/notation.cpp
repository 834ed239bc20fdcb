/*
 * Turns the written notation into tick-timed data: melody notes with absolute pitches, chord spans
 * per bar, and figure steps. Each parser splits its text with words and reads each token left to
 * right through one cursor, pos, which the small readers advance in turn; a token must be used up
 * exactly. Degrees become semitones through scaleStep, and any error throws std::runtime_error
 * naming the problem and the token or the whole text.
 */
#include "tools/audio/notation.h"

#include <array>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

constexpr int kWholeTicks = 1920;

std::array<int, 7> modeSteps(Mode mode) {
  switch (mode) {
    case Mode::Ionian: return {0, 2, 4, 5, 7, 9, 11};
    case Mode::Dorian: return {0, 2, 3, 5, 7, 9, 10};
    case Mode::Phrygian: return {0, 1, 3, 5, 7, 8, 10};
    case Mode::Lydian: return {0, 2, 4, 6, 7, 9, 11};
    case Mode::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
    case Mode::Aeolian: return {0, 2, 3, 5, 7, 8, 10};
  }
  return {};
}

[[noreturn]] void fail(std::string_view what, std::string_view token) {
  throw std::runtime_error(std::string(what) + ": \"" + std::string(token) + "\"");
}

// Splits on the space character only: runs of spaces are skipped, tabs or line breaks stay inside
// tokens, and the views point into text.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ') ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Reads a duration such as "q." from the front of token, at position pos.
int readDuration(std::string_view token, size_t& pos) {
  if (pos >= token.size()) fail("missing duration", token);
  int ticks = 0;
  switch (token[pos]) {
    case 'w': ticks = kWholeTicks; break;
    case 'h': ticks = kWholeTicks / 2; break;
    case 'q': ticks = kWholeTicks / 4; break;
    case 'e': ticks = kWholeTicks / 8; break;
    case 's': ticks = kWholeTicks / 16; break;
    default: fail("unknown duration", token);
  }
  ++pos;
  if (pos < token.size() && token[pos] == '.') {
    // A dot adds half again: q. is 480 + 240 = 720 ticks.
    ticks += ticks / 2;
    ++pos;
  }
  return ticks;
}

int readAccidental(std::string_view token, size_t& pos) {
  if (pos < token.size() && token[pos] == '#') return ++pos, 1;
  if (pos < token.size() && token[pos] == 'b') return ++pos, -1;
  return 0;
}

int readDegree(std::string_view token, size_t& pos) {
  if (pos >= token.size() || token[pos] < '1' || token[pos] > '7') fail("expected a degree 1..7", token);
  return token[pos++] - '1';
}

void checkBar(int used, int barTicks, int bar, std::string_view text) {
  if (used != barTicks) fail("bar " + std::to_string(bar + 1) + " holds " + std::to_string(used) + " ticks", text);
}

} // namespace

int scaleStep(Mode mode, int index) {
  // Floors the division so that negative indices fall into lower octaves: index -1 gives octave -1
  // and step 6, which in Ionian is 11 - 12 = -1; index 9 gives octave 1 and step 2, which is 4 +
  // 12 = 16.
  const int octave = index >= 0 ? index / 7 : -((-index + 6) / 7);
  return modeSteps(mode)[static_cast<size_t>(index - 7 * octave)] + 12 * octave;
}

std::vector<Note> parseMelody(std::string_view text, Mode mode, int tonicPitch, int barTicks) {
  std::vector<Note> notes;
  int bar = 0;
  int inBar = 0;
  bool lastWasNote = false;
  for (std::string_view token : words(text)) {
    if (token == "|") {
      checkBar(inBar, barTicks, bar, text);
      ++bar;
      inBar = 0;
      continue;
    }
    size_t pos = 0;
    const int start = bar * barTicks + inBar;
    if (token[0] == 'r' || token[0] == '-') {
      pos = 1;
      const int length = readDuration(token, pos);
      if (token[0] == '-') {
        // lastWasNote survives a bar line, so a hold can carry a note across it: with 1440-tick
        // bars, "1h. | -h." gives one note of 2880 ticks. A rest clears it, so a hold after a rest
        // fails.
        if (!lastWasNote) fail("nothing to hold", token);
        notes.back().length += length;
      } else {
        lastWasNote = false;
      }
      inBar += length;
    } else {
      const int accidental = readAccidental(token, pos);
      int index = readDegree(token, pos);
      while (pos < token.size() && (token[pos] == '\'' || token[pos] == ',')) index += token[pos++] == '\'' ? 7 : -7;
      const int length = readDuration(token, pos);
      notes.push_back({start, length, tonicPitch + scaleStep(mode, index) + accidental});
      lastWasNote = true;
      inBar += length;
    }
    if (pos != token.size()) fail("unexpected text in note", token);
  }
  // The last bar needs no closing '|' but is still checked, so text ending in '|' fails on the
  // empty bar after it.
  checkBar(inBar, barTicks, bar, text);
  return notes;
}

namespace {

Chord readChord(std::string_view token, size_t& pos, Mode mode) {
  const int accidental = readAccidental(token, pos);
  const int degree = readDegree(token, pos);
  const int root = scaleStep(mode, degree) + accidental;
  // Folds the root into 0..11: b1 gives -1, stored as 11, and #7 in Ionian gives 12, stored as 0.
  Chord chord{(root + 12) % 12, {0}};
  char quality = (accidental != 0) ? 'M' : ' ';
  if (pos < token.size() && (token[pos] == 'M' || token[pos] == 'm' || token[pos] == 'd' || token[pos] == 's'))
    quality = token[pos++];
  switch (quality) {
    case 'M': chord.intervals.insert(chord.intervals.end(), {4, 7}); break;
    case 'm': chord.intervals.insert(chord.intervals.end(), {3, 7}); break;
    case 'd': chord.intervals.insert(chord.intervals.end(), {3, 6}); break;
    case 's': chord.intervals.insert(chord.intervals.end(), {5, 7}); break;
    default:
      // Stacks the mode's own third and fifth. scaleStep wraps past the seventh, so degree 5 in
      // Ionian gets 11 - 7 = 4 and 14 - 7 = 7, a major triad.
      chord.intervals.push_back(scaleStep(mode, degree + 2) - scaleStep(mode, degree));
      chord.intervals.push_back(scaleStep(mode, degree + 4) - scaleStep(mode, degree));
  }
  if (pos < token.size() && token[pos] == '7') {
    ++pos;
    // With no letter the seventh is diatonic: 10 on degree 5 in Ionian, 11 on degree 1. With any
    // letter, including the major that an accidental forces, it is 10.
    chord.intervals.push_back(quality == ' ' ? scaleStep(mode, degree + 6) - scaleStep(mode, degree) : 10);
  }
  return chord;
}

} // namespace

std::vector<ChordSpan> parseChords(std::string_view text, Mode mode, int barTicks) {
  std::vector<ChordSpan> spans;
  std::vector<std::string_view> barTokens;
  int bar = 0;
  auto closeBar = [&] {
    // Symbols with their own duration keep it; the others share what is left of the bar.
    std::vector<std::pair<Chord, int>> chords;
    int fixed = 0;
    int shared = 0;
    for (std::string_view token : barTokens) {
      size_t pos = 0;
      Chord chord = readChord(token, pos, mode);
      int length = 0;
      if (pos < token.size() && token[pos] == ':') {
        ++pos;
        length = readDuration(token, pos);
        fixed += length;
      } else {
        ++shared;
      }
      if (pos != token.size()) fail("unexpected text in chord", token);
      chords.emplace_back(chord, length);
    }
    if (chords.empty()) fail("empty bar", text);
    // Integer division can leave a remainder that checkBar then rejects: seven shared symbols in a
    // 1920-tick bar get 274 ticks each, which is 1918 in all.
    const int each = shared > 0 ? (barTicks - fixed) / shared : 0;
    int at = bar * barTicks;
    for (auto& [chord, length] : chords) {
      const int ticks = length > 0 ? length : each;
      spans.push_back({at, ticks, chord});
      at += ticks;
    }
    checkBar(at - bar * barTicks, barTicks, bar, text);
    barTokens.clear();
    ++bar;
  };
  for (std::string_view token : words(text)) {
    if (token == "|") {
      closeBar();
    } else {
      barTokens.push_back(token);
    }
  }
  closeBar();
  return spans;
}

std::vector<FigureStep> parseFigure(std::string_view text) {
  std::vector<FigureStep> steps;
  for (std::string_view token : words(text)) {
    // The tone is always one character, so the duration starts at 1, and only the digits 0..9 can
    // be voicing indices. No bar check is made here.
    size_t pos = 1;
    int tone = 0;
    if (token[0] == 'r') {
      tone = kRestStep;
    } else if (token[0] == 'c') {
      tone = kChordStep;
    } else if (token[0] >= '0' && token[0] <= '9') {
      tone = token[0] - '0';
    } else {
      fail("unknown figure step", token);
    }
    const int length = readDuration(token, pos);
    if (pos != token.size()) fail("unexpected text in figure", token);
    steps.push_back({tone, length});
  }
  return steps;
}

} // namespace audio
