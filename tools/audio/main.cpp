// Writes the game's sound effects and music into the folder given on the command line:
//   generate_audio <folder>
// The files are committed in assets/; a test checks that this program still writes them byte for byte.

#include "tools/audio/arranger.h"
#include "tools/audio/sound_effects.h"
#include "tools/audio/wav_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The error check follows the write, so a failed open and a failed write raise the same error.
void save(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
  // The only argument is the output folder; any other count prints the usage and exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    // Missing parent folders are created; an existing folder is reused, and its files are
    // overwritten.
    std::filesystem::create_directories(folder);

    const std::vector<std::vector<int16_t>> effects = {audio::woodenClick(), audio::lightTick(), audio::hammerKnock(),
                                                       audio::crumble()};
    // The effects are numbered from 1 in list order, as sound1.wav to sound4.wav, so changing the
    // list's order renames the files.
    for (size_t i = 0; i < effects.size(); ++i)
      save(folder / ("sound" + std::to_string(i + 1) + ".wav"), audio::encodeWav(effects[i], audio::kEffectSampleRate));

    const std::vector<audio::Tune> themes = {audio::theme1(), audio::theme2(), audio::theme3(), audio::theme4(),
                                             audio::theme5(), audio::theme6(), audio::theme7()};
    for (size_t i = 0; i < themes.size(); ++i) {
      // Each theme is arranged from scratch; any parse or bar-count error stops the whole run
      // through the catch below.
      const audio::ArrangedTune tune = audio::arrange(themes[i]);
      const std::string name = "theme" + std::to_string(i + 1) + ".Mid";
      save(folder / name, tune.midi);
      std::printf("%s  %-22s %3d bars, %3d quarters a minute, last note ends at %.3f s\n", name.c_str(),
                  themes[i].title, tune.bars, tune.quartersPerMinute, tune.lastNoteOffMicros / 1e6);
    }
  } catch (const std::exception& e) {
    // All failures share exit code 1, after the files written so far have been left in place.
    std::fprintf(stderr, "generate_audio: %s\n", e.what());
    return 1;
  }
  return 0;
}
