// Every picture the game draws loads from the program folder with the size the drawing expects, and the
// slots that hold nothing stay empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "board_painter.h"
#include "tests/support/scratch_folder.h"

namespace pictures_test {
namespace {

struct Size {
    int width, height;
};
constexpr Size kFlat{64, 32}, kTall{64, 64}, kWalker{12, 17}, kNone{0, 0}, kSeaPiece{288, 144};

constexpr int kFlatSlots[] = {0,  1,  2,  4,  5,  6,  7,  11, 13, 15, 16, 17, 19, 20, 27, 28,
                              29, 30, 33, 34, 35, 37, 47, 49, 50, 51, 52, 54, 55, 58, 63};
constexpr int kTallSlots[] = {3, 8, 9, 10, 12, 14, 18, 25, 26, 31, 32, 44, 45, 46, 59, 60, 61};
constexpr int kWalkerFrames[] = {22, 23, 24, 36, 38, 39, 40, 41, 42, 43};

struct Expected {
    std::array<Size, 64> tile{}, mask{};
};

Expected expectedSizes() {
    Expected e;
    for (int k : kFlatSlots) e.tile[k] = e.mask[k] = kFlat;
    for (int k : kTallSlots) e.tile[k] = e.mask[k] = kTall;
    for (int k : kWalkerFrames) e.tile[k] = kWalker;
    e.tile[56] = e.mask[56] = e.tile[57] = e.mask[57] = kWalker;  // the blank road patches
    e.tile[48] = {1000, 460};  // a river with a hill
    e.mask[48] = {1800, 500};  // hills behind the far edges
    e.mask[22] = kSeaPiece;    // the sea with a pier
    e.tile[53] = kSeaPiece;    // the sea corner with the river mouth
    e.mask[53] = kSeaPiece;    // the open sea
    e.tile[62] = {965, 293};   // the castle walls
    return e;
}

TEST(BoardPictureSlots, EverySlotHasTheSizeTheDrawingExpectsInEachArray) {
    const game::SlotPictures& s = loadedSlots();
    const Expected e = expectedSizes();
    for (int k = 0; k < 64; ++k) {
        EXPECT_EQ(s.tile[k].width(), e.tile[k].width) << "picTile(" << k << ")";
        EXPECT_EQ(s.tile[k].height(), e.tile[k].height) << "picTile(" << k << ")";
        EXPECT_EQ(s.mask[k].width(), e.mask[k].width) << "picMask(" << k << ")";
        EXPECT_EQ(s.mask[k].height(), e.mask[k].height) << "picMask(" << k << ")";
    }
    EXPECT_TRUE(s.tile[21].empty() && s.mask[21].empty()) << "slot 21 is the walkers' scratch slot";
    for (int k : kWalkerFrames) {
        if (k != 22) {
            EXPECT_EQ(s.mask[k].width(), kNone.width) << "picMask(" << k << ") holds no walker";
        }
    }
}

// A picture that cannot be loaded stops the loading; the failure names the file and the reason.
TEST(BoardPictureSlots, APictureThatCannotBeLoadedIsNamedWithTheReason) {
    namespace fs = std::filesystem;
    const test_support::ScratchFolder program("board_pictures");
    fs::copy(fs::path(HAMLET_BIN_DIR) / "board", fs::path(program.string()) / "board", fs::copy_options::recursive);
    const std::string walker = program.file("board/tile/23.png");
    const std::string market = program.file("board/slot/8.png");
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string folder, failure;
    };
    const Case cases[] = {
        {"no board folder", [] {}, "/nonexistent-program-folder",
         "/nonexistent-program-folder/board/slot/0.png: No such file or directory"},
        {"a file missing", [&] { fs::remove(walker); }, program.string(), walker + ": No such file or directory"},
        {"not a picture", [&] { std::ofstream(market, std::ios::binary) << "not a picture"; }, program.string(),
         market + ": Image not of any known type, or corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        std::string failure;
        EXPECT_FALSE(game::loadSlotPictures(c.folder, &failure).has_value());
        EXPECT_EQ(failure, c.failure);
    }
}

}  // namespace
}  // namespace pictures_test
