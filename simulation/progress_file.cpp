#include "simulation/progress_file.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "simulation/text_items.h"

namespace game {

namespace {

std::string progressPath(const std::string& programFolder) {
    return platform::joinPath(programFolder, kProgressFileName);
}

// Opens config.dat and hands its items to `take`, which takes as many as it needs; true when all were there.
template <typename Take>
bool readProgressItems(const std::string& programFolder, Take take) {
    std::ifstream in(progressPath(programFolder), std::ios::binary);
    if (!in) return false;
    ItemReader items(in);
    take(items);
    return items.status() == ReadStatus::Read;
}

struct ProgressHead {
    std::int32_t progress = 0;
    std::int32_t configField2 = 0;
};

// Fields 1 and 2 as 32-bit integers (the puzzle check's read).
std::optional<ProgressHead> readProgressHead(const std::string& programFolder) {
    ProgressHead head;
    if (!readProgressItems(programFolder, [&](ItemReader& items) {
            items.take(head.progress);
            items.take(head.configField2);
        }))
        return std::nullopt;
    return head;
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
    ProgressLine line;
    if (!readProgressItems(programFolder, [&](ItemReader& items) {
            items.take(line.progress);
            items.take(line.configField2);
            for (int k = 1; k <= kPuzzles; ++k) items.take(line.puzzleDone[k]);
        }))
        return std::nullopt;
    return line;
}

std::optional<int> readStoredProgress(const std::string& programFolder) {
    int progress = 0;
    if (!readProgressItems(programFolder, [&](ItemReader& items) { items.take(progress); })) return std::nullopt;
    return progress;
}

bool writeProgressLine(const std::string& programFolder, const ProgressLine& line) {
    LineWriter writer;
    writer.item(line.progress);
    writer.item(line.configField2);
    for (int k = 1; k <= kPuzzles; ++k) writer.item(line.puzzleDone[k]);
    writer.endLine();
    return replaceFile(progressPath(programFolder), writer.text());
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
    const ProgressHead head = readProgressHead(programFolder).value_or(ProgressHead{});
    handOver.progress = head.progress;
    handOver.configField2 = head.configField2;
    return writeProgressLine(programFolder, {head.progress, head.configField2, handOver.puzzleDone});
}

}  // namespace game
