#pragma once
// A reader of RIFF WAV files for the sound-effect tests.

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

struct WavFile {
  int format = 0;  // 1 for PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<int16_t> samples;  // filled for 16-bit files
};

// Throws std::runtime_error when the file is no RIFF WAVE with a format and a data chunk.
WavFile readWavFile(const std::string& path);

} // namespace audio_test
