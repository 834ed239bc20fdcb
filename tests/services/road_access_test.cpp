// Road reach and service access: seeding beside the buildings' sides, the twelve in-place sweeps with
// their order, access and its spreading over a residence, and the new-house evaluation against the full one.

#include <string>
#include <vector>

#include "construction/service_kinds.h"
#include "service_board.h"

namespace game::testing {
namespace {

constexpr int kHouseTool = 1, kRoadTool = 8;

class RoadAccess : public ServiceBoard {
public:
    void fullEvaluations(int times) {
        for (int i = 0; i < times; ++i) {
            CalcEffectAreas(s());
            CalcAccess(s(), AccessScope::Full);
        }
    }
    // Every flag of both layers over the board and the ring around it.
    std::vector<int> allFlags() {
        std::vector<int> flags;
        for (int kind = 1; kind <= 5; ++kind)
            for (int x = -1; x <= 31; ++x)
                for (int y = -1; y <= 31; ++y) {
                    flags.push_back(g().roadReach.get(kind, x, y));
                    flags.push_back(g().access.get(kind, x, y));
                }
        return flags;
    }
    int reachCount(int kind) {
        int n = 0;
        for (int x = -1; x <= 31; ++x)
            for (int y = -1; y <= 31; ++y) n += g().roadReach.get(kind, x, y);
        return n;
    }
};

TEST_F(RoadAccess, DoctorFlagTravelsAStraightRoadOverSuccessiveCalls) {
    // Side 28: the road runs along the whole buildable square, 1..29, at Y = 10.
    struct Case {
        int doctorX, evaluations, firstFlagged;
    } cases[] = {{29, 1, 17}, {29, 2, 5}, {29, 3, 1}, {1, 1, 1}};
    for (const Case& c : cases) {
        freshBoard();
        roadAlongX(1, 29, 10);
        doctor(c.doctorX, 9);
        fullEvaluations(c.evaluations);
        std::string flagged;
        for (int x = 1; x <= 29; ++x) flagged += g().roadReach.get(kDoctorKind, x, 10) ? '1' : '.';
        EXPECT_EQ(flagged, std::string(c.firstFlagged - 1, '.') + std::string(30 - c.firstFlagged, '1'))
            << "doctor at (" << c.doctorX << ", 9), " << c.evaluations << " evaluation(s)";
        for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(reachCount(kind), 0);
    }
}

TEST_F(RoadAccess, EachStepTowardSmallerCoordinatesCostsASweep) {
    // One step toward larger X, then twelve toward smaller Y: the last cell counts 13 and is one call late.
    doctor(10, 14);
    road(10, 13);
    road(11, 13);
    for (int y = 12; y >= 1; --y) road(11, y);
    fullEvaluations(1);
    EXPECT_EQ(g().roadReach.get(kDoctorKind, 10, 13), 1);
    for (int y = 2; y <= 13; ++y) EXPECT_EQ(g().roadReach.get(kDoctorKind, 11, y), 1) << "(11, " << y << ")";
    EXPECT_EQ(g().roadReach.get(kDoctorKind, 11, 1), 0);
    fullEvaluations(1);
    EXPECT_EQ(g().roadReach.get(kDoctorKind, 11, 1), 1);
}

TEST_F(RoadAccess, RoadsAreSeededThroughTheBuildingsSidesNeverTheCorners) {
    struct Spot {
        int dx, dy;
        bool seeded;
    };
    // Around a two-by-two building at (10, 10): its eight edge cells, then its four corners.
    const std::vector<Spot> twoByTwo = {{-1, 0, true},  {-1, 1, true},  {0, -1, true},  {1, -1, true},
                                        {2, 0, true},   {2, 1, true},   {0, 2, true},   {1, 2, true},
                                        {-1, -1, false}, {2, -1, false}, {-1, 2, false}, {2, 2, false}};
    // Around a doctor at (10, 10): its four sides, then its four corners.
    const std::vector<Spot> single = {{-1, 0, true},   {1, 0, true},   {0, -1, true},  {0, 1, true},
                                      {-1, -1, false}, {1, -1, false}, {-1, 1, false}, {1, 1, false}};
    for (int kind = 1; kind <= 5; ++kind) {
        for (const Spot& spot : kind == kDoctorKind ? single : twoByTwo) {
            freshBoard();
            if (kind == kDoctorKind)
                doctor(10, 10);
            else
                building(service::kCodeBase[kind - 1], 10, 10);
            road(10 + spot.dx, 10 + spot.dy);
            fullEvaluations(1);
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(g().roadReach.get(k, 10 + spot.dx, 10 + spot.dy), k == kind && spot.seeded ? 1 : 0)
                    << "kind " << kind << " building, road at offset (" << spot.dx << ", " << spot.dy
                    << "), flag of kind " << k;
        }
    }
}

TEST_F(RoadAccess, CornerRoadGetsTheFlagOnlyOverAnotherRoad) {
    building(code::kMarket, 10, 10);
    road(9, 9);  // touches the market at a corner
    road(9, 10);  // shares an edge with it
    fullEvaluations(1);
    EXPECT_EQ(g().roadReach.get(kMarketKind, 9, 10), 1);
    EXPECT_EQ(g().roadReach.get(kMarketKind, 9, 9), 1);
}

TEST_F(RoadAccess, ResidenceInTheAreaBesideAReachedRoadGetsAccessOnAllFourCells) {
    doctor(10, 10);
    roadAlongX(10, 16, 9);  // seeded above the doctor, runs east
    residence(13, 10);      // (13, 10) and (14, 10) touch the road; the area covers 6..14
    fullEvaluations(1);
    EXPECT_EQ(accessCells(kDoctorKind, 13, 10), 4);
    for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(accessCells(kind, 13, 10), 0);
}

TEST_F(RoadAccess, ResidenceSeesTheRoadFlagAsItStandsWhenVisited) {
    // The road at Y = 10 gets the flag from the east, one cell per sweep; (17, 10) gets it in the twelfth
    // sweep of the first call. The residence north of it (row 9) is visited before that row, the one south
    // of it (row 11) after it. Two unconnected doctors give the residences their areas.
    roadAlongX(1, 29, 10);
    doctor(29, 9);
    doctor(15, 5);   // area 11..19 x 1..9
    doctor(15, 15);  // area 11..19 x 11..19
    residence(16, 8);   // touches (16, 10) and (17, 10) from the north
    residence(16, 11);  // touches them from the south
    fullEvaluations(1);
    ASSERT_EQ(g().roadReach.get(kDoctorKind, 17, 10), 1);
    ASSERT_EQ(g().roadReach.get(kDoctorKind, 16, 10), 0);
    EXPECT_EQ(accessCells(kDoctorKind, 16, 8), 0);
    EXPECT_EQ(accessCells(kDoctorKind, 16, 11), 4);
    fullEvaluations(1);
    EXPECT_EQ(accessCells(kDoctorKind, 16, 8), 4);
}

TEST_F(RoadAccess, AccessSpreadsWithinOneResidenceOnly) {
    doctor(10, 10);
    roadAlongX(10, 13, 9);
    residence(11, 10);  // touches the road
    residence(11, 12);  // touches only the first residence
    fullEvaluations(1);
    EXPECT_EQ(accessCells(kDoctorKind, 11, 10), 4);
    EXPECT_EQ(accessCells(kDoctorKind, 11, 12), 0);
}

TEST_F(RoadAccess, FlagsAreNeverWithdrawn) {
    doctor(10, 10);
    roadAlongX(10, 13, 9);
    residence(11, 10);
    fullEvaluations(1);
    g().cellCode.set(10, 10, code::kEmpty);  // the doctor goes without clearing the layers
    fullEvaluations(1);
    EXPECT_EQ(g().roadReach.get(kDoctorKind, 13, 9), 1);
    EXPECT_EQ(accessCells(kDoctorKind, 11, 10), 4);
}

TEST_F(RoadAccess, ResidenceBuiltOverAnOldFlagGetsItOnAllItsCells) {
    // A demolished residence keeps its flags; a new one over one of its cells spreads them, with no road.
    g().access.set(kMarketKind, 11, 11, 1);
    g().access.set(kChurchKind, 11, 11, 1);
    residence(11, 11);
    fullEvaluations(1);
    EXPECT_EQ(accessCells(kMarketKind, 11, 11), 4);
    EXPECT_EQ(accessCells(kChurchKind, 11, 11), 4);
    EXPECT_EQ(accessCells(kSchoolKind, 11, 11), 0);
}

// The same boards evaluated by the new-house form and by the full form.
TEST_F(RoadAccess, NewHouseEvaluationAgainstTheFullOne) {
    enum class Form { NewHouse, FullAsked, FullByLastTool };
    struct Case {
        const char* what;
        void (*build)(RoadAccess&);
        int houseX;  // the house just placed, at Y = 10
        int accessNewHouse, accessFull;
    } cases[] = {
        {"the only cell touching the reached road lies outside the area, another inside",
         [](RoadAccess& t) {
             t.doctor(10, 10);          // area 6..14
             t.roadAlongX(10, 16, 8);   // seeded at (10, 9)
             t.road(10, 9);
             t.road(16, 9);
             t.road(16, 10);            // touches (15, 10), outside the area
             t.fullEvaluations(1);      // the roads are reached before the house comes
             t.residence(14, 10);
         },
         14, 4, 0},
        {"the road was just built and carries no flag yet",
         [](RoadAccess& t) {
             t.doctor(10, 10);
             t.roadAlongX(10, 14, 9);
             t.residence(12, 10);
         },
         12, 0, 4},
        {"inside the area beside a reached road",
         [](RoadAccess& t) {
             t.doctor(10, 10);
             t.roadAlongX(10, 14, 9);
             t.fullEvaluations(1);
             t.residence(12, 10);
         },
         12, 4, 4},
    };
    for (const Case& c : cases) {
        for (Form form : {Form::NewHouse, Form::FullAsked, Form::FullByLastTool}) {
            freshBoard();
            c.build(*this);
            const int x = c.houseX;
            s().selX = x;
            s().selY = 10;
            s().lastTool = form == Form::FullByLastTool ? kRoadTool : kHouseTool;
            const int reachBefore = reachCount(kDoctorKind);
            CalcEffectAreas(s());
            CalcAccess(s(), form == Form::FullAsked ? AccessScope::Full : AccessScope::AsLastToolSays);
            const bool newHouse = form == Form::NewHouse;
            EXPECT_EQ(accessCells(kDoctorKind, x, 10), newHouse ? c.accessNewHouse : c.accessFull)
                << c.what << (newHouse ? ", new-house form" : ", full form");
            if (newHouse) {
                EXPECT_EQ(reachCount(kDoctorKind), reachBefore) << c.what << ": no road flag changes";
            }
        }
    }
}

TEST_F(RoadAccess, NewHouseFormTouchesNothingButTheNewHouse) {
    doctor(10, 10);
    roadAlongX(10, 14, 9);
    fullEvaluations(1);
    residence(12, 10);  // already standing, never evaluated
    residence(12, 12);  // the new one: its block touches only the first residence
    s().lastTool = kHouseTool;
    s().selX = 12;
    s().selY = 12;
    const std::vector<int> before = allFlags();
    CalcEffectAreas(s());
    CalcAccess(s(), AccessScope::AsLastToolSays);
    EXPECT_EQ(allFlags(), before);
}

TEST_F(RoadAccess, NewHouseFormWithTheSelectionOffTheBoardChangesNothing) {
    doctor(10, 10);
    roadAlongX(0, 30, 9);
    residence(29, 10);
    fullEvaluations(1);
    s().lastTool = kHouseTool;
    const std::vector<int> before = allFlags();
    struct Sel {
        int x, y;
    } selections[] = {{412, -230}, {-1, 5}, {30, 10}, {5, 30}, {-40, 900}};
    for (const Sel& sel : selections) {
        s().selX = sel.x;
        s().selY = sel.y;
        CalcAccess(s(), AccessScope::AsLastToolSays);  // the bounds handler fails the test on a stray access
        EXPECT_EQ(allFlags(), before) << "selection (" << sel.x << ", " << sel.y << ")";
    }
}

}  // namespace
}  // namespace game::testing
