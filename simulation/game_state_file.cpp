#include "simulation/game_state_file.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <tuple>

namespace game {

namespace {

constexpr int kFileCellLast = 35;  // the cell section holds cells 0..35 on both axes
constexpr int kStatsFirstColumn = -4, kStatsLastColumn = 50;
constexpr int kStatsFirstRow = 1, kStatsLastRow = 18;

// Writing: every value becomes an item, every line ends with CR LF.
class StateWriter {
public:
    template <typename... Values>
    void line(const Values&... values) {
        (items_.item(values), ...);
        items_.endLine();
    }
    // One line with the value of cell (index...) of each grid.
    template <typename Grids, typename... Index>
    void cellLine(const Grids& grids, Index... index) {
        std::apply([&](const auto&... grid) { (items_.item(grid.get(index...)), ...); }, grids);
        items_.endLine();
    }
    const std::string& text() const { return items_.text(); }

private:
    LineWriter items_;
};

// Reading: the items are taken in the same order into the same values; line ends are only separators.
class StateReader {
public:
    explicit StateReader(ItemReader& items) : items_(items) {}

    template <typename... Values>
    void line(Values&... values) {
        (items_.take(values), ...);
    }
    template <typename Grids, typename... Index>
    void cellLine(const Grids& grids, Index... index) {
        std::apply([&](auto&... grid) { (takeCell(grid, index...), ...); }, grids);
    }

private:
    template <typename Grid, typename... Index>
    void takeCell(Grid& grid, Index... index) {
        auto value = grid.get(index...);
        items_.take(value);
        grid.set(index..., value);
    }
    ItemReader& items_;
};

// The eleven header lines. Some values stand twice; a reader takes both, so the later one stands.
template <typename Io, typename State, typename Hand>
void visitHeader(Io& io, State& s, Hand& h) {
    io.line(h.missionNo, s.tool, s.spare[1], s.gold, s.housingTotal, s.population, s.newsTicks);
    io.line(h.mapSide, h.fertility, h.year, s.month, h.soundOn, s.farmAnim, s.hoverCode, s.freeSlot);
    io.line(s.housingSum, s.statCol, s.famineState, s.roadLinks, s.drawFlagA, s.drawFlagB, s.churchShown,
            s.schoolShown, s.doctorShown, s.tavernShown);
    io.line(s.taxTick, s.maintTick, s.speedTicks, s.roadRemoved);
    io.line(s.spritesOn, s.spare[2], s.roadRemoved, s.spare[3], s.cellCount, s.spritesOn, s.spare[4],
            s.pickCellX, s.pickCellY);
    io.line(s.withAccess, s.withoutAccess, s.serviceNo, s.viewMode, s.farmCount, s.foodStored,
            s.nextBuildingId, s.spare[5], s.spare[6]);
    io.line(s.spare[7], s.buildSoFar, s.nextBuildingId, s.spare[3], s.spare[4], s.spare[5], s.spare[6],
            s.marketRating, s.churchRating, s.schoolRating, s.doctorRating, s.tavernRating);
    io.line(s.spare[8], s.taxSoFar, s.spare[9], s.maintSoFar, s.maintMonthly, s.spare[10], s.spare[11],
            s.spare[8], s.taxSoFar, s.spare[9]);
    io.line(s.spare12, s.spare13, s.selX, s.selY, s.loopI, s.loopJ, s.tool, s.gold, s.population,
            s.housingTotal, s.spare[1], s.month, s.loopK, s.newsTicks, s.loopL, s.farmCount, s.foodStored,
            s.tempValue);
    io.line(s.marketRating, s.churchRating, s.tavernRating, s.doctorRating, s.schoolRating, s.famineState);
    io.line(s.taxRate, s.statCol, s.monthTick, s.ticksPerMonth);
}

// One line per cell, X outer and Y inner, eleven values a line.
template <typename Io, typename Grids>
void visitCells(Io& io, Grids& g) {
    for (int x = 0; x <= kFileCellLast; ++x)
        for (int y = 0; y <= kFileCellLast; ++y)
            io.cellLine(std::tie(g.cellCode, g.houseCap, g.inMarketArea, g.inSchoolArea, g.inTavernArea,
                                 g.inChurchArea, g.inDoctorArea, g.serviceCount, g.tallTile, g.redraw,
                                 g.buildingId),
                        x, y);
}

// The statistics table, column outer and row inner, one value a line.
template <typename Io, typename Stats>
void visitStats(Io& io, Stats& stats) {
    for (int column = kStatsFirstColumn; column <= kStatsLastColumn; ++column)
        for (int row = kStatsFirstRow; row <= kStatsLastRow; ++row) io.cellLine(std::tie(stats), column, row);
}

// Service reach and access of the board's cells: kind outermost, then Y, then X; reach, then access.
template <typename Io, typename Grids>
void visitCoverage(Io& io, Grids& g) {
    for (int kind = 1; kind <= kServiceKinds; ++kind)
        for (int y = 0; y <= kLastCell; ++y)
            for (int x = 0; x <= kLastCell; ++x) {
                io.cellLine(std::tie(g.roadReach), kind, x, y);
                io.cellLine(std::tie(g.access), kind, x, y);
            }
}

template <typename Io, typename State, typename Hand>
void visitFile(Io& io, State& state, Hand& handOver) {
    visitHeader(io, state, handOver);
    visitCells(io, state.grids);
    visitStats(io, state.stats);
    for (int i = 1; i <= kUnlockFlags; ++i) io.line(state.unlocked[i]);
    visitCoverage(io, state.grids);
}

}  // namespace

void WriteGameState(std::ostream& out, const GameState& state, const HandOver& handOver) {
    StateWriter writer;
    visitFile(writer, state, handOver);
    out << writer.text();
}

platform::WriteResult WriteGameState(const std::string& path, const GameState& state, const HandOver& handOver) {
    StateWriter writer;
    visitFile(writer, state, handOver);
    return platform::replaceFile(path, writer.text());
}

ReadStatus ReadGameState(std::istream& in, GameState& state, HandOver& handOver) {
    // Read into copies and take them only when the whole file was read.
    auto stateCopy = std::make_unique<GameState>(state);
    HandOver handOverCopy = handOver;
    ItemReader items(in);
    StateReader reader(items);
    visitFile(reader, *stateCopy, handOverCopy);
    if (items.status() != ReadStatus::Read) return items.status();
    state = *stateCopy;
    handOver = handOverCopy;
    return ReadStatus::Read;
}

ReadStatus ReadGameState(const std::string& path, GameState& state, HandOver& handOver) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadStatus::Missing;
    return ReadGameState(in, state, handOver);
}

namespace {

constexpr unsigned char kFirstPrintable = 0x20, kDelete = 0x7f;

// Told by the byte's value, whatever the locale: the bytes of a UTF-8 character beyond ASCII are all
// 0x80 or above, so a name in any script passes.
bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < kFirstPrintable || byte == kDelete;
}

}  // namespace

bool isSafeSaveName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), isControlCharacter);
}

}  // namespace game
