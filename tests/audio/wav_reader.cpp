/*
 * Parses a RIFF WAVE file held whole in memory. It checks the RIFF header and its size field, then
 * walks the chunks, taking the format fields from "fmt " and the samples from "data". Reads go
 * through little and tagAt, which throw rather than run past the buffer.
 */
#include "tests/audio/wav_reader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace audio_test {

namespace {

uint32_t little(const std::vector<uint8_t>& d, size_t at, int n) {
  if (at + static_cast<size_t>(n) > d.size()) throw std::runtime_error("WAV file ends early");
  uint32_t v = 0;
  // Little-endian, built from the last byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  return v;
}

std::string tagAt(const std::vector<uint8_t>& d, size_t at) {
  if (at + 4 > d.size()) throw std::runtime_error("WAV file ends early");
  return std::string(d.begin() + static_cast<long>(at), d.begin() + static_cast<long>(at) + 4);
}

} // namespace

WavFile readWavFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path);
  const std::vector<uint8_t> d(std::istreambuf_iterator<char>(file), {});
  if (tagAt(d, 0) != "RIFF" || tagAt(d, 8) != "WAVE") throw std::runtime_error("no RIFF WAVE header");
  // The RIFF size excludes its own 8-byte header, so a file with trailing bytes is rejected.
  if (little(d, 4, 4) + 8 != d.size()) throw std::runtime_error("RIFF size differs from the file size");
  WavFile wav;
  bool haveFormat = false;
  bool haveData = false;
  for (size_t at = 12; at + 8 <= d.size();) {
    const std::string tag = tagAt(d, at);
    const uint32_t size = little(d, at + 4, 4);
    const size_t body = at + 8;
    if (body + size > d.size()) throw std::runtime_error("chunk overruns the file");
    if (tag == "fmt ") {
      wav.format = static_cast<int>(little(d, body, 2));
      wav.channels = static_cast<int>(little(d, body + 2, 2));
      wav.sampleRate = static_cast<int>(little(d, body + 4, 4));
      // Bits per sample sits at offset 14, after the byte rate and block alignment.
      wav.bitsPerSample = static_cast<int>(little(d, body + 14, 2));
      haveFormat = true;
    } else if (tag == "data") {
      // Samples are decoded only if a 16-bit format chunk came earlier, and an odd last byte is
      // dropped.
      if (wav.bitsPerSample == 16)
        for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(static_cast<int16_t>(little(d, body + i, 2)));
      haveData = true;
    }
    // Chunks are padded to an even length, so a 3-byte chunk is followed by the next one at body +
    // 4.
    at = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) throw std::runtime_error("missing format or data chunk");
  return wav;
}

} // namespace audio_test
