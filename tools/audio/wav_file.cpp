/*
 * Builds a whole mono 16-bit PCM WAV file in memory: the RIFF header, a 16-byte fmt block and the
 * data chunk, with putTag writing each four-letter tag and putLittle every number, least
 * significant byte first.
 */
#include "tools/audio/wav_file.h"

namespace audio {

namespace {

void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

void putLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  constexpr int kChannels = 1;
  constexpr int kBytesPerSample = 2;
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);
  std::vector<uint8_t> out;
  putTag(out, "RIFF");
  // The RIFF size counts the bytes after its own 8-byte header: 4 for WAVE, 8 + 16 for the fmt
  // chunk and 8 for the data header make 36, plus the samples.
  putLittle(out, 36 + dataBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putLittle(out, 16, 4);                                   // size of the format block
  putLittle(out, 1, 2);                                    // PCM
  putLittle(out, kChannels, 2);
  putLittle(out, static_cast<uint32_t>(sampleRate), 4);
  putLittle(out, static_cast<uint32_t>(sampleRate * kChannels * kBytesPerSample), 4);
  putLittle(out, kChannels * kBytesPerSample, 2);          // block align
  putLittle(out, 8 * kBytesPerSample, 2);                  // bits per sample
  putTag(out, "data");
  putLittle(out, dataBytes, 4);
  // Casting through uint16_t keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t s : samples) putLittle(out, static_cast<uint16_t>(s), 2);
  return out;
}

} // namespace audio
