#pragma once
// The stuff the side panel and the demonstration banner are made of: pale parchment, a honey-coloured
// moulding of wood round it, and boards painted a faded blue under the labels that light up. Every texture
// is broad and faint, so text stays easy to read over it.

#include "colour.h"
#include "painting.h"

namespace pictures::panel {

const Colour kParchment = rgb(238, 224, 190);
const Colour kWood = rgb(186, 132, 76);
const Colour kPaint = rgb(112, 136, 170);

// The share of the light that falls on a surface whose normal leans (nx, ny) across the picture (x to the
// right, y down; a flat surface has 0, 0): from 0 in its own shade to 1 facing the light.
double lightOn(double nx, double ny);

Colour parchmentAt(int x, int y);
// Wood with its grain running along the rows (`alongRows`) or down the columns.
Colour woodAt(int x, int y, bool alongRows);

// Parchment over `box`, darkening a little toward its edges like an old sheet.
void parchment(Painting& p, Box box);
// A rounded moulding `width` pixels wide round the inside of `box`, with a dark line outside and inside it
// and mitred corners; it casts a soft shadow over the top and left of what it frames.
void moulding(Painting& p, Box box, int width);
// A painted board over `box`, its edges bevelled, outlined and casting a shadow down and to the right.
void paintedBoard(Painting& p, Box box);
// A small wooden lozenge, wider than tall, centred on (cx, cy).
void lozenge(Painting& p, double cx, double cy);
// A groove cut across the parchment from x0 to x1 at row y, with a small wooden lozenge at its middle.
void groove(Painting& p, int x0, int x1, int y);
// A shallow sunken panel over `box`: a dark edge above and at the left, a light one below and at the right.
void sunkenPanel(Painting& p, Box box);

}  // namespace pictures::panel
