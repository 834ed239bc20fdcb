#pragma once
// Placing an object on the board: the houses, the five services, farms, trees and roads. One routine
// serves the player's click and the demonstration's script; the click makes its own view and treasury
// tests before it calls here.

#include <functional>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "platform/random.h"

namespace game {

inline constexpr const char* kAreaNotEmpty = "Area is not empty";
inline constexpr const char* kNeedsRoad = "Must be close to a road!";

// What a tool places: its footprint side and price (tools 1..10; 7, Demolish, places nothing).
struct ToolInfo {
    int side;
    int price;
};
ToolInfo toolInfo(int tool);

// Whether every cell of the footprint of side `side` anchored at (x, y) is empty land.
bool footprintEmpty(const GameState& s, int x, int y, int side);

// Places the object of `tool` (1..6, 8, 9 or 10) with its anchor at (x, y). On success it plays the
// build sound through `buildSound` (before any grid is written), writes the object's cells, takes the
// price and returns nothing; on a refusal it changes nothing and returns the message.
std::optional<std::string> placeObject(GameState& s, int tool, int x, int y, platform::RandomSource& random,
                                       const std::function<void()>& buildSound);

}  // namespace game
