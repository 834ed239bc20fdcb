// The four sound effects: short mono 16-bit PCM files, audible, not clipped, and ending in silence.

#include "tests/audio/wav_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxMillis = 400;      // well under half a second
constexpr int kClipLevel = 32000;    // a peak this close to full scale counts as clipped
constexpr int kAudibleLevel = 3000;
constexpr int kSilentLevel = 100;

class SoundEffect : public ::testing::TestWithParam<std::string> {};

TEST_P(SoundEffect, IsAShortCleanMonoPcmSound) {
  const audio_test::WavFile wav =
      audio_test::readWavFile(std::string(HAMLET_SOURCE_DIR) + "/assets/" + GetParam());
  EXPECT_EQ(wav.format, 1) << "PCM";
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.bitsPerSample, 16);
  EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
  ASSERT_FALSE(wav.samples.empty());
  EXPECT_LE(static_cast<int64_t>(wav.samples.size()) * 1000, int64_t{kMaxMillis} * wav.sampleRate);

  int peak = 0;
  for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int{s}));
  EXPECT_LT(peak, kClipLevel);
  EXPECT_GT(peak, kAudibleLevel);
  EXPECT_LT(std::abs(int{wav.samples.back()}), kSilentLevel) << "no click where the sound stops";
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundEffect,
                         ::testing::Values("sound1.wav", "sound2.wav", "sound3.wav", "sound4.wav"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
