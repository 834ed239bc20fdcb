// Housing capacity: by services reached and tax rate, the cap while the food store is empty, and the
// housing total as the whole part of the fractional sum.

#include <cmath>

#include "service_board.h"

namespace game::testing {
namespace {

using HousingCapacity = ServiceBoard;

// Gives the four cells of the residence at (x, y) access to the first `services` kinds.
void grantServices(BoardGrids& g, int x, int y, int services) {
    for (int kind = 1; kind <= services; ++kind)
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) g.access.set(kind, x + dx, y + dy, 1);
}

TEST_F(HousingCapacity, ByServicesAndTaxRate) {
    struct Row {
        int taxRate;
        double byServices[6];  // 0..5 services
    } rows[] = {
        {0, {2.6, 5.2, 7.8, 10.4, 13.0, 15.6}},  {5, {2.4, 4.8, 7.2, 9.6, 12.0, 14.4}},
        {10, {2.2, 4.4, 6.6, 8.8, 11.0, 13.2}},  {15, {2.0, 4.0, 6.0, 8.0, 10.0, 12.0}},
        {20, {1.8, 3.6, 5.4, 7.2, 9.0, 10.8}},   {25, {1.6, 3.2, 4.8, 6.4, 8.0, 9.6}},
        {30, {1.4, 2.8, 4.2, 5.6, 7.0, 8.4}},
    };
    for (const Row& row : rows)
        for (int services = 0; services <= 5; ++services) {
            freshBoard();
            s().taxRate = row.taxRate;
            residence(10, 10);
            grantServices(g(), 10, 10, services);
            CalcEffectAreas(s());
            CalcHousing(s());
            const double expected = row.byServices[services];
            for (int dx = 0; dx <= 1; ++dx)
                for (int dy = 0; dy <= 1; ++dy) {
                    EXPECT_DOUBLE_EQ(g().houseCap.get(10 + dx, 10 + dy), expected)
                        << "rate " << row.taxRate << ", " << services << " services";
                    EXPECT_EQ(g().serviceCount.get(10 + dx, 10 + dy), services);
                }
            EXPECT_EQ(s().housingTotal, static_cast<int>(std::floor(4 * g().houseCap.get(10, 10))))
                << "rate " << row.taxRate << ", " << services << " services";
        }
}

TEST_F(HousingCapacity, LevelThresholdValuesComeOutExact) {
    // The house levels compare against 4 and 9 exactly, so these must not be a rounding step off.
    struct Case {
        int taxRate, services;
        double exact;
    } cases[] = {{15, 1, 4.0}, {20, 4, 9.0}, {15, 0, 2.0}, {15, 4, 10.0}};
    for (const Case& c : cases) {
        freshBoard();
        s().taxRate = c.taxRate;
        residence(10, 10);
        grantServices(g(), 10, 10, c.services);
        CalcEffectAreas(s());
        CalcHousing(s());
        EXPECT_EQ(g().houseCap.get(11, 11), c.exact) << "rate " << c.taxRate << ", " << c.services;
    }
}

TEST_F(HousingCapacity, EmptyFoodStoreCapsAtFour) {
    struct Case {
        int taxRate, services;
        double foodStored, expected;
    } cases[] = {
        {15, 2, 0, 4.0},     // 6 capped
        {0, 5, -12, 4.0},    // 15.6 capped, a negative store counts as empty
        {15, 1, 0, 4.0},     // exactly 4 stays 4
        {30, 1, 0, 2.8},     // below 4: left as it is
        {15, 0, 0, 2.0},     //
        {15, 2, 0.5, 6.0},   // any food at all: no cap
    };
    for (const Case& c : cases) {
        freshBoard();
        s().taxRate = c.taxRate;
        s().foodStored = c.foodStored;
        residence(10, 10);
        grantServices(g(), 10, 10, c.services);
        CalcEffectAreas(s());
        CalcHousing(s());
        EXPECT_DOUBLE_EQ(g().houseCap.get(10, 11), c.expected)
            << "rate " << c.taxRate << ", " << c.services << " services, food " << c.foodStored;
    }
}

TEST_F(HousingCapacity, TotalIsTheWholePartOfTheSumInScanOrder) {
    struct Case {
        const char* what;
        int residences, taxRate, services, total;
    } cases[] = {
        // 40 cells of 2.6 add up to 103.99999999999993 in double arithmetic.
        {"ten residences at rate 0 without services", 10, 0, 0, 103},
        {"two residences at rate 10 with one service (8 x 4.4)", 2, 10, 1, 35},
        {"three residences at rate 15 with one service", 3, 15, 1, 48},
        {"no residences", 0, 15, 0, 0},
    };
    for (const Case& c : cases) {
        freshBoard();
        s().taxRate = c.taxRate;
        for (int i = 0; i < c.residences; ++i) {
            residence(2 + 3 * i, 10);
            grantServices(g(), 2 + 3 * i, 10, c.services);
        }
        CalcEffectAreas(s());
        CalcHousing(s());
        EXPECT_EQ(s().housingTotal, c.total) << c.what;
    }
}

TEST_F(HousingCapacity, OnlyResidenceCellsHoldCapacity) {
    building(code::kMarket, 10, 10);
    road(12, 10);
    // A demolished residence's cell keeps its flags: they are counted, but the empty cell holds nobody.
    g().access.set(kMarketKind, 20, 20, 1);
    g().access.set(kDoctorKind, 20, 20, 1);
    g().access.set(kChurchKind, 31, 31, 1);
    CalcEffectAreas(s());
    CalcHousing(s());
    for (int x = 0; x <= 31; ++x)
        for (int y = 0; y <= 31; ++y) ASSERT_EQ(g().houseCap.get(x, y), 0.0) << x << ", " << y;
    EXPECT_EQ(g().serviceCount.get(20, 20), 2);
    EXPECT_EQ(g().serviceCount.get(31, 31), 1);
    EXPECT_EQ(s().housingTotal, 0);
}

TEST_F(HousingCapacity, AddsOntoTheTotalThatEffectAreasReset) {
    residence(10, 10);  // 4 x 2.0
    CalcEffectAreas(s());
    CalcHousing(s());
    EXPECT_EQ(s().housingTotal, 8);
    CalcHousing(s());  // without the reset the sum starts from the old total
    EXPECT_EQ(s().housingTotal, 16);
}

}  // namespace
}  // namespace game::testing
