// The block transfers. The full pass of the game's board over the dense town (every one of the 961 cells
// an AND transfer of its white-surround picture and an OR transfer of its black-surround picture, from the
// real slot pictures), beside a memcpy of the same blocks row by row; then each transfer operation, plain
// and stretched, over the whole board picture, beside one memcpy of that picture.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench/dense_town.h"
#include "bench/memcpy_baseline.h"
#include "bench/ratio_report.h"
#include "board/geometry.h"
#include "toolkit/blit.h"
#include "toolkit/controls.h"

namespace {

using toolkit::Picture;
using toolkit::RasterOp;

bench::DenseTown& town() {
    static bench::DenseTown built;
    return built;
}

// One transfer of the full pass: a slot picture and the corner of the board it goes to.
struct Block {
    const Picture* picture;
    int left, top;
};

// The full pass's transfers in its order: per cell, the AND picture, then the OR picture.
std::vector<Block> fullPassBlocks() {
    bench::DenseTown& t = town();
    std::vector<Block> blocks;
    for (int y = 0; y <= game::kLastCell; ++y) {
        for (int x = 0; x <= game::kLastCell; ++x) {
            const int slot = t.state().grids.tileImg.get(x, y);
            blocks.push_back({&t.slots().tile[slot], game::cellLeft(x, y), game::cellTop(x, y)});
            blocks.push_back({&t.slots().mask[slot], game::cellLeft(x, y), game::cellTop(x, y)});
        }
    }
    return blocks;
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

// The same blocks, each copied row by row with memcpy, clipped to its picture as the transfers clip it.
void MemcpyOfTheSameBlocks(benchmark::State& state) {
    const std::vector<Block> blocks = fullPassBlocks();
    Picture board(game::kBoardPictureWidth, game::kBoardPictureHeight);
    for (auto _ : state) {
        for (const Block& b : blocks) {
            const int w = std::min(game::kTileWidth, b.picture->width());
            const int h = std::min(game::kTileHeight, b.picture->height());
            for (int row = 0; row < h; ++row)
                std::memcpy(board.row(b.top + row) + b.left, b.picture->row(row), w * sizeof(toolkit::Pixel));
        }
        benchmark::DoNotOptimize(board.row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(MemcpyOfTheSameBlocks)->Unit(benchmark::kMicrosecond);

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
            {"copy transfer of the board / memcpy of the board", "BoardTransfer/0", board},
            {"AND transfer of the board / memcpy of the board", "BoardTransfer/1", board},
            {"OR transfer of the board / memcpy of the board", "BoardTransfer/2", board},
            {"copy stretched onto the board / memcpy of the board", "BoardStretch/0", board},
            {"AND stretched onto the board / memcpy of the board", "BoardStretch/1", board},
            {"OR stretched onto the board / memcpy of the board", "BoardStretch/2", board},
        });
}
