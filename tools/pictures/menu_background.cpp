#include <algorithm>
#include <vector>

#include "menu_parts.h"
#include "menu_valley.h"
#include "noise.h"
#include "palette.h"
#include "panel_materials.h"

namespace pictures::menu {

namespace {

// --- the village --------------------------------------------------------------------------------------
// Sizes in pixels of a thing standing on the screen's bottom row; farther things are drawn smaller.
constexpr double kHouseWidth = 26, kWallHeight = 15, kGableHeight = 12, kSideDepth = 15, kSideRise = 0.3;
constexpr double kTowerWidth = 10, kTowerHeight = 40, kSpireHeight = 22;
constexpr double kTreeRadius = 11, kTrunkHeight = 9;
const Colour kLitWindow = rgb(255, 196, 96);
const Colour kRoofs[] = {palette::kRoofTile, palette::kThatch, palette::kRoofTile, palette::kSlate};
constexpr int kRoofKinds = sizeof(kRoofs) / sizeof(kRoofs[0]);
constexpr int kHouses = 26, kTrees = 46;
constexpr std::uint32_t kVillageSeed = 571;
// The houses stand along the river, from the bend near the front to the mist.
constexpr double kNearestHouse = 1.12, kHouseSpread = 1.7;
constexpr double kNearestTree = 1.05, kTreeSpread = 3.4;
constexpr double kShadowKeeps = 0.78;
// The church stands on the right bank, in the middle of the village.
constexpr double kChurchDepth = 1.5, kChurchFromRiver = 0.34;
// A house's variant picks its roof and whether a window is lit: every third house is awake already.
constexpr int kHouseVariants = 12, kLitEvery = 3;

// How far each thing is softened by the morning haze, by its row.
double hazeAt(double x, double y) { return std::max(mistAt(x, y), 0.35 * (1 - clamp01(scaleAt(y) * 2.2))); }

// Drawing one thing of the valley in the haze of its row: its colours and its outline fade toward the mist.
struct Sketch {
    Painting& p;
    double haze;
    Colour ink() const { return mix(kPaintInk, kMist, haze * 0.8); }
    // Paints the shape, softened by the haze, with its outline.
    void paint(const Shape& s, const std::function<Colour(int, int)>& colour) const {
        paintOutlined(p, s, [&](int x, int y) { return mix(colour(x, y), kMist, haze); }, ink());
    }
    Shape blank() const { return Shape(p.width(), p.height()); }
};

// A long morning shadow on the ground to the right of a thing standing at (x, y).
void groundShadow(Painting& p, double x, double y, double length, double depth) {
    Shape s(p.width(), p.height());
    s.ellipse(x + length / 2, y, length / 2 + 1, depth);
    p.shade({static_cast<int>(x) - 2, static_cast<int>(y - depth) - 2, static_cast<int>(length) + 6,
             static_cast<int>(2 * depth) + 5},
            [&](int px, int py) { return s.has(px, py) ? kShadowKeeps : 1.0; });
}

// A house with its gable toward the viewer and its long side, in shade, toward the right.
void house(Painting& p, double x, double base, double k, Colour roof, bool lit) {
    const Sketch sk{p, hazeAt(x, base)};
    const double w = kHouseWidth * k, top = base - kWallHeight * k, peak = top - kGableHeight * k;
    const double d = kSideDepth * k, rise = kSideRise * d;
    groundShadow(p, x + w, base, 2.2 * w, 2.5 * k + 1);
    Shape gable = sk.blank(), side = sk.blank(), slope = sk.blank();
    gable.polygon({{x, base}, {x, top}, {x + w / 2, peak}, {x + w, top}, {x + w, base}});
    side.polygon({{x + w, base}, {x + w, top}, {x + w + d, top - rise}, {x + w + d, base - rise}});
    slope.polygon({{x + w / 2, peak}, {x + w / 2 + d, peak - rise}, {x + w + d + k, top - rise + k}, {x + w + k, top + k}});
    sk.paint(gable, [&](int, int py) { return palette::kPlaster * (1.04 - 0.08 * (py - peak) / (base - peak)); });
    sk.paint(side, [](int, int) { return palette::kPlasterWarm * 0.68; });
    sk.paint(slope, [&](int px, int py) { return roof * (0.82 + 0.06 * periodicNoise(px / 2.0, py / 1.5, 256, 573)); });
    if (k < 0.35) return;
    Shape door = sk.blank(), window = sk.blank();
    door.rect(x + w * 0.2, base - kWallHeight * k * 0.55, x + w * 0.4, base);
    window.rect(x + w * 0.58, top + kWallHeight * k * 0.25, x + w * 0.8, top + kWallHeight * k * 0.55);
    sk.paint(door, [](int, int) { return palette::kDoor; });
    sk.paint(window, [&](int, int) { return lit ? kLitWindow : palette::kWindow; });
}

// The church: a long stone house with a tower and spire at its front.
void church(Painting& p, double x, double base, double k) {
    house(p, x, base, k * 1.3, palette::kSlate, true);
    const Sketch sk{p, hazeAt(x, base)};
    const double tx = x - kTowerWidth * k, top = base - kTowerHeight * k;
    Shape tower = sk.blank(), spire = sk.blank(), belfry = sk.blank();
    tower.rect(tx, top, x, base);
    spire.polygon({{tx - k, top}, {x + k, top}, {tx + kTowerWidth * k / 2, top - kSpireHeight * k}});
    belfry.rect(tx + kTowerWidth * k * 0.3, top + 4 * k, x - kTowerWidth * k * 0.3, top + 10 * k);
    sk.paint(tower, [&](int px, int) { return palette::kStone * (px < tx + kTowerWidth * k * 0.5 ? 1.05 : 0.8); });
    sk.paint(spire, [&](int px, int) { return palette::kSlate * (px < tx + kTowerWidth * k * 0.5 ? 1.15 : 0.8); });
    sk.paint(belfry, [](int, int) { return palette::kWindow; });
}

// A round tree lit from the upper left, or a tall slim one.
void tree(Painting& p, double x, double base, double k, bool slim) {
    const Sketch sk{p, hazeAt(x, base)};
    const double rx = (slim ? 0.45 : 1.0) * kTreeRadius * k, ry = (slim ? 1.6 : 1.0) * kTreeRadius * k;
    const double cy = base - kTrunkHeight * k - ry * 0.8;
    groundShadow(p, x, base, 3.2 * rx + 2, 2 * k + 1);
    Shape trunk = sk.blank(), crown = sk.blank();
    trunk.rect(x - 1.3 * k, base - kTrunkHeight * k - ry * 0.3, x + 1.3 * k + 0.6, base);
    crown.ellipse(x, cy, rx, ry);
    sk.paint(trunk, [](int, int) { return palette::kBark; });
    sk.paint(crown, [&](int px, int py) {
        const double nx = (px + 0.5 - x) / rx, ny = (py + 0.5 - cy) / ry;
        const double clumps = periodicNoise(px / (2.5 * k + 1), py / (2.5 * k + 1), 256, 575);
        const double light = 0.5 + 0.75 * panel::lightOn(0.85 * nx, 0.85 * ny) + 0.15 * (clumps - 0.5);
        return mix(palette::kLeaf, palette::kLeafLight, clamp01(light - 0.6)) * std::min(light, 1.15);
    });
}

// One thing of the village, drawn far to near.
struct Standing {
    double depth, across;
    enum Kind { House, Church, Tree, SlimTree } kind;
    int variant;
};

std::vector<Standing> village() {
    std::vector<Standing> things;
    for (int i = 0; i < kHouses; ++i) {
        const double depth = kNearestHouse + kHouseSpread * hashUnit(i, 0, kVillageSeed);
        const double bank = i % 2 == 0 ? 1 : -1.6;  // more houses on the right bank
        const double across = riverCourse(depth) + bank * (0.1 + 0.22 * hashUnit(i, 1, kVillageSeed));
        things.push_back({depth, across, Standing::House, static_cast<int>(hash(i, 2, kVillageSeed) % kHouseVariants)});
    }
    things.push_back({kChurchDepth, riverCourse(kChurchDepth) + kChurchFromRiver, Standing::Church, 0});
    for (int i = 0; i < kTrees; ++i) {
        const double depth = kNearestTree + kTreeSpread * hashUnit(i, 3, kVillageSeed);
        const double across = -0.95 + 1.9 * hashUnit(i, 4, kVillageSeed);
        if (std::abs(across - riverCourse(depth)) < 0.09) continue;
        things.push_back({depth, across, i % 4 == 0 ? Standing::SlimTree : Standing::Tree, 0});
    }
    std::stable_sort(things.begin(), things.end(), [](const Standing& a, const Standing& b) { return a.depth > b.depth; });
    return things;
}

void paintVillage(Painting& p) {
    for (const Standing& s : village()) {
        const double base = rowOf(s.depth), x = columnOf({s.across, s.depth}), k = scaleAt(base);
        switch (s.kind) {
            case Standing::House:
                house(p, x, base, k, kRoofs[s.variant % kRoofKinds], s.variant % kLitEvery == 0);
                break;
            case Standing::Church: church(p, x, base, k); break;
            case Standing::Tree: tree(p, x, base, k, false); break;
            case Standing::SlimTree: tree(p, x, base, k, true); break;
        }
    }
}

// --- the foreground -----------------------------------------------------------------------------------
// Trees on the slopes at both sides, and near the screen's corners larger ones that frame the valley; far
// ones first.
struct SlopeTree {
    double x, base, scale;
    bool slim;
};
constexpr SlopeTree kSlopeTrees[] = {
    {684, 418, 0.9, false}, {40, 420, 1.0, false}, {716, 446, 1.1, true},  {96, 452, 1.2, true},
    {150, 500, 1.4, false}, {70, 560, 2.6, true},  {22, 600, 4.0, false},  {742, 590, 2.6, true},
    {786, 606, 3.8, false}, {96, 612, 3.4, false},
};
void slopeTrees(Painting& p) {
    for (const SlopeTree& t : kSlopeTrees) tree(p, t.x, t.base, t.scale, t.slim);
}

}  // namespace

Painting background() {
    Painting p(kScreenWidth, kScreenHeight, Colour{});
    p.fill({0, 0, kScreenWidth, kScreenHeight}, landscapeAt);
    paintVillage(p);
    slopeTrees(p);
    return p;
}

}  // namespace pictures::menu
