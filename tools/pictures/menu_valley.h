#pragma once
// The valley of the menu's background seen from a hillside at dawn: where its floor lies on the screen and
// the colour of everything that is not a house or a tree.

#include "colour.h"

namespace pictures::menu {

// The valley floor is a plane that meets the sky's horizon at this row. A point on it lies `depth` away
// (1 at the screen's bottom row, growing toward the horizon) and `across` to the side of the screen's middle
// column, in units of the floor.
constexpr double kHorizonRow = 292;
constexpr double kMiddleColumn = 400;
constexpr double kBottomDepth = 1;

struct FloorPoint {
    double across, depth;
};
// The screen place of a point on the floor, and back.
double rowOf(double depth);
double columnOf(FloorPoint f);
FloorPoint floorAt(double x, double y);
// How large a thing standing at this row is drawn: 1 at the screen's bottom row.
double scaleAt(double y);

// Where the middle of the river lies across the floor at a depth.
double riverCourse(double depth);

// The morning haze that softens the far valley, and how much of it lies over a row.
const Colour kMist = rgb(236, 212, 204);
double mistAt(double x, double y);

// The colour of the landscape at a pixel: sky, sun, mountains, hills, fields, river, all but the village.
Colour landscapeAt(int x, int y);

}  // namespace pictures::menu
