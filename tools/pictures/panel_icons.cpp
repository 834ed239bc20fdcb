#include <cmath>
#include <string>
#include <vector>

#include "noise.h"
#include "panel_materials.h"
#include "panel_parts.h"

namespace pictures::panel {

namespace {

const Colour kGold = rgb(232, 180, 64);
const Colour kGoldShine = rgb(255, 236, 150);
const Colour kCrust = rgb(204, 130, 56);
const Colour kCrustDark = rgb(136, 74, 30);
const Colour kCrumb = rgb(244, 212, 150);
const Colour kSand = rgb(226, 180, 96);
const Colour kGlass = rgb(214, 234, 240);
const Colour kGlassEdge = rgb(104, 118, 126);

// A villager standing, seen from the front. Letters: h hair, s skin, m skin in shade, e eye, T tunic in the
// light, t tunic, d tunic in shade, b belt, l legs, f shoes.
const std::vector<std::string> kVillager{
    "...hhh...",
    "..hhhhh..",
    "..hsssh..",
    "..sesem..",
    "..sssmm..",
    "...smm...",
    "..TttdD..",
    ".TTtttdd.",
    ".Tttttdd.",
    ".sbbbbbm.",
    "..tttdd..",
    "..tttdd..",
    "..ll.ll..",
    "..ll.ll..",
    "..ll.ll..",
    "..ff.ff..",
    ".fff.fff.",
};

Colour villagerColour(char c) {
    switch (c) {
        case 'h': return rgb(112, 70, 36);
        case 's': return rgb(240, 192, 146);
        case 'm': return rgb(206, 150, 110);
        case 'e': return rgb(60, 40, 30);
        case 'T': return rgb(226, 92, 62);
        case 't': return rgb(192, 64, 46);
        case 'd': return rgb(146, 46, 34);
        case 'D': return rgb(116, 36, 28);
        case 'b': return rgb(226, 186, 90);
        case 'l': return rgb(84, 80, 108);
        default: return rgb(66, 44, 30);  // 'f'
    }
}

// A point of a rounded shape lit from the upper left: u, v from -1 to 1 across its width and height.
double domeLight(double u, double v) {
    constexpr double kRound = 0.9;
    return lightOn(u * kRound, v * kRound);
}

}  // namespace

void paintPopulationIcon(Painting& p, Box place) {
    const int width = static_cast<int>(kVillager[0].size()), height = static_cast<int>(kVillager.size());
    paintSprite(p, kVillager, place.x + (place.w - width) / 2, place.y + (place.h - height) / 2, villagerColour);
}

// A round loaf with three cuts across its top.
void paintFoodIcon(Painting& p, Box place) {
    const double cx = place.x + place.w / 2.0, cy = place.y + 7.0, rx = 9.3, ry = 5.45;
    Shape loaf(p.width(), p.height());
    loaf.ellipse(cx, cy, rx, ry);
    Shape cuts(p.width(), p.height());
    for (double dx : {-4.5, 0.0, 4.5}) cuts.stroke(cx + dx - 1.6, cy - 3.3, cx + dx + 0.9, cy + 0.6, 1.5);
    castShadow(p, outlined(loaf), 0.8);
    paintOutlined(p, loaf, [&](int x, int y) {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        if (cuts.has(x, y)) return cuts.has(x, y + 1) ? kCrumb : kCrumb * 0.82;
        const Colour crust = mix(kCrustDark, kCrust, domeLight(u, v));
        return v > 0.55 ? crust * 0.85 : crust;
    });
}

// A stack of three coins in front of one standing on its edge.
void paintGoldIcon(Painting& p, Box place) {
    const double left = place.x, top = place.y;
    Shape standing(p.width(), p.height());
    const double sx = left + 12.6, sy = top + 6.4, radius = 4.8;
    standing.ellipse(sx, sy, radius, radius);

    struct Coin {
        double cx, cy;  // the middle of its top face
    };
    constexpr double rx = 6.0, ry = 2.3, thickness = 2.2;
    const Coin stack[] = {{left + 6.6, top + 10.8}, {left + 7.1, top + 8.6}, {left + 6.5, top + 6.4}};  // from below
    // Which coin of the stack shows at a pixel, from the top one down, and whether on its face.
    auto coinAt = [&](int x, int y, bool& face) -> int {
        for (int k = 2; k >= 0; --k) {
            const double u = (x + 0.5 - stack[k].cx) / rx;
            if (u * u > 1) continue;
            const double half = ry * std::sqrt(1 - u * u), yc = y + 0.5 - stack[k].cy;
            face = yc >= -half && yc <= half;
            if (face || (yc > 0 && yc <= thickness + half)) return k;
        }
        return -1;
    };
    Shape coins(p.width(), p.height());
    bool face = false;
    for (int y = place.y; y < place.bottom(); ++y)
        for (int x = place.x; x < place.right(); ++x)
            if (coinAt(x, y, face) >= 0) coins.add(x, y);

    Shape whole = outlined(standing);
    whole.add(outlined(coins));
    castShadow(p, whole, 0.8);
    paintOutlined(p, standing, [&](int x, int y) {
        const double u = (x + 0.5 - sx) / radius, v = (y + 0.5 - sy) / radius;
        const double r2 = u * u + v * v;
        if (r2 > 0.5) return mix(kGold * 0.72, kGoldShine, domeLight(u, v));  // the raised rim
        return mix(kGold * 0.8, kGold, domeLight(-u, -v));                   // the face sunk inside it
    });
    paintOutlined(p, coins, [&](int x, int y) {
        const int k = coinAt(x, y, face);
        const double u = (x + 0.5 - stack[k].cx) / rx;
        if (face) {
            const double v = (y + 0.5 - stack[k].cy) / ry;
            return u * u + v * v > 0.45 ? mix(kGold, kGoldShine, 0.5 - 0.5 * u) : kGold * 0.9;
        }
        const double half = ry * std::sqrt(1 - u * u);
        const bool foot = y + 0.5 > stack[k].cy + thickness + half - 1;
        const Colour side = kGold * (0.8 - 0.18 * u) * ((x % 2 == 0) ? 1.0 : 0.88);  // the milled edge
        return foot ? side * 0.55 : side;
    });
}

// An hourglass: a glass between two wooden plates, sand running through its neck.
void paintDateIcon(Painting& p, Box place) {
    const double left = place.x, top = place.y, mid = left + place.w / 2.0, neck = top + 9.5;
    Shape plates(p.width(), p.height());
    plates.rect(left + 1, top + 1, left + 18, top + 3);
    plates.rect(left + 1, top + 16, left + 18, top + 18);
    Shape glass(p.width(), p.height());
    auto halfWidth = [&](double y) {
        const double s = std::fabs(y - neck) / 6.5;
        return 0.8 + 5.6 * wave((1 - s) / 4);  // rounder bulbs than a straight cone
    };
    for (int y = static_cast<int>(top) + 3; y < static_cast<int>(top) + 16; ++y)
        glass.rect(mid - halfWidth(y + 0.5), y, mid + halfWidth(y + 0.5), y + 1);
    auto sandAt = [&](int x, int y) {
        const double across = std::fabs(x + 0.5 - mid), down = y + 0.5 - top;
        if (down > 13) return true;                       // the heap below
        if (down > 11.5) return across < 3;
        if (down > 9 && down < 11.5) return across < 0.6;  // the thread running through the neck
        return down > 6 && down < 9;                      // what is left above
    };
    Shape whole = outlined(plates);
    whole.add(outlined(glass));
    castShadow(p, whole, 0.8);
    paintOutlined(
        p, glass,
        [&](int x, int y) {
            if (sandAt(x, y)) return kSand * (x + 0.5 < mid ? 1.05 : 0.82);
            const bool gleam = x + 0.5 < mid - halfWidth(y + 0.5) + 2;
            return mix(p.at(x, y), kGlass, gleam ? 0.9 : 0.45);
        },
        kGlassEdge);
    paintOutlined(p, plates, [&](int x, int y) {
        const Colour c = woodAt(x, y, true) * 0.85;
        return (static_cast<int>(y - top) % 2 == 1) ? c * 1.18 : c * 0.78;  // lit above, shaded below
    });
}

}  // namespace pictures::panel
