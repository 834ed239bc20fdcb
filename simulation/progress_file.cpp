#include "simulation/progress_file.h"

#include <filesystem>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "platform/file_replace.h"
#include "platform/files.h"
#include "simulation/text_items.h"

namespace game {

namespace {

std::string progressPath(const std::string& programFolder) {
    return platform::joinPath(programFolder, kProgressFileName);
}

// The items of config.dat's text: "," and each line end (CR LF, LF or CR) separate them.
std::vector<std::string> progressItems(const std::string& text) {
    std::vector<std::string> items(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF is one line end
        if (c == ',' || c == '\r' || c == '\n') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    return items;
}

// The number a field holds when it is a whole number that fits a 32-bit integer; 0 otherwise.
std::int32_t fieldValue(const std::vector<std::string>& items, std::size_t index) {
    if (index >= items.size()) return 0;
    const auto number = parseNumber(items[index]);
    if (!number || std::trunc(*number) != *number) return 0;
    if (*number < std::numeric_limits<std::int32_t>::min() || *number > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(*number);
}

void takeLine(const ProgressLine& line, HandOver& handOver) {
    handOver.missionNo = line.progress;
    handOver.configField2 = line.configField2;
    handOver.puzzleDone = line.puzzleDone;
}

}  // namespace

bool ensureProgressFile(const std::string& programFolder) {
    const std::string path = progressPath(programFolder);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    std::ofstream out(path, std::ios::binary);
    out << kFreshProgressLine;
    return static_cast<bool>(out);
}

std::optional<ProgressLine> readProgressLine(const std::string& programFolder) {
    std::ifstream in(progressPath(programFolder), std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::string> items = progressItems(std::string(std::istreambuf_iterator<char>(in), {}));
    ProgressLine line;
    line.progress = fieldValue(items, 0);
    line.configField2 = fieldValue(items, 1);
    for (int k = 1; k <= kPuzzles; ++k) line.puzzleDone[k] = fieldValue(items, static_cast<std::size_t>(k) + 1);
    return line;
}

std::optional<int> readStoredProgress(const std::string& programFolder) {
    const auto line = readProgressLine(programFolder);
    if (!line) return std::nullopt;
    return line->progress;
}

bool writeProgressLine(const std::string& programFolder, const ProgressLine& line) {
    LineWriter writer;
    writer.item(line.progress);
    writer.item(line.configField2);
    for (int k = 1; k <= kPuzzles; ++k) writer.item(line.puzzleDone[k]);
    writer.endLine();
    return platform::replaceFile(progressPath(programFolder), writer.text());
}

bool loadProgress(const std::string& programFolder, HandOver& handOver) {
    const auto line = readProgressLine(programFolder);
    takeLine(line.value_or(ProgressLine{}), handOver);
    return line.has_value();
}

ProgressUpdate raiseProgress(const std::string& programFolder, int newProgress, HandOver& handOver) {
    loadProgress(programFolder, handOver);
    if (handOver.missionNo >= newProgress) return ProgressUpdate::Unchanged;
    ProgressLine line{newProgress, handOver.configField2, handOver.puzzleDone};
    handOver.missionNo = newProgress;
    return writeProgressLine(programFolder, line) ? ProgressUpdate::Written : ProgressUpdate::WriteFailed;
}

bool storeSolvedPuzzle(const std::string& programFolder, int missionNo, HandOver& handOver) {
    const int puzzle = missionNo - kFirstPuzzleMission + 1;
    if (puzzle < 1 || puzzle > kPuzzles) return false;
    handOver.puzzleDone[puzzle] = 1;
    const ProgressLine stored = readProgressLine(programFolder).value_or(ProgressLine{});
    handOver.progress = stored.progress;
    handOver.configField2 = stored.configField2;
    return writeProgressLine(programFolder, {stored.progress, stored.configField2, handOver.puzzleDone});
}

}  // namespace game
