#pragma once
// The mission codes (`missionNo`): what kind of game is played, and, while the menu is shown, how far the
// campaign has come.

namespace game::mission {

constexpr int kTutorial = 0;
constexpr int kLastCampaign = 11;
constexpr int kCampaignFinished = 12;  // set when the eleventh mission is won; no game starts with it
constexpr int kOpenPlay = 15;          // also the code while LOAD GAME opens the game form
constexpr int kDemonstration = 16;
constexpr int kFirstPuzzle = 20;  // puzzle k is code 19 + k
constexpr int kLastPuzzle = 29;

}  // namespace game::mission
