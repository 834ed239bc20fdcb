// The block transfers. The full pass of the game's board over the dense town (every one of the 961 cells
// an AND transfer of its white-surround picture and an OR transfer of its black-surround picture, from the
// real slot pictures), beside a memcpy of the same blocks row by row. The flat pass over the town as an
// access view and the normal view after it leave it: with every board cell marked, beside a memcpy of the
// blocks it paints, and with nothing marked, which should cost no more than a look at the marks. Then each
// transfer operation, plain and stretched, over the whole board picture, beside one memcpy of that picture.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/dense_town.h"
#include "bench/memcpy_baseline.h"
#include "bench/ratio_report.h"
#include "board/drawing.h"
#include "board/geometry.h"
#include "toolkit/blit.h"
#include "toolkit/controls.h"

namespace {

using toolkit::Picture;
using toolkit::RasterOp;

constexpr int kMarketView = 1, kNormalView = 0;

bench::DenseTown& town() {
    static bench::DenseTown built;
    return built;
}

// The town after a look at an access view and back, with no repaint mark left on the board.
struct TownAfterAView {
    bench::DenseTown town;
    TownAfterAView() {
        town.chooseView(kMarketView);
        town.chooseView(kNormalView);
        game::markAll(town.state(), game::kLastCell, 0);
    }
};

bench::DenseTown& townAfterAView() {
    static TownAfterAView viewed;
    return viewed.town;
}

// One transfer of a pass: a slot picture, the corner of the board it goes to and the rows it takes.
struct Block {
    const Picture* picture;
    int left, top, rows;
};

// A pass's transfers in its order: per cell it paints, the AND picture, then the OR picture.
template <typename Paints>
std::vector<Block> passBlocks(bench::DenseTown& t, int topStep, int rows, Paints paints) {
    std::vector<Block> blocks;
    for (int y = 0; y <= game::kLastCell; ++y) {
        for (int x = 0; x <= game::kLastCell; ++x) {
            if (!paints(x, y)) continue;
            const int slot = t.state().grids.tileImg.get(x, y);
            const int left = game::cellLeft(x, y), top = game::cellTop(x, y) + topStep;
            blocks.push_back({&t.slots().tile[slot], left, top, rows});
            blocks.push_back({&t.slots().mask[slot], left, top, rows});
        }
    }
    return blocks;
}

// The full pass paints every cell as a 64 x 64 block.
std::vector<Block> fullPassBlocks() {
    return passBlocks(town(), 0, game::kTileHeight, [](int, int) { return true; });
}

// The flat pass with every cell marked paints each flat cell's ground diamond, a 64 x 32 block in the
// lower half of the cell's box.
std::vector<Block> flatPassBlocks() {
    bench::DenseTown& t = townAfterAView();
    const game::BoardGrids& g = t.state().grids;
    return passBlocks(t, game::kTileHeight - game::kFlatHeight, game::kFlatHeight,
                      [&g](int x, int y) { return g.tallTile.get(x, y) == 0; });
}

// The blocks, each copied row by row with memcpy, clipped to its picture as the transfers clip it.
void memcpyBlocks(benchmark::State& state, const std::vector<Block>& blocks) {
    Picture board(game::kBoardPictureWidth, game::kBoardPictureHeight);
    for (auto _ : state) {
        for (const Block& b : blocks) {
            const int w = std::min(game::kTileWidth, b.picture->width());
            const int h = std::min(b.rows, b.picture->height());
            for (int row = 0; row < h; ++row)
                std::memcpy(board.row(b.top + row) + b.left, b.picture->row(row), w * sizeof(toolkit::Pixel));
        }
        benchmark::DoNotOptimize(board.row(0));
        benchmark::ClobberMemory();
    }
}

void FullBoardPass(benchmark::State& state) {
    state.SetLabel(town().census());
    game::GameForm& form = town().form();
    for (auto _ : state) {
        form.drawFull();
        benchmark::DoNotOptimize(form.picture("picScroll").image().row(0));
    }
}
BENCHMARK(FullBoardPass)->Unit(benchmark::kMicrosecond);

void MemcpyOfTheSameBlocks(benchmark::State& state) { memcpyBlocks(state, fullPassBlocks()); }
BENCHMARK(MemcpyOfTheSameBlocks)->Unit(benchmark::kMicrosecond);

// Every board cell marked before each pass, as the earthquake and a new map mark them; the marks are
// cleared again afterwards, as the game's callers clear them.
void FlatPassEveryCellMarked(benchmark::State& state) {
    bench::DenseTown& t = townAfterAView();
    state.SetLabel(t.census());
    for (auto _ : state) {
        game::markAll(t.state(), game::kLastCell, 1);
        t.form().drawFlat();
        benchmark::DoNotOptimize(t.form().picture("picScroll").image().row(0));
    }
    game::markAll(t.state(), game::kLastCell, 0);
}
BENCHMARK(FlatPassEveryCellMarked)->Unit(benchmark::kMicrosecond);

// Nothing marked on the board: a flat pass with nothing to paint.
void FlatPassNothingMarked(benchmark::State& state) {
    bench::DenseTown& t = townAfterAView();
    for (auto _ : state) {
        t.form().drawFlat();
        benchmark::DoNotOptimize(t.form().picture("picScroll").image().row(0));
    }
}
BENCHMARK(FlatPassNothingMarked)->Unit(benchmark::kMicrosecond);

void MemcpyOfTheFlatBlocks(benchmark::State& state) { memcpyBlocks(state, flatPassBlocks()); }
BENCHMARK(MemcpyOfTheFlatBlocks)->Unit(benchmark::kMicrosecond);

// A picture the size of the board with every pixel different, so no operation is a no-op.
Picture patterned(int width, int height) {
    Picture p(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.set(x, y, ((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFF);
    return p;
}

constexpr int kCopy = static_cast<int>(RasterOp::Copy), kAnd = static_cast<int>(RasterOp::And),
              kOr = static_cast<int>(RasterOp::Or);

void BoardTransfer(benchmark::State& state) {
    const auto op = static_cast<RasterOp>(state.range(0));
    const Picture source = patterned(game::kBoardPictureWidth, game::kBoardPictureHeight);
    Picture board = patterned(game::kBoardPictureWidth, game::kBoardPictureHeight);
    for (auto _ : state) {
        toolkit::bitBlt(board, 0, 0, board.width(), board.height(), source, 0, 0, op);
        benchmark::DoNotOptimize(board.row(0));
    }
}
BENCHMARK(BoardTransfer)->Arg(kCopy)->Arg(kAnd)->Arg(kOr)->Unit(benchmark::kMicrosecond);

// A picture of half the board's size stretched onto the whole board, every pixel taken twice each way.
void BoardStretch(benchmark::State& state) {
    const auto op = static_cast<RasterOp>(state.range(0));
    const Picture source = patterned(game::kBoardPictureWidth / 2, game::kBoardPictureHeight / 2);
    Picture board = patterned(game::kBoardPictureWidth, game::kBoardPictureHeight);
    for (auto _ : state) {
        toolkit::stretchBlt(board, 0, 0, board.width(), board.height(), source, 0, 0, source.width(),
                            source.height(), op);
        benchmark::DoNotOptimize(board.row(0));
    }
}
BENCHMARK(BoardStretch)->Arg(kCopy)->Arg(kAnd)->Arg(kOr)->Unit(benchmark::kMicrosecond);

void MemcpyOfTheBoard(benchmark::State& state) {
    bench::memcpyWholePicture(state, game::kBoardPictureWidth, game::kBoardPictureHeight);
}
BENCHMARK(MemcpyOfTheBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string board = "MemcpyOfTheBoard";
    return bench::runAndPrintRatios(
        argc, argv,
        {
            {"full board pass (AND + OR of the slot pictures) / memcpy of the same blocks", "FullBoardPass",
             "MemcpyOfTheSameBlocks", 1.5},
            {"flat pass, every board cell marked / memcpy of the blocks it paints", "FlatPassEveryCellMarked",
             "MemcpyOfTheFlatBlocks"},
            {"flat pass, nothing marked / memcpy of the blocks of the pass with every cell marked",
             "FlatPassNothingMarked", "MemcpyOfTheFlatBlocks", 0.01},
            {"copy transfer of the board / memcpy of the board", "BoardTransfer/0", board},
            {"AND transfer of the board / memcpy of the board", "BoardTransfer/1", board},
            {"OR transfer of the board / memcpy of the board", "BoardTransfer/2", board},
            {"copy stretched onto the board / memcpy of the board", "BoardStretch/0", board},
            {"AND stretched onto the board / memcpy of the board", "BoardStretch/1", board},
            {"OR stretched onto the board / memcpy of the board", "BoardStretch/2", board},
        });
}
