// The board picture at the edges of the largest square when the view changes: an access view flattens the
// tall pictures of the buildings of the other kinds, and the part of such a picture over the black behind
// the board must go with it; the normal view and the own kind's view make them tall again.

#include <string>
#include <vector>

#include "construction/service_kinds.h"
#include "tests/demolition/edge_board.h"

namespace game {
namespace {

using testing::kTallKinds;
using testing::Kind;

constexpr const char* kViewNames[] = {"normal", "market", "school", "tavern", "church", "doctor"};

using EdgeViews = testing::EdgeBoardTest;

// Every kind with a tall picture at each edge and corner of the largest square, through a view that
// flattens it, back to the normal view, to its own kind's view and from there to the flattening one: after
// each the board shows exactly what a fresh drawing of the same state shows.
TEST_F(EdgeViews, TallPicturesFlattenedAtTheEdgesLeaveNothingBehind) {
    forEachTallObjectAtTheEdges(kTallKinds, kNormalView, [&](const Kind&, int x, int y) {
        const int own = service::kindOfCode(code(x, y));  // 0 for an apartment: every access view flattens it
        const int flattening = own == service::kDoctor ? service::kMarket : service::kDoctor;
        std::vector<int> views{flattening, kNormalView};
        if (own != 0) views.insert(views.end(), {own, flattening});
        for (int view : views) {
            SCOPED_TRACE(std::string("the ") + kViewNames[view] + " view");
            chooseView(view);
            ASSERT_EQ(s().grids.tallTile.get(x, y), view == kNormalView || view == own ? 1 : 0);
            EXPECT_EQ(fromFresh().pixels, 0) << fromFresh().describe();
            EXPECT_EQ(marksBehindTheBoard(), 0);
        }
    });
}

}  // namespace
}  // namespace game
