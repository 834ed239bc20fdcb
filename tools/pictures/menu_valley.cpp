#include "menu_valley.h"

#include <cmath>

#include "menu_parts.h"
#include "noise.h"
#include "palette.h"

namespace pictures::menu {

namespace {

constexpr double kFloorReach = kScreenHeight - kHorizonRow;  // rows from the horizon to the bottom

// --- the sky ------------------------------------------------------------------------------------------
const Colour kSkyHigh = rgb(98, 126, 180);
const Colour kSkyMiddle = rgb(188, 174, 198);
const Colour kSkyLow = rgb(250, 208, 160);
const Colour kGlow = rgb(255, 234, 190);
const Colour kSunDisc = rgb(255, 246, 214);
const Colour kCloudLit = rgb(248, 196, 168);
const Colour kCloudShade = rgb(170, 150, 180);
// The sun rises at the upper left, where the light of every picture comes from.
constexpr double kSunX = 168, kSunY = 226, kSunRadius = 21, kGlowReach = 110;

// --- the hills ----------------------------------------------------------------------------------------
const Colour kFarHills = rgb(150, 138, 178);
const Colour kMiddleHills = rgb(112, 128, 128);
const Colour kNearShade = rgb(80, 110, 84);
const Colour kNearLit = rgb(126, 146, 70);

// --- the fields ---------------------------------------------------------------------------------------
const Colour kHedge = rgb(58, 86, 44);
const Colour kFieldColours[] = {palette::kGrass, palette::kGrassLight, rgb(206, 176, 96), palette::kSoilLight,
                                palette::kGrassDark, rgb(142, 164, 70), palette::kGrass};
constexpr int kFieldKinds = sizeof(kFieldColours) / sizeof(kFieldColours[0]);
constexpr double kFieldWidth = 0.55, kFieldDepth = 0.3, kFieldSkew = 0.25, kFieldStagger = 0.6;
// The low sun warms the fields: a little more red, a little less blue.
const Colour kDawnTint = rgb(268, 250, 226) * (1 / 255.0);

// --- the river ----------------------------------------------------------------------------------------
constexpr double kRiverWidth = 0.14;
// Farther off the river fades into the fields under the mist.
constexpr double kRiverFades = 4.5, kRiverReach = 7.5;
const Colour kRiverNear = rgb(78, 128, 182);
const Colour kRiverFar = rgb(214, 190, 190);
const Colour kRiverBank = rgb(86, 80, 56);

// How far the valley's sides have risen: 0 at the middle column, 1 at the screen's sides.
double sides(double x) {
    const double u = (x - kMiddleColumn) / kMiddleColumn;
    return u * u;
}

// A ridge line's wander about its course, in pixels.
double wander(double x, double reach, double amplitude, std::uint32_t seed) {
    const double broad = periodicNoise(x / reach, 0.5, 64, seed) - 0.5;
    const double fine = periodicNoise(x / (reach / 3.5), 0.5, 256, seed + 1) - 0.5;
    return amplitude * (2 * broad + 0.6 * fine);
}

double farRidge(double x) { return 240 - 46 * sides(x) + wander(x, 120, 16, 511); }
double middleRidge(double x) { return 276 - 64 * sides(x) + wander(x, 70, 10, 513); }
// The near hills close the valley at the left and the right.
double leftRidge(double x) { return 300 + 0.62 * x + wander(x, 90, 14, 515); }
double rightRidge(double x) { return 300 + 0.58 * (kScreenWidth - x) + wander(x, 90, 14, 517); }
constexpr double kFloorTop = 296;
// The floor fades into the mist between these depths, and the middle hills toward their feet.
constexpr double kFloorClear = 5, kFloorLost = 18, kHillFeet = 24, kThickestMist = 0.88;

Colour sky(double x, double y) {
    const double t = y / kHorizonRow;
    Colour c = t < 0.55 ? mix(kSkyHigh, kSkyMiddle, t / 0.55) : mix(kSkyMiddle, kSkyLow, (t - 0.55) / 0.45);
    const double dx = x - kSunX, dy = y - kSunY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const double reach = distance / kGlowReach;
    c = mix(c, kGlow, 0.75 / (1 + reach * reach));
    if (distance <= kSunRadius) return kSunDisc;
    // long thin clouds, lit from below by the low sun
    const double body = periodicNoise(x / 130.0, y / 15.0, 64, 521) * 0.7 + periodicNoise(x / 37.0, y / 6.0, 128, 522) * 0.3;
    const double cloud = smoothstep(0.58, 0.78, body) * (1 - smoothstep(150, 230, y));
    const double underside = smoothstep(0.4, 1.0, periodicNoise(x / 130.0, (y + 6) / 15.0, 64, 521));
    const Colour cloudColour = mix(kCloudShade, kCloudLit, 0.35 + 0.65 * (1 - underside) * (1 - t * 0.3));
    return mix(c, cloudColour, 0.7 * cloud);
}

// Mountains far off, in the sun's haze, with a rim of light along their tops toward the sun.
Colour farHills(double x, double y) {
    const double below = y - farRidge(x);
    Colour c = mix(kFarHills, kSkyLow, 0.25 + 0.35 * clamp01(below / 60));
    const double nearSun = 1 - smoothstep(40, 220, std::fabs(x - kSunX));
    if (below < 2) c = mix(c, kGlow, 0.55 * nearSun);
    return c;
}

Colour middleHills(double x, double y) {
    const double below = y - middleRidge(x);
    const double texture = periodicNoise(x / 9.0, y / 5.0, 256, 531);
    Colour c = kMiddleHills * (0.95 + 0.1 * texture);
    if (below < 1) c = c * 0.8;
    c = mix(c, kSkyLow, 0.2 + 0.2 * clamp01(below / 30));
    return mix(c, kMist, kThickestMist * smoothstep(kFloorTop - kHillFeet, kFloorTop, y));
}

Colour field(FloorPoint f, double y) {
    const double u = f.across / kFieldWidth + kFieldSkew * f.depth / kFieldDepth;
    double v = f.depth / kFieldDepth;
    const int column = static_cast<int>(std::floor(u));
    v += kFieldStagger * hashUnit(column, 0, 543);  // the fields of neighbouring strips do not line up
    const int row = static_cast<int>(std::floor(v));
    const Colour base = mix(kFieldColours[hash(column, row, 541) % kFieldKinds], palette::kGrass, 0.3);
    const double rowsOfCrop = wave(u * 9 + 0.3 * v);
    Colour c = base * (0.96 + 0.04 * rowsOfCrop + 0.08 * (periodicNoise(u * 3, v * 3, 256, 542) - 0.5));
    // the hedges between fields, never thinner than a pixel
    const double rows = y - kHorizonRow;
    const double hedgeAcross = std::fmin(fract(u), 1 - fract(u)) * kFieldWidth * rows;
    const double hedgeDepth = std::fmin(fract(v), 1 - fract(v)) * kFieldDepth * rows * rows / kFloorReach;
    const double hedge = std::fmax(1.0, 0.012 * rows);
    if (hedgeAcross < hedge || hedgeDepth < hedge) c = mix(c, kHedge, 0.75);
    return c;
}

Colour floorColour(double x, double y) {
    const FloorPoint f = floorAt(x, y);
    const double rows = y - kHorizonRow;
    const double offCourse = std::fabs(f.across - riverCourse(f.depth)) * rows;  // in pixels
    const double halfWidth = kRiverWidth / 2 * rows;
    const Colour land = field(f, y);
    Colour c = land;
    if (offCourse < halfWidth) {
        const double ripple = wave(f.depth * 14 + 0.2 * wave(f.across * 30));
        const double nearness = std::sqrt(clamp01(rows / kFloorReach));
        c = mix(kRiverFar, kRiverNear, nearness) * (1 + 0.06 * ripple);
    } else if (offCourse < halfWidth + std::fmax(1.0, 0.01 * rows)) {
        c = kRiverBank;
    }
    c = mix(c, land, smoothstep(kRiverFades, kRiverReach, f.depth)) * kDawnTint;
    return mix(c, kMist, kThickestMist * smoothstep(kFloorClear, kFloorLost, f.depth));
}

// A near hill: lit where its slope faces the sun at the left, in shade where it faces right.
Colour nearHill(double x, double y, double ridge, bool facesSun) {
    const double below = y - ridge;
    const double texture = periodicNoise(x / 11.0, y / 6.0, 256, 551);
    const double swell = periodicNoise(x / 70.0, y / 26.0, 64, 552);  // the slope's broad folds
    Colour c = facesSun ? kNearLit : kNearShade;
    c = c * (0.9 + 0.1 * texture + 0.16 * (swell - 0.5)) * (1 - 0.2 * clamp01(below / 200));
    if (below < 8) c = mix(c, kSkyLow, 0.12 * (1 - below / 8));  // the morning light along the crest
    if (below < 1.5) c = c * 0.7;
    return c;
}

}  // namespace

double rowOf(double depth) { return kHorizonRow + kFloorReach * kBottomDepth / depth; }
double columnOf(FloorPoint f) { return kMiddleColumn + f.across * (rowOf(f.depth) - kHorizonRow); }
FloorPoint floorAt(double x, double y) {
    const double rows = y - kHorizonRow;
    return {(x - kMiddleColumn) / rows, kFloorReach * kBottomDepth / rows};
}
double scaleAt(double y) { return (y - kHorizonRow) / kFloorReach; }
double riverCourse(double depth) { return 0.28 * wave(depth / 2.4 + 0.1) - 0.22 + 0.05 * depth; }

double mistAt(double x, double y) {
    const double band = smoothstep(250, 296, y) * (1 - smoothstep(300, 400, y));
    return 0.78 * band * (0.7 + 0.3 * periodicNoise(x / 70.0, y / 9.0, 128, 561));
}

Colour landscapeAt(int px, int py) {
    const double x = px + 0.5, y = py + 0.5;
    Colour c;
    if (y >= leftRidge(x)) c = nearHill(x, y, leftRidge(x), false);
    else if (y >= rightRidge(x)) c = nearHill(x, y, rightRidge(x), true);
    else if (y >= kFloorTop) c = floorColour(x, y);
    else if (y >= middleRidge(x)) c = middleHills(x, y);
    else if (y >= farRidge(x)) c = farHills(x, y);
    else return sky(x, y);
    return mix(c, kMist, mistAt(x, y));
}

}  // namespace pictures::menu
