#pragma once
// The tools: what a left press on the board does. Tools 1 to 10 build or demolish and are chosen on the
// toolbar (label k chooses tool k + 1); tool 11 is the information mode. The demonstration's kinds of
// placement use the same numbers.

namespace game::tool {

constexpr int kHouse = 1;
constexpr int kMarket = 2;
constexpr int kSchool = 3;
constexpr int kTavern = 4;
constexpr int kChurch = 5;
constexpr int kDoctor = 6;
constexpr int kDemolish = 7;
constexpr int kRoad = 8;
constexpr int kFarm = 9;
constexpr int kTree = 10;
constexpr int kInfo = 11;

// The four tools locked at a new game, by their toolbar label, each with the flag of `unlocked` that frees
// it: (1) church, (2) school, (3) doctor, (4) tavern.
struct Lock {
    int flag;
    int label;
};
constexpr Lock kLocks[] = {{1, 4}, {2, 2}, {3, 5}, {4, 3}};

}  // namespace game::tool
