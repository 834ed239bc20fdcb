// The whole recomputation on a small street: services reached over the road give the residence its
// capacity and its level, and the tax rate and the food store move both.

#include "service_board.h"

namespace game::testing {
namespace {

class ServicesChain : public ServiceBoard {
protected:
    // A street at Y = 9 with a market, a doctor and a residence on its south side.
    void buildStreet() {
        roadAlongX(8, 16, 9);
        building(code::kMarket, 8, 10);  // area 3..14
        doctor(12, 10);                  // area 8..16
        residence(13, 10);
    }
};

TEST_F(ServicesChain, TwoServicesMakeAHouseUntilTaxOrFamineTakeItBack) {
    struct Case {
        int taxRate;
        double foodStored;
        int firstPicture, housingTotal;
    } cases[] = {
        {15, 100, slot::kHouse1, 24},  // 4 x 6
        {0, 100, slot::kHouse1, 31},   // 4 x 7.8
        {30, 100, slot::kHouse1, 16},  // 4 x 4.2
        {15, 0, slot::kTent, 16},      // 4 x 4: the empty store caps every cell
    };
    for (const Case& c : cases) {
        freshBoard();
        buildStreet();
        s().taxRate = c.taxRate;
        s().foodStored = c.foodStored;
        recompute();
        EXPECT_EQ(accessCells(kMarketKind, 13, 10), 4);
        EXPECT_EQ(accessCells(kDoctorKind, 13, 10), 4);
        EXPECT_EQ(g().tileImg.get(13, 10), c.firstPicture) << "rate " << c.taxRate << ", food " << c.foodStored;
        EXPECT_EQ(s().housingTotal, c.housingTotal) << "rate " << c.taxRate << ", food " << c.foodStored;
    }
}

TEST_F(ServicesChain, TaxChangeWithoutAccessEvaluationUsesTheStandingFlags) {
    buildStreet();
    recompute();
    ASSERT_EQ(g().tileImg.get(13, 10), slot::kHouse1);
    building(code::kSchool, 15, 10);  // beside the road, but no access evaluation follows
    s().taxRate = 0;
    CalcEffectAreas(s());
    CalcHousing(s());
    UpdateHouseLevels(s());
    EXPECT_EQ(accessCells(kSchoolKind, 13, 10), 0);
    EXPECT_DOUBLE_EQ(g().houseCap.get(13, 10), 7.8);
    recompute();  // the next build evaluates access: three services at rate 0 make 10.4, an apartment
    EXPECT_EQ(g().tileImg.get(13, 10), slot::kApartmentBack);
    EXPECT_EQ(g().tallTile.get(13, 10), 1);
}

}  // namespace
}  // namespace game::testing
