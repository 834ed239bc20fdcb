#pragma once
// What a cell holds (`cellCode`) and the picture slots that show it (`tileImg`).

namespace game {

namespace code {
constexpr int kEmpty = 0;
constexpr int kDoctor = 6;
constexpr int kRoad = 7;
constexpr int kTree = 9;
constexpr int kForest = 91;
// Two-by-two buildings hold k1..k4 in (X,Y), (X+1,Y), (X,Y+1), (X+1,Y+1): base + 1 .. base + 4.
constexpr int kResidence = 10;
constexpr int kMarket = 20;
constexpr int kSchool = 30;
constexpr int kTavern = 40;
constexpr int kChurch = 50;
// A farm holds 81 + 3i + j in cell (X+i, Y+j).
constexpr int kFarmAnchor = 81;
constexpr int kFarmLast = 89;

constexpr bool isFarm(int c) { return c > 80 && c < 90; }
constexpr bool isResidence(int c) { return c >= 11 && c <= 14; }
}  // namespace code

namespace slot {
constexpr int kGrass = 0;
constexpr int kRoadAlongY = 1;
constexpr int kRoadAlongX = 2;
constexpr int kApartmentBack = 3;
constexpr int kTent = 4;
constexpr int kApartment2 = 5, kApartment3 = 6, kApartment4 = 7;
constexpr int kMarket1 = 8, kMarket2 = 9, kMarket3 = 10, kMarket4 = 11;
constexpr int kDoctor = 12;
constexpr int kFarmPloughed = 13;
constexpr int kChurch1 = 14, kChurch4 = 15, kChurch3 = 18, kChurch2 = 32;
constexpr int kAccessYes = 16;
constexpr int kAccessNo = 17;
constexpr int kHouse1 = 19, kHouse2 = 35, kHouse3 = 33, kHouse4 = 34;
constexpr int kBlack = 20;
constexpr int kWalkerScratch = 21;
constexpr int kHarbour = 22;  // a walker frame in picTile, the harbour decoration in picMask
constexpr int kSchool1 = 25, kSchool3 = 26, kSchool4 = 30, kSchool2 = 31;
constexpr int kForest = 27;
constexpr int kGrass2 = 28;
constexpr int kGrass3 = 29;
constexpr int kRoadJunction = 37;
constexpr int kTavern1 = 44, kTavern3 = 45, kTavern2 = 46, kTavern4 = 47;
constexpr int kHillsAndRiver = 48;  // picTile: river with a hill; picMask: hills behind the far edges
constexpr int kBendUpLeft = 49;     // joins (X, Y-1) and (X-1, Y)
constexpr int kBendUpRight = 50;    // joins (X, Y-1) and (X+1, Y)
constexpr int kBendLeftDown = 51;   // joins (X-1, Y) and (X, Y+1)
constexpr int kBendRightDown = 52;  // joins (X+1, Y) and (X, Y+1)
constexpr int kSea = 53;            // picTile: sea corner with the river mouth; picMask: open sea
constexpr int kFarmGreen = 54;
constexpr int kFarmRipe = 55;
constexpr int kPatchAlongY = 56;
constexpr int kPatchAlongX = 57;
constexpr int kAccessOther = 58;
constexpr int kWallAlongX = 59;
constexpr int kWallAlongY = 60;
constexpr int kTower = 61;
constexpr int kCastle = 62;
constexpr int kTree = 63;
constexpr int kCount = 64;
}  // namespace slot

}  // namespace game
