#pragma once
// Mono 16-bit PCM WAV files.

#include <cstdint>
#include <string>
#include <vector>

namespace audio {

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int sampleRate);

} // namespace audio
