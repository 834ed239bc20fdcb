/*
 * Named colours for the pictures, grouped by what they paint: meadow, roads, fields, trees,
 * buildings, overlays and water. They are constexpr, so they can be used in constant expressions
 * and mixed or scaled wherever they are needed.
 */
#pragma once
// The board's colours: warm earth, green meadow, red tile, honey timber, limestone.

#include "colour.h"

namespace pictures::palette {

// meadow
constexpr Colour kGrass = rgb(124, 152, 62);
// Darker and lighter companions of kGrass; the forest floor mixes this darker one with kPine.
constexpr Colour kGrassDark = rgb(90, 120, 48);
constexpr Colour kGrassLight = rgb(162, 178, 86);
constexpr Colour kFlowerYellow = rgb(236, 206, 82);
constexpr Colour kFlowerWhite = rgb(238, 232, 210);
// roads and paths
constexpr Colour kRoad = rgb(190, 160, 112);
// Ruts, worn light patches and kerb stones to go with kRoad.
constexpr Colour kRoadRut = rgb(150, 118, 78);
constexpr Colour kRoadLight = rgb(206, 180, 132);
constexpr Colour kKerb = rgb(172, 164, 146);
constexpr Colour kKerbDark = rgb(110, 100, 84);
// fields
constexpr Colour kSoil = rgb(128, 88, 52);
// Darker and lighter soil, with the colours of young and ripe crops.
constexpr Colour kSoilDark = rgb(98, 64, 38);
constexpr Colour kSoilLight = rgb(150, 108, 66);
constexpr Colour kSprout = rgb(104, 160, 58);
constexpr Colour kSproutDark = rgb(70, 120, 44);
constexpr Colour kWheatDark = rgb(184, 138, 58);
constexpr Colour kWheatLight = rgb(244, 214, 120);
// trees
constexpr Colour kLeaf = rgb(70, 118, 48);
// A lighter leaf, the needle-tree green and bark, to go with kLeaf.
constexpr Colour kLeafLight = rgb(110, 156, 62);
constexpr Colour kPine = rgb(46, 96, 52);
constexpr Colour kBark = rgb(110, 76, 48);
// building stuff
constexpr Colour kPlaster = rgb(232, 214, 178);
// The materials of the buildings: walls, timber, stone, roofs, windows, doors, awnings and brass.
constexpr Colour kPlasterWarm = rgb(226, 196, 150);
constexpr Colour kTimber = rgb(110, 70, 40);
constexpr Colour kPlank = rgb(168, 118, 70);
constexpr Colour kStone = rgb(196, 184, 160);
constexpr Colour kStoneDark = rgb(150, 138, 118);
constexpr Colour kRoofTile = rgb(184, 84, 52);
constexpr Colour kRoofTileDark = rgb(146, 62, 40);
constexpr Colour kThatch = rgb(200, 160, 88);
constexpr Colour kSlate = rgb(96, 104, 120);
constexpr Colour kCanvas = rgb(232, 220, 190);
constexpr Colour kWindow = rgb(58, 66, 84);
constexpr Colour kWindowLit = rgb(120, 150, 170);
constexpr Colour kDoor = rgb(100, 62, 36);
constexpr Colour kAwningRed = rgb(196, 60, 48);
constexpr Colour kAwningBlue = rgb(60, 98, 168);
constexpr Colour kAwningYellow = rgb(228, 188, 70);
constexpr Colour kBrass = rgb(214, 170, 70);
constexpr Colour kHealGreen = rgb(46, 150, 78);
// the views of access
constexpr Colour kOverlayBlue = rgb(64, 112, 200);
constexpr Colour kOverlayRed = rgb(200, 62, 50);
constexpr Colour kOverlayGrey = rgb(142, 140, 136);
// water
constexpr Colour kWater = rgb(64, 126, 168);
// Deeper and lighter water, with foam and sand for the shore.
constexpr Colour kWaterDeep = rgb(44, 96, 140);
constexpr Colour kWaterLight = rgb(120, 176, 204);
constexpr Colour kFoam = rgb(226, 236, 232);
constexpr Colour kSand = rgb(222, 200, 146);

}  // namespace pictures::palette
