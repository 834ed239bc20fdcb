// The information panel: what the INFORMATION frame says of a clicked cell. It writes captions (and the
// scratch sum of the housing) and nothing else: no game value, no recomputation, no repaint.

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "board/cell_codes.h"
#include "board/game_form.h"
#include "construction/house_levels.h"
#include "board/number_text.h"
#include "construction/service_kinds.h"
#include "toolkit/controls.h"

namespace game {
namespace {

// What stands on a cell: its name, maintenance and effect-area captions.
struct Description {
    const char* name;
    const char* maintenance;
    const char* area;
};

constexpr Description kTent{"TENT", "Maintenance:0", "Effect area:-"};
constexpr Description kHouse{"HOUSE", "Maintenance:0", "Effect area:-"};
constexpr Description kApartment{"APARTMENT", "Maintenance:0", "Effect area:-"};
constexpr std::array<Description, kServiceKinds + 1> kServices{{
    {},
    {"MARKET", "Maintenance:50", "Effect area:5x5"},
    {"SCHOOL", "Maintenance:50", "Effect area:6x6"},
    {"TAVERN", "Maintenance:50", "Effect area:4x4"},
    {"CHURCH", "Maintenance:50", "Effect area:5x5"},
    {"DOCTOR", "Maintenance:50", "Effect area:4x4"},
}};
constexpr Description kRoad{"ROAD", "Maintenance:0", "Effect area:-"};
constexpr Description kTree{"TREE", "Maintenance:0", "Effect area:-"};
constexpr Description kFarm{"FARM", "Maintenance:20", "Effect area:-"};
constexpr Description kEmptyLand{"EMPTY LAND", "Maintenance:-", "Effect area:-"};

using Level = ResidenceLevel;

// A residence's level as its clicked cell's picture shows it; none while an access view colours it.
std::optional<Level> levelShown(int picture) {
    switch (picture) {
        case slot::kTent:
            return Level::Tent;
        case slot::kHouse1:
        case slot::kHouse2:
        case slot::kHouse3:
        case slot::kHouse4:
            return Level::House;
        case slot::kApartmentBack:
        case slot::kApartment2:
        case slot::kApartment3:
        case slot::kApartment4:
            return Level::Apartment;
        default:
            return std::nullopt;
    }
}

// A residence's cells by part 1..4 (code 11..14, index part - 1).
struct Offset {
    int dx, dy;
};
constexpr std::array<Offset, 4> kResidenceCells{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// The level the house levels give the residence of the clicked cell, which the normal view will show.
Level levelByCapacity(const BoardGrids& g, int x, int y) {
    const Offset& clicked = kResidenceCells[g.cellCode.get(x, y) - code::kResidence - 1];
    return residenceLevelAt(g, x - clicked.dx, y - clicked.dy);
}

// The residence's level: by its picture, or, while an access view shows it in the view's colours, by its
// capacities, so that the panel never keeps the name of the cell clicked before.
Level residenceLevel(const BoardGrids& g, int x, int y) {
    if (auto shown = levelShown(g.tileImg.get(x, y))) return *shown;
    return levelByCapacity(g, x, y);
}

const Description& describeLevel(Level level) {
    switch (level) {
        case Level::Tent:
            return kTent;
        case Level::House:
            return kHouse;
        case Level::Apartment:
            break;
    }
    return kApartment;
}

const Description& describeOther(int c) {
    if (const int kind = service::kindOfCode(c)) return kServices[kind];
    if (c == code::kRoad) return kRoad;
    if (c == code::kTree || c == code::kForest) return kTree;
    if (code::isFarm(c)) return kFarm;
    return kEmptyLand;
}

// The window around a clicked house or apartment that holds all of its cells.
constexpr int kSumReach = 2;

// A house or an apartment offers the capacity of all its cells: those within the window that carry the
// clicked cell's object number.
double buildingCapacity(GameState& s, int x, int y) {
    const BoardGrids& g = s.grids;
    const int id = g.buildingId.get(x, y);
    s.housingSum = 0;
    for (int dx = -kSumReach; dx <= kSumReach; ++dx)
        for (int dy = -kSumReach; dy <= kSumReach; ++dy)
            if (g.buildingId.get(x + dx, y + dy) == id) s.housingSum += g.houseCap.get(x + dx, y + dy);
    return s.housingSum;
}

struct AccessLine {
    const char* label;
    int kind;
    const char* caption;
};
constexpr std::array<AccessLine, kServiceKinds> kAccessLines{{
    {"marlbl", service::kMarket, "Market access:"},
    {"schlbl", service::kSchool, "School access:"},
    {"tavlbl", service::kTavern, "Tavern access:"},
    {"chulbl", service::kChurch, "Church access:"},
    {"doclbl", service::kDoctor, "Doctor access:"},
}};

// By the number of effect areas that hold the cell, 0..5.
constexpr std::array<const char*, kServiceKinds + 1> kAppeal{
    "Appeal:Very bad", "Appeal:Bad", "Appeal:Neutral", "Appeal:Good", "Appeal:Very good", "Appeal:Perfect"};

// Counts the areas whose flag is set, so a value other than 0 or 1 read from a saved game still gives a
// count the table holds.
int areasHolding(const BoardGrids& g, int x, int y) {
    int n = 0;
    for (int kind = service::kFirstKind; kind <= service::kLastKind; ++kind)
        n += (g.*service::kAreaGrid[kind]).get(x, y) != 0 ? 1 : 0;
    return n;
}

std::string wholeText(double value) { return numberText(std::floor(value)); }

}  // namespace

void GameForm::describeCell() {
    GameState& s = *state_;
    const BoardGrids& g = s.grids;
    const int x = s.selX, y = s.selY;
    const int c = g.cellCode.get(x, y);
    const auto describe = [this](const Description& what) {
        label("namlbl").setCaption(what.name);
        label("mailbl").setCaption(what.maintenance);
        label("buildsize").setCaption(what.area);
    };

    if (!code::isResidence(c)) {
        describe(describeOther(c));
        label("poplbl").setCaption("Max. housing:-");
        for (const AccessLine& l : kAccessLines) label(l.label).setCaption(std::string(l.caption) + "-");
        label("totlbl").setCaption("Appeal:-");
        return;
    }
    const Level level = residenceLevel(g, x, y);
    describe(describeLevel(level));
    // A tent offers its clicked cell's capacity alone.
    const double housing = level == Level::Tent ? g.houseCap.get(x, y) : buildingCapacity(s, x, y);
    label("poplbl").setCaption("Max. housing:" + wholeText(housing));
    for (const AccessLine& l : kAccessLines)
        label(l.label).setCaption(std::string(l.caption) + (g.access.get(l.kind, x, y) == 1 ? "Yes" : "No"));
    label("totlbl").setCaption(kAppeal[areasHolding(g, x, y)]);
}

}  // namespace game
