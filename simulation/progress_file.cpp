#include "simulation/progress_file.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

constexpr std::size_t kReadChunk = 4096;

// The file's whole text; nothing when it cannot be opened or the system reports an error while it is read.
std::optional<std::string> wholeText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char chunk[kReadChunk];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;  // the stream took the read error and stopped
    return text;
}

// The items of config.dat's text: "," and each line end (CR LF, LF or CR) separate them. The line end that
// closes the text is followed by no item, so a field after it is missing rather than empty.
std::vector<std::string> progressItems(const std::string& text) {
    std::vector<std::string> items(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        if (c == '\r' && !last && text[i + 1] == '\n') continue;  // CR LF is one line end
        if (c == ',' || ((c == '\r' || c == '\n') && !last)) {
            items.emplace_back();
        } else if (c != '\r' && c != '\n') {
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

// A puzzle flag: empty stays empty, otherwise as any other field.
std::optional<int> flagValue(const std::vector<std::string>& items, std::size_t index) {
    if (index < items.size() && items[index].empty()) return std::nullopt;
    return fieldValue(items, index);
}

void takeLine(const ProgressLine& line, HandOver& handOver) {
    handOver.missionNo = line.progress;
    handOver.configField2 = line.configField2;
    for (int k = 1; k <= kPuzzles; ++k) handOver.puzzleDone[k] = line.puzzleDone[k].value_or(0);
}

// The flags held in memory; where memory holds 0 for a field the file holds empty, empty.
PuzzleFlags flagsAsHeld(const HandOver& handOver, const PuzzleFlags& stored) {
    PuzzleFlags flags = kNoPuzzleSolved;
    for (int k = 1; k <= kPuzzles; ++k) {
        const int held = handOver.puzzleDone[k];
        if (held == 0 && !stored[k].has_value()) {
            flags[k] = std::nullopt;
        } else {
            flags[k] = held;
        }
    }
    return flags;
}

}  // namespace

bool ensureProgressFile(const std::string& programFolder) {
    const std::string path = progressPath(programFolder);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return true;
    return static_cast<bool>(platform::replaceFile(path, kFreshProgressLine));
}

std::optional<ProgressLine> readProgressLine(const std::string& programFolder) {
    const std::string path = progressPath(programFolder);
    const auto text = wholeText(path);
    if (!text) {
        // A missing file is a new player's (the start makes it and reports when it cannot); one that is there
        // and cannot be read is told.
        std::error_code ec;
        if (std::filesystem::exists(path, ec))
            std::fprintf(stderr, "cannot read %s: going on as a player who has completed nothing\n", path.c_str());
        return std::nullopt;
    }
    const std::vector<std::string> items = progressItems(*text);
    ProgressLine line;
    line.progress = fieldValue(items, 0);
    line.configField2 = fieldValue(items, 1);
    for (int k = 1; k <= kPuzzles; ++k) line.puzzleDone[k] = flagValue(items, static_cast<std::size_t>(k) + 1);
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
    return static_cast<bool>(platform::replaceFile(progressPath(programFolder), writer.text()));
}

bool loadProgress(const std::string& programFolder, HandOver& handOver) {
    const auto line = readProgressLine(programFolder);
    takeLine(line.value_or(ProgressLine{}), handOver);
    return line.has_value();
}

ProgressUpdate raiseProgress(const std::string& programFolder, int newProgress, HandOver& handOver) {
    ProgressLine line = readProgressLine(programFolder).value_or(ProgressLine{});
    takeLine(line, handOver);
    if (line.progress >= newProgress) return ProgressUpdate::Unchanged;
    line.progress = newProgress;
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
    return writeProgressLine(programFolder,
                             {stored.progress, stored.configField2, flagsAsHeld(handOver, stored.puzzleDone)});
}

}  // namespace game
