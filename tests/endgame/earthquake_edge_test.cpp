// The board picture after an earthquake brings down a tall object on the board's outer cells: its tall
// picture reaches one row step above its cell, over the black behind the board, and that part must go with
// it, in the normal view and in the access view of its own kind.

#include "construction/service_kinds.h"
#include "tests/demolition/edge_board.h"

namespace game {
namespace {

using testing::kChurch;
using testing::kTallKinds;
using testing::Kind;

constexpr int kQuakeTickMs = 30;
constexpr int kShakeTicks = 60;
constexpr int kCollapseOdds = 10;
constexpr int kCollapseDraw = 1;

struct EdgeEarthquake : testing::EdgeBoardTest {
    // The earthquake as the month start begins it, run to its end; the first `falling` objects the damage
    // pass visits fall, each on the draw of its first cell.
    void quake(int falling) {
        s().quakePhase = 0;
        s().quakeTicks = 0;
        s().quakePop = s().population;
        game.timer("Timer12").setEnabled(true);
        h.advance(kQuakeTickMs * (kShakeTicks - 1));
        for (int i = 0; i < falling; ++i) h.random.pushWhole(kCollapseDraw, kCollapseOdds);
        h.advance(kQuakeTickMs);
        ASSERT_FALSE(game.timer("Timer12").enabled());
        ASSERT_EQ(h.random.pending(), 0u) << "every draw went to the damage pass";
    }
};

// Every kind with a tall picture at each edge and corner of the largest square, felled with everything
// else on the board: afterwards the board shows exactly what a fresh drawing of the same state shows.
TEST_F(EdgeEarthquake, TallObjectsFallingAtTheEdgesLeaveNothingBehind) {
    forEachTallObjectAtTheEdges(kTallKinds, kNormalView, [&](const Kind& kind, int x, int y) {
        quake(kind.apartment ? 4 : 1);  // an apartment has its three services beside it
        ASSERT_EQ(code(x, y), 0) << "the object has fallen";
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    });
}

// In the church view a church stands tall too, and the quake repaints the board through the view.
TEST_F(EdgeEarthquake, AChurchFallingInTheChurchViewLeavesNothingBehind) {
    constexpr Kind kChurchOnly[] = {kChurch};
    forEachTallObjectAtTheEdges(kChurchOnly, service::kChurch, [&](const Kind&, int x, int y) {
        quake(1);
        ASSERT_EQ(code(x, y), 0) << "the church has fallen";
        EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
        EXPECT_EQ(marksBehindTheBoard(), 0);
    });
}

}  // namespace
}  // namespace game
