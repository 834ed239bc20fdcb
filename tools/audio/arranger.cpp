/*
 * Lays a tune out on a tick grid and encodes it as a Standard MIDI File. Arranger walks the
 * sections in order, advancing a tick offset by each section's bar count. It collects Sounding
 * notes per instrument from melody lines and accompaniment, and drum hits into one shared list.
 * encode then builds a conductor track whose tempo map places the last note-off at a target time,
 * removes same-pitch overlaps in each list, and writes one track per instrument plus a drum track
 * when any hits exist. All velocities draw on one seeded Random in generation order, so reordering
 * the play calls changes the output bytes.
 */
#include "tools/audio/arranger.h"

#include "tools/audio/fixed_math.h"
#include "tools/audio/midi_file.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

// Zero-based channel 9 is the General MIDI percussion channel, so instruments are placed on the
// other channels.
constexpr int kDrumChannel = 9;
constexpr int kDrumNoteTicks = 60;
constexpr int kMaxArticulationGap = 24;  // a melody note stops this much before the next one at most
constexpr int kHarmonyMinInterval = 3;  // a minor third
constexpr int kRollTicks = 30;           // spacing of the notes of a rolled closing chord
constexpr int kStrumTicks = 10;          // spacing of the notes of a struck chord in a figure
constexpr int kDownbeatAccent = 8;
constexpr int kBeatAccent = 3;
constexpr int kVelocityJitter = 3;
constexpr int kRitardandoPermille = 300;  // the last beat is this much slower than the main tempo
constexpr int kReverbController = 91;
constexpr int kVolumeController = 7;
constexpr int kPanController = 10;
constexpr int kDrumVolume = 100;
constexpr int kDrumReverb = 50;

struct Sounding {
  int start;
  int end;
  int pitch;
  int velocity;
};

// Instruments skip the drum channel: instrument 8 plays on channel 8 and instrument 9 on channel
// 10.
int channelOf(int instrument) { return instrument < kDrumChannel ? instrument : instrument + 1; }

// Bars are separated by '|': "C|F|G" is 3 bars, and a string with no separator counts as 1.
int countBars(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '|')) + 1; }

class Arranger {
public:
  explicit Arranger(const Tune& tune)
      : tune_(tune),
        barTicks_(tune.beatsPerBar * 4 * kTicksPerQuarter / tune.beatUnit),
        beatTicks_(tune.beatUnit == 8 && tune.beatsPerBar % 3 == 0 ? 3 * kTicksPerQuarter / 2 : barTicks_ / tune.beatsPerBar),
        random_(tune.seed),
        notes_(tune.instruments.size()) {
    for (const Section& s : tune.sections) totalTicks_ += countBars(s.chords) * barTicks_;
    // The last bar is the closing chord, which accompaniment and drums treat specially.
    closingStart_ = totalTicks_ - barTicks_;
  }

  ArrangedTune run() {
    int at = 0;
    for (const Section& section : tune_.sections) {
      const std::vector<ChordSpan> spans = parseChords(section.chords, tune_.mode, barTicks_);
      const int bars = countBars(section.chords);
      // Lines, then accompaniment, then drums: this order fixes the sequence of random draws and
      // so the velocities.
      for (const Line& line : section.lines) playLine(line, spans, at);
      for (const Accompaniment& a : section.accompaniment) playAccompaniment(a, spans, at);
      for (const DrumLine& d : section.drums) playDrums(d, at, bars);
      at += bars * barTicks_;
    }
    return encode();
  }

private:
  // Example: base 80 with a jitter of -2 on a bar's first tick gives 86, and on any other beat
  // start gives 81. The result is clamped to the MIDI range 1..127.
  int velocity(int base, int tick, bool accented) {
    int v = base + random_.range(-kVelocityJitter, kVelocityJitter);
    if (accented) {
      const int inBar = tick % barTicks_;
      v += inBar == 0 ? kDownbeatAccent : inBar % beatTicks_ == 0 ? kBeatAccent : 0;
    }
    return std::clamp(v, 1, 127);
  }

  // The chord sounding at tick within the section's spans.
  static const Chord& chordAt(const std::vector<ChordSpan>& spans, int tick) {
    // The first span that has not ended by tick is chosen; a tick past every span gets the last
    // chord.
    for (const ChordSpan& span : spans)
      if (tick < span.start + span.length) return span.chord;
    return spans.back().chord;
  }

  int harmonyBelow(int pitch, const Chord& chord) const {
    int below = pitch - kHarmonyMinInterval;
    while (true) {
      // This is the candidate's pitch class relative to the chord root. The double modulo keeps it
      // in 0..11 when the difference is negative.
      const int fromRoot = ((below - tune_.tonic - chord.root) % 12 + 12) % 12;
      // Stepping down from a minor third below, the first chord tone found becomes the harmony
      // note.
      if (std::find(chord.intervals.begin(), chord.intervals.end(), fromRoot) != chord.intervals.end()) return below;
      --below;
    }
  }

  void playLine(const Line& line, const std::vector<ChordSpan>& spans, int at) {
    // A melody must span exactly as many bars as the section's chords, or arranging fails.
    if (countBars(line.melody) != barsOf(spans))
      throw std::runtime_error(std::string("melody and chords differ in bars: ") + line.melody);
    const int tonic = tune_.tonic + 12 * line.octave;
    for (const Note& n : parseMelody(line.melody, tune_.mode, tonic, barTicks_)) {
      const int pitch = line.harmony ? harmonyBelow(n.pitch, chordAt(spans, n.start)) : n.pitch;
      const int start = at + n.start;
      int end = start + n.length;
      // Notes are detached by a quarter of their length, at most kMaxArticulationGap ticks: a
      // 60-tick note loses 15 and a 480-tick note loses 24. A note reaching the tune's end keeps
      // its full length.
      if (end < totalTicks_) end -= std::min(n.length / 4, kMaxArticulationGap);
      notes_[line.instrument].push_back({start, end, pitch, velocity(line.velocity, start, true)});
    }
  }

  int barsOf(const std::vector<ChordSpan>& spans) const {
    return (spans.back().start + spans.back().length) / barTicks_;
  }

  // Root and fifth low, then every chord tone in the octaves above: the open voicing of a plucked chord.
  std::vector<int> spreadVoicing(const Chord& chord, int low) const {
    const int pitchClass = (tune_.tonic + chord.root) % 12;
    // The bass is the lowest pitch at or above low with the chord root's class: low 40 and class 2
    // give 50.
    int bass = low + ((pitchClass - low) % 12 + 12) % 12;
    // Voicing index 0 is the bass. Figure tones and the strummed indices 1..3 index into this
    // list, so a figure tone must stay below its size.
    std::vector<int> voicing = {bass, bass + chord.intervals[2]};
    if (chord.intervals.size() > 3) voicing.push_back(bass + chord.intervals[3]);
    for (int octave = 12; octave <= 36; octave += 12)
      for (int interval : chord.intervals) voicing.push_back(bass + octave + interval);
    return voicing;
  }

  // The close-position chord whose notes lie nearest to the previous chord's notes.
  std::vector<int> heldVoicing(const Chord& chord, int low, const std::vector<int>& previous) const {
    const int pitchClass = (tune_.tonic + chord.root) % 12;
    std::vector<int> best;
    int bestCost = 1 << 30;
    const int n = static_cast<int>(chord.intervals.size());
    for (int inversion = 0; inversion < n; ++inversion) {
      const int lowest = chord.intervals[static_cast<size_t>(inversion)];
      // Each inversion puts its lowest chord tone at or above low. Tones earlier in the interval
      // list are then lifted an octave, so the candidate rises.
      const int bottom = low + ((pitchClass + lowest - low) % 12 + 12) % 12;
      std::vector<int> candidate;
      for (int k = 0; k < n; ++k) {
        const int i = (inversion + k) % n;
        candidate.push_back(bottom + chord.intervals[static_cast<size_t>(i)] - lowest + (i < inversion ? 12 : 0));
      }
      int cost = 0;
      for (int p : candidate) {
        int nearest = 1 << 20;
        for (int q : previous) nearest = std::min(nearest, std::abs(p - q));
        // Without a previous chord, each tone adds the distance of the bottom note from low + 5,
        // so the first chord sits near that pitch. Otherwise each tone adds its distance to the
        // nearest previous note. Ties keep the earlier inversion.
        cost += previous.empty() ? std::abs(candidate[0] - (low + 5)) : nearest;
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = candidate;
      }
    }
    return best;
  }

  static std::vector<int> tonesOf(const std::vector<FigureStep>& figure) {
    std::vector<int> tones;
    for (const FigureStep& step : figure) {
      if (step.tone == kChordStep) {
        // A chord step stands for voicing tones 1 to 3, as in the strum below. Sorting and
        // removing duplicates lets the closing roll climb without repeating a note.
        tones.insert(tones.end(), {1, 2, 3});
      } else if (step.tone != kRestStep) {
        tones.push_back(step.tone);
      }
    }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
  }

  void playAccompaniment(const Accompaniment& a, const std::vector<ChordSpan>& spans, int at) {
    std::vector<Sounding>& out = notes_[a.instrument];
    std::vector<int> held;
    for (const ChordSpan& span : spans) {
      const int start = at + span.start;
      const int end = start + span.length;
      if (a.style == Style::Held) {
        // Each held chord is voiced against the one before it within this section; held starts
        // empty for every section.
        held = heldVoicing(span.chord, a.low, held);
        for (int p : held) out.push_back({start, end, p, velocity(a.velocity, start, false)});
        continue;
      }
      const std::vector<int> voicing = spreadVoicing(span.chord, a.low);
      const std::vector<FigureStep> figure = parseFigure(a.figure);
      if (start >= closingStart_) {
        // The closing chord: every note of the figure struck together, rolled from the bottom up.
        int k = 0;
        for (int tone : tonesOf(figure))
          out.push_back({start + k++ * kRollTicks, end, voicing[static_cast<size_t>(tone)], velocity(a.velocity, start, true)});
        continue;
      }
      int t = start;
      // The figure repeats until the span ends. A step that starts before the end is played even
      // if its length runs past the end.
      for (size_t i = 0; t < end; ++i) {
        const FigureStep& step = figure[i % figure.size()];
        // ring caps each note's length, and never lets it pass the span end; a ring of 0 or less
        // holds every note to the span end.
        const int stop = a.ring > 0 ? std::min(end, t + a.ring) : end;
        if (step.tone == kChordStep) {
          // The three strummed notes start 0, 10 and 20 ticks after the step.
          for (int k = 1; k <= 3; ++k)
            out.push_back({t + (k - 1) * kStrumTicks, stop, voicing[static_cast<size_t>(k)], velocity(a.velocity, t, true)});
        } else if (step.tone != kRestStep) {
          out.push_back({t, stop, voicing[static_cast<size_t>(step.tone)], velocity(a.velocity, t, true)});
        }
        t += step.length;
      }
    }
  }

  void playDrums(const DrumLine& d, int at, int bars) {
    const int steps = static_cast<int>(std::string_view(d.hits).size());
    // Each character of hits is one equal step of the bar, so the step count must divide barTicks_
    // exactly.
    if (barTicks_ % steps != 0) throw std::runtime_error(std::string("drum steps do not divide the bar: ") + d.hits);
    const int stepTicks = barTicks_ / steps;
    for (int bar = 0; bar < bars; ++bar) {
      const int barStart = at + bar * barTicks_;
      const int lastStep = barStart >= closingStart_ ? 1 : steps;  // the closing chord gets its downbeat only
      for (int s = 0; s < lastStep; ++s) {
        const char c = d.hits[s];
        // Digits 1 to 9 are hits with velocity scaled by digit/9, so base 90 with '6' gives 60
        // before jitter. Any other character is a rest.
        if (c < '1' || c > '9') continue;
        const int start = barStart + s * stepTicks;
        drums_.push_back({start, start + kDrumNoteTicks, d.key, velocity(d.velocity * (c - '0') / 9, start, false)});
      }
    }
  }

  // Trims overlapping notes of one pitch so that each note-on has its own note-off.
  static std::vector<Sounding> untangle(std::vector<Sounding> notes) {
    // The stable sort keeps generation order among notes with the same start.
    std::stable_sort(notes.begin(), notes.end(), [](const Sounding& a, const Sounding& b) { return a.start < b.start; });
    std::map<int, size_t> lastOfPitch;
    std::vector<bool> dropped(notes.size(), false);
    for (size_t i = 0; i < notes.size(); ++i) {
      auto found = lastOfPitch.find(notes[i].pitch);
      if (found != lastOfPitch.end()) {
        Sounding& before = notes[found->second];
        // Two notes of one pitch starting together become one note with the later end and the
        // louder velocity. An earlier note still sounding is cut off where the next one starts.
        if (before.start == notes[i].start) {
          notes[i].end = std::max(notes[i].end, before.end);
          notes[i].velocity = std::max(notes[i].velocity, before.velocity);
          dropped[found->second] = true;
        } else if (before.end > notes[i].start) {
          before.end = notes[i].start;
        }
      }
      lastOfPitch[notes[i].pitch] = i;
    }
    std::vector<Sounding> kept;
    for (size_t i = 0; i < notes.size(); ++i)
      if (!dropped[i] && notes[i].end > notes[i].start) kept.push_back(notes[i]);
    return kept;
  }

  // The main tempo that makes the last note end kEndBeforeLengthMicros before the tune's length, with the
  // last bars slowing beat by beat.
  MidiTrack conductor(ArrangedTune& result) const {
    const int ritardandoStart = totalTicks_ - tune_.ritardandoBars * barTicks_;
    const int beats = (totalTicks_ - ritardandoStart) / kTicksPerQuarter;
    int64_t weighted = int64_t{ritardandoStart} * 1000;
    // Ticks before the ritardando weigh 1000 each. Each quarter k in the ritardando weighs 1000 +
    // 300(k+1)/beats per tick, so with 4 quarters the weights are 1075, 1150, 1225 and 1300.
    for (int k = 0; k < beats; ++k) weighted += int64_t{kTicksPerQuarter} * (1000 + kRitardandoPermille * (k + 1) / beats);
    const int64_t target = int64_t{tune_.lengthSeconds} * 1'000'000 - kEndBeforeLengthMicros;
    // The total time is mainTempo × weighted / (kTicksPerQuarter × 1000), so this solves it for
    // the target time, rounded to the nearest microsecond.
    const int64_t mainTempo = (target * kTicksPerQuarter * 1000 + weighted / 2) / weighted;

    MidiTrack track;
    track.trackName(tune_.title);
    track.timeSignature(tune_.beatsPerBar, tune_.beatUnit);
    track.keySignature(tune_.keySharps, tune_.keyMinor);
    track.tempo(0, static_cast<uint32_t>(mainTempo));
    // This adds up the real end time: the steady part, then one slowed quarter at a time.
    int64_t micros = mainTempo * ritardandoStart / kTicksPerQuarter;
    for (int k = 0; k < beats; ++k) {
      const int64_t slower = mainTempo * (1000 + kRitardandoPermille * (k + 1) / beats) / 1000;
      track.tempo(static_cast<uint32_t>(ritardandoStart + k * kTicksPerQuarter), static_cast<uint32_t>(slower));
      micros += slower;
    }
    // Quarters per minute is rounded from microseconds per quarter: 500000 gives 120.
    result.quartersPerMinute = static_cast<int>((60'000'000 + mainTempo / 2) / mainTempo);
    result.lastNoteOffMicros = micros;
    return track;
  }

  ArrangedTune encode() {
    ArrangedTune result{};
    result.bars = totalTicks_ / barTicks_;
    // The conductor track comes first, so its tempo and signature events head the file.
    std::vector<MidiTrack> tracks = {conductor(result)};
    for (size_t i = 0; i < tune_.instruments.size(); ++i) {
      const Instrument& inst = tune_.instruments[i];
      const int channel = channelOf(static_cast<int>(i));
      MidiTrack track;
      track.trackName(inst.name);
      track.program(channel, inst.program);
      track.controller(channel, kVolumeController, inst.volume);
      track.controller(channel, kPanController, inst.pan);
      track.controller(channel, kReverbController, inst.reverb);
      for (const Sounding& n : untangle(notes_[i])) track.note(channel, n.pitch, n.velocity, n.start, n.end);
      tracks.push_back(track);
    }
    if (!drums_.empty()) {
      MidiTrack track;
      track.trackName("Drums");
      track.program(kDrumChannel, 0);
      track.controller(kDrumChannel, kVolumeController, kDrumVolume);
      track.controller(kDrumChannel, kReverbController, kDrumReverb);
      for (const Sounding& n : untangle(drums_)) track.note(kDrumChannel, n.pitch, n.velocity, n.start, n.end);
      tracks.push_back(track);
    }
    result.midi = encodeMidiFile(tracks);
    return result;
  }

  const Tune& tune_;
  const int barTicks_;
  const int beatTicks_;
  Random random_;
  std::vector<std::vector<Sounding>> notes_;
  std::vector<Sounding> drums_;
  int totalTicks_ = 0;
  int closingStart_ = 0;
};

} // namespace

ArrangedTune arrange(const Tune& tune) {
  return Arranger(tune).run();
}

} // namespace audio
