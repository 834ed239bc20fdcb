// The sound effects and tunes in assets/ are exactly what the generator writes, under their exact names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The generator's output is counted against these eleven names and compared file by file. The
// names are joined into paths exactly as written, letter case included.
const std::vector<std::string> kAudioAssets = {"sound1.wav", "sound2.wav", "sound3.wav", "sound4.wav",
                                               "theme1.Mid", "theme2.Mid", "theme3.Mid", "theme4.Mid",
                                               "theme5.Mid", "theme6.Mid", "theme7.Mid"};

// Reads the whole file as bytes. An empty file gives an empty vector.
std::vector<char> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class TemporaryFolder {
public:
  // mkdtemp replaces the trailing XXXXXX in the writable string and creates a directory under that
  // unique name.
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "hamlet_audio_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    // Uses the error_code overload so a failed cleanup is ignored rather than thrown from the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

TEST(GeneratedAudio, GeneratorWritesTheCommittedFilesByteForByte) {
  TemporaryFolder folder;
  // AUDIO_GENERATOR and HAMLET_SOURCE_DIR come from the build as macros. Both paths are quoted so
  // spaces survive the shell, and the generator's console output is discarded.
  const std::string command = std::string("\"") + AUDIO_GENERATOR + "\" \"" + folder.path().string() + "\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  int written = 0;
  // Counts every entry, of any kind, so a stray extra file or folder fails the count.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    (void)entry;
    ++written;
  }
  EXPECT_EQ(written, static_cast<int>(kAudioAssets.size())) << "the generator writes exactly the asset files";

  for (const std::string& name : kAudioAssets) {
    const fs::path committed = fs::path(HAMLET_SOURCE_DIR) / "assets" / name;
    const fs::path generated = folder.path() / name;
    ASSERT_TRUE(fs::is_regular_file(committed)) << committed;
    ASSERT_TRUE(fs::is_regular_file(generated)) << generated;
    const std::vector<char> expected = readAll(committed);
    const std::vector<char> actual = readAll(generated);
    // Comparing the sizes first reports a length difference plainly before the full byte
    // comparison.
    EXPECT_EQ(expected.size(), actual.size()) << name;
    EXPECT_TRUE(expected == actual) << name << " differs from the generator's output; run generate_audio assets/";
  }
}

}  // namespace
