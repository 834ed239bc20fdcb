// The open-play settings: map size, land fertility and starting gold, three boxes each, one checked per
// group, with the overall difficulty they make together.

#include "frontend/open_play.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/first_menu.h"
#include "frontend/menu_panels.h"
#include "frontend/mission_handover.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using namespace toolkit::design;
using Rows = std::vector<toolkit::ControlDesign>;

// The panel's size, given both to its frame and to panelEdge so the framed edge fits it exactly.
constexpr int kPanelWidth = 321, kPanelHeight = 329;
constexpr double kCaptionPoints = 11.25;
constexpr double kBoxPoints = 9.75;
constexpr int kBoxWidth = 65, kBoxHeight = 17;
// The difficulty with the three design-checked boxes (factors 1 × 1 × 100 × 1), shown at design
// and restored by resetOpenPlayFactors.
constexpr int kDesignDifficulty = 100;
constexpr const char* kDifficultyLabel = "openplaydiff";

enum class Group { MapSize, Fertility, Gold };

// A box: its group, the value it hands over and the factor it brings to the difficulty.
struct Choice {
    int box;  // CheckN
    const char* caption;
    Group group;
    // What takeOpenPlayChoice writes: the map side, the fertility, or the gold level, where map
    // side and gold are truncated to int.
    double value;
    // Multiplied with the other two groups' factors into the difficulty percentage; above 1 makes
    // the game harder.
    double factor;
    bool checkedAtDesign;
    int left, top;  // in its group's frame
};

// Exactly one box per group is checked at design, and the factors of those three are all 1. The
// gold boxes sit in a row because their frame is wide and short; the other groups stack down their
// frames.
constexpr std::array<Choice, 9> kChoices{{
    {open_play_box::kSmallMap, "Small ", Group::MapSize, 16, 1.75, false, 16, 24},
    {open_play_box::kMediumMap, "Medium", Group::MapSize, 22, 1, true, 16, 48},
    {open_play_box::kLargeMap, "Large ", Group::MapSize, 28, 0.65, false, 16, 72},
    {open_play_box::kBadLand, "Bad", Group::Fertility, 0.8, 1.35, false, 16, 24},
    {open_play_box::kNormalLand, "Normal", Group::Fertility, 1, 1, true, 16, 48},
    {open_play_box::kGoodLand, "Good", Group::Fertility, 1.2, 0.8, false, 16, 72},
    {open_play_box::kLowGold, "Low", Group::Gold, 1, 1.2, false, 16, 24},
    {open_play_box::kNormalGold, "Normal", Group::Gold, 2, 1, true, 96, 24},
    {open_play_box::kHighGold, "High", Group::Gold, 3, 0.85, false, 184, 24},
}};

struct GroupFrame {
    Group group;
    const char* name;
    const char* caption;
    int left, top, width, height;
};
// The frames whose names the boxes are placed in through frameOf; every Group has one row here.
constexpr std::array<GroupFrame, 3> kGroups{{
    {Group::MapSize, "sizeframe", "Map size:", 32, 32, 121, 105},
    {Group::Fertility, "fertileframe", "Land fertility:", 168, 32, 121, 105},
    {Group::Gold, "goldframe", "Starting gold:", 32, 144, 257, 57},
}};

// Box 5 becomes "Check5".
std::string boxName(int box) { return "Check" + std::to_string(box); }

// A box number not in the table falls back to the first row, the small map.
const Choice& choiceOf(int box) {
    for (const Choice& c : kChoices)
        if (c.box == box) return c;
    return kChoices.front();
}

// Each Group value has a row in kGroups, so the loop finds it before the fallback.
const char* frameOf(Group group) {
    for (const GroupFrame& g : kGroups)
        if (g.group == group) return g.name;
    return kGroups.front().name;
}

// The value is floored before printing: Small, Bad and Low give 1.75 × 1.35 × 100 × 1.2 = 283.5,
// shown as "Overall difficulty:283%".
std::string difficultyCaption(double difficulty) {
    return "Overall difficulty:" + std::to_string(static_cast<long long>(std::floor(difficulty))) + "%";
}

}  // namespace

void takeOpenPlayChoice(HandOver& h, int box) {
    const Choice& chosen = choiceOf(box);
    switch (chosen.group) {
        case Group::MapSize: h.mapSide = static_cast<int>(chosen.value); break;
        case Group::Fertility: h.fertility = chosen.value; break;
        case Group::Gold: h.startGoldLevel = static_cast<int>(chosen.value); break;
    }
}

// The panel starts hidden at the window's corner. Each frame's row comes before the rows placed in
// it: panel, edge, group frames, then their boxes.
std::vector<toolkit::ControlDesign> openPlayDesign() {
    Rows rows;
    rows.push_back(frame("openplay").place(0, 0, kPanelWidth, kPanelHeight).back(kMenuPanelColour).bordered(false)
                       .hidden());
    for (const auto& edge : panelEdge("openplay", kPanelWidth, kPanelHeight)) rows.push_back(edge);
    for (const GroupFrame& g : kGroups)
        rows.push_back(frame(g.name).in("openplay").place(g.left, g.top, g.width, g.height).caption(g.caption)
                           .font(menuFont(kCaptionPoints)).back(kMenuPanelColour));
    for (const Choice& c : kChoices) {
        auto row = checkBox(boxName(c.box))
                       .in(frameOf(c.group))
                       .place(c.left, c.top, kBoxWidth, kBoxHeight)
                       .caption(c.caption)
                       .font(menuFont(kBoxPoints))
                       .back(kMenuPanelColour);
        // Only the design-checked box of each group starts checked, which keeps one checked box
        // per group.
        if (c.checkedAtDesign) row.checked();
        rows.push_back(row);
    }
    rows.push_back(label(kDifficultyLabel).in("openplay").place(80, 224, 185, 25)
                       .caption(difficultyCaption(kDesignDifficulty)).font(menuFont(kBoxPoints)).transparent());
    rows.push_back(button("openback").in("openplay").place(40, 264, 113, 33).caption("Cancel ")
                       .font(menuFont(kCaptionPoints)).back(kMenuButtonColour).graphical());
    rows.push_back(button("opengo").in("openplay").place(168, 264, 113, 33).caption("Play ")
                       .font(menuFont(kCaptionPoints)).back(kMenuButtonColour).graphical());
    return rows;
}

void FirstMenu::registerOpenPlayHandlers() {
    // Each handler captures its own box number; the index the toolkit passes is not used.
    for (const Choice& c : kChoices) onClick(boxName(c.box), [this, box = c.box](int) { openPlayBoxClicked(box); });
    onClick("opengo", [this](int) { playOpenPlay(); });
    // Going back leaves the boxes and the values already written into the hand-over as they are.
    onClick("openback", [this](int) {
        app().services().sound.play("sound1.wav");
        frame("openplay").setVisible(false);
        showCentred(frame("startnew"));
    });
}

// Only the factors and the handed-over difficulty return to the design values; the boxes' checks
// and the difficulty label are not touched here.
void FirstMenu::resetOpenPlayFactors() {
    sizeFactor_ = 1;
    fertilityFactor_ = 1;
    goldFactor_ = 1;
    handOver_.openDifficulty = kDesignDifficulty;
}

// A box that goes unchecked changes nothing: unchecking the other two of its group runs their handlers
// at once, and they stop here.
void FirstMenu::openPlayBoxClicked(int box) {
    // Only a box that is now checked goes on.
    if (check(boxName(box)).value() != 1) return;
    const Choice& chosen = choiceOf(box);
    takeOpenPlayChoice(handOver_, box);
    switch (chosen.group) {
        case Group::MapSize: sizeFactor_ = chosen.factor; break;
        case Group::Fertility: fertilityFactor_ = chosen.factor; break;
        case Group::Gold: goldFactor_ = chosen.factor; break;
    }
    // The group's new factor is already stored, so the other two groups' factors still count.
    // Example: Large, Good, High gives 0.65 × 0.8 × 100 × 0.85 = 44.2, so openDifficulty is 44.
    const double difficulty = ((fertilityFactor_ * sizeFactor_) * 100) * goldFactor_;
    handOver_.openDifficulty = static_cast<int>(std::floor(difficulty));
    label(kDifficultyLabel).setCaption(difficultyCaption(difficulty));
    // Done last, since the handlers these unchecks trigger return at once and change none of the
    // values set above.
    for (const Choice& other : kChoices)
        if (other.group == chosen.group && other.box != box) check(boxName(other.box)).setValue(0);
}

// The map side, fertility and starting gold go as they stand: chosen here, or as the menu's load left them.
void FirstMenu::playOpenPlay() {
    app().services().sound.play("sound1.wav");
    writeOpenPlayStart(handOver_);
    beginFreshMapHandOver("openplay");
}

}  // namespace game
