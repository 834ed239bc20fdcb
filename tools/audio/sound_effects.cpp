#include "tools/audio/sound_effects.h"

#include "tools/audio/fixed_math.h"

#include <algorithm>
#include <cstdlib>

namespace audio {

namespace {

using Buffer = std::vector<int64_t>;

constexpr int64_t kUnit = int64_t{1} << 20;  // full level inside a mix
constexpr int kNoiseAmplitude = 1 << 15;

constexpr int samplesOfMicros(int micros) {
  return static_cast<int>(int64_t{micros} * kEffectSampleRate / 1000000);
}
constexpr int samplesOfMillis(int millis) { return samplesOfMicros(millis * 1000); }

// One ringing component of a struck object: frequency, ring time and level (per mille of full).
struct Partial {
  int hz;
  int ringMillis;
  int levelPermille;
};

// White noise whose loudness falls linearly to nothing: the contact of a strike.
Buffer noiseBurst(Random& random, int samples, int length) {
  Buffer burst(static_cast<size_t>(length), 0);
  for (int i = 0; i < samples && i < length; ++i)
    burst[static_cast<size_t>(i)] = int64_t{random.noise(kNoiseAmplitude)} * (samples - i) / samples;
  return burst;
}

Buffer ring(const Buffer& excitation, int hz, int ringSamples) {
  Resonator resonator(hz, kEffectSampleRate, ringSamples);
  Buffer out(excitation.size());
  for (size_t i = 0; i < excitation.size(); ++i) out[i] = resonator.step(excitation[i]);
  return out;
}

int64_t peakOf(const Buffer& buffer) {
  int64_t peak = 1;
  for (int64_t v : buffer) peak = std::max(peak, std::abs(v));
  return peak;
}

// Adds part into mix from sample start on, scaled so that its own peak is levelPermille of full.
void addScaled(Buffer& mix, const Buffer& part, int start, int levelPermille) {
  const int64_t peak = peakOf(part);
  for (size_t i = 0; i < part.size() && start + i < mix.size(); ++i)
    mix[start + i] += part[i] * kUnit / peak * levelPermille / 1000;
}

// A strike: one contact burst heard through every partial of the struck object.
void addStrike(Buffer& mix, Random& random, int start, int contactMicros, const std::vector<Partial>& partials,
               int levelPermille) {
  const int length = static_cast<int>(mix.size()) - start;
  const Buffer contact = noiseBurst(random, std::max(1, samplesOfMicros(contactMicros)), length);
  for (const Partial& p : partials)
    addScaled(mix, ring(contact, p.hz, samplesOfMillis(p.ringMillis)), start,
              p.levelPermille * levelPermille / 1000);
}

// Scales the mix to the given peak, fades its last fadeSamples to silence and converts to 16 bits.
std::vector<int16_t> finish(const Buffer& mix, int peak, int fadeSamples) {
  const int64_t loudest = peakOf(mix);
  const int n = static_cast<int>(mix.size());
  std::vector<int16_t> out(mix.size());
  for (int i = 0; i < n; ++i) {
    int64_t v = mix[static_cast<size_t>(i)] * peak / loudest;
    const int left = n - 1 - i;
    if (left < fadeSamples) v = v * left / fadeSamples;
    out[static_cast<size_t>(i)] = static_cast<int16_t>(v);
  }
  return out;
}

} // namespace

std::vector<int16_t> woodenClick() {
  Random random(0x51C0FFEEu);
  Buffer mix(static_cast<size_t>(samplesOfMillis(80)), 0);
  addStrike(mix, random, 0, 1000, {{1100, 10, 1000}, {1900, 6, 500}, {600, 14, 350}}, 1000);
  return finish(mix, 14000, samplesOfMillis(10));
}

std::vector<int16_t> lightTick() {
  Random random(0x7105EEDu);
  Buffer mix(static_cast<size_t>(samplesOfMillis(40)), 0);
  addStrike(mix, random, 0, 400, {{3200, 3, 1000}, {4700, 2, 600}}, 1000);
  return finish(mix, 9000, samplesOfMillis(8));
}

std::vector<int16_t> hammerKnock() {
  Random random(0x4A33E2u);
  const std::vector<Partial> plank = {{150, 45, 1000}, {330, 30, 600}, {1700, 6, 450}, {2600, 3, 250}};
  Buffer mix(static_cast<size_t>(samplesOfMillis(300)), 0);
  addStrike(mix, random, 0, 2000, plank, 1000);
  addStrike(mix, random, samplesOfMillis(130), 2000, plank, 700);
  return finish(mix, 24000, samplesOfMillis(30));
}

std::vector<int16_t> crumble() {
  Random random(0xC2B3B1Eu);
  const int length = samplesOfMillis(400);
  Buffer mix(static_cast<size_t>(length), 0);

  // The low rumble: noise smoothed to its lows, swelling in 15 ms and dying away.
  Buffer rumble(static_cast<size_t>(length), 0);
  const int attack = samplesOfMillis(15);
  Decay fall(samplesOfMillis(110));
  int64_t smooth = 0;
  int64_t smoother = 0;
  for (int i = 0; i < length; ++i) {
    smooth += (int64_t{random.noise(kNoiseAmplitude)} - smooth) * 3 / 100;  // two gentle slopes from 200 Hz
    smoother += (smooth - smoother) * 3 / 100;
    int64_t level = kOne;
    if (i < attack) {
      level = kOne * i / attack;
    } else {
      level = fall.value();
      fall.step();
    }
    rumble[static_cast<size_t>(i)] = (smoother * level) >> kQ;
  }
  addScaled(mix, rumble, 0, 550);

  // Falling pieces: short knocks, thick at first and thinning out, each a little quieter.
  constexpr int kPieces = 48;
  for (int k = 0; k < kPieces; ++k) {
    const int a = random.range(0, 1000);
    const int b = random.range(0, 1000);
    const int start = static_cast<int>(int64_t{length - samplesOfMillis(60)} * a * b / 1000000);
    const int level = random.range(250, 700) * (length - start) / length;
    const std::vector<Partial> piece = {{random.range(400, 3000), random.range(2, 6), 1000}};
    addStrike(mix, random, start, random.range(500, 1500), piece, level);
  }
  return finish(mix, 21000, samplesOfMillis(40));
}

} // namespace audio
