// The build toolbar of the side panel and the X button that leaves the information mode.

#include <array>

#include "board/game_form.h"
#include "construction/placement.h"
#include "construction/tools.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kToolbarLabels = 10;  // Command1(0..9): label k chooses tool k + 1

struct ToolCaptions {
    const char* current;
    const char* price;
};
constexpr std::array<ToolCaptions, 10> kCaptions{{
    {"Current:House", "Price:10"},
    {"Current:Market", "Price:40"},
    {"Current:School", "Price:75"},
    {"Current:Tavern", "Price:50"},
    {"Current:Church", "Price:60"},
    {"Current:Doctor", "Price:40"},
    {"Current:Demolish", "Price:-"},
    {"Current:Road", "Price:5"},
    {"Current:Farm", "Price:30"},
    {"Current:Park", "Price:0"},
}};

// The six toolbar labels no flag locks.
constexpr int kAlwaysOpen[] = {0, 1, 6, 7, 8, 9};

}  // namespace

void GameForm::setToolCaptions(int tool) {
    label("buildcurrent").setCaption(kCaptions[tool - 1].current);
    label("buildprice").setCaption(kCaptions[tool - 1].price);
}

void GameForm::chooseTool(int index) {
    GameState& s = *state_;
    playSound("sound2.wav");
    s.tool = index + 1;
    setToolCaptions(s.tool);
    s.toolSize = toolInfo(s.tool).side;
    s.lastTool = s.tool;
    // Choosing a build tool is building: the mode label says so, whatever mode a load or an unlock left.
    label("Label4").setCaption("BUILD MODE");
}

void GameForm::leaveInfoMode() {
    GameState& s = *state_;
    playSound("sound1.wav");
    frame("tileinfo").setVisible(false);
    label("Label4").setCaption("BUILD MODE");
    label("namlbl").setCaption("");
    s.tool = tool::kRoad;
    s.lastTool = tool::kRoad;
    setToolCaptions(tool::kRoad);
    label("buildsize").setCaption("Effect area:  ");
    s.toolSize = 1;
    for (int k : kAlwaysOpen) label("Command1", k).setEnabled(true);
    for (const tool::Lock& lock : tool::kLocks)
        if (s.unlocked[lock.flag] == 1) label("Command1", lock.label).setEnabled(true);
}

void GameForm::enterInfoMode() {
    GameState& s = *state_;
    playSound("sound1.wav");
    frame("tileinfo").move(kInfoFrameLeft, kInfoFrameTop);
    frame("tileinfo").setVisible(true);
    s.tool = tool::kInfo;
    label("Label4").setCaption("INFO MODE");
    label("buildcurrent").setCaption("");
    label("buildprice").setCaption("");
    cursorOutlineVisible(false);
    for (int k = 0; k < kToolbarLabels; ++k) label("Command1", k).setEnabled(false);
}

}  // namespace game
