/*
 * Paints the two small ticks from letter sprites on the entry colour. Each letter is tinted from
 * one base colour, green for the done tick and paper for the open box.
 */
#include "menu_parts.h"

namespace pictures::menu {

namespace {

const Colour kTickGreen = rgb(58, 150, 64);
const Colour kBoxPaper = rgb(246, 238, 214);

// Letters: 'l' lit, 'g' in its own colour, 's' in shade.
Colour shaded(Colour c, char letter) {
    // Lit letters are 1.25 times brighter and shaded ones 0.8 as bright; any other letter keeps
    // the base colour.
    if (letter == 'l') return c * 1.25;
    if (letter == 's') return c * 0.8;
    return c;
}

}  // namespace

Painting doneTick() {
    Painting p(kDoneTickWidth, kDoneTickHeight, kEntryColour);
    // Both sprites are drawn at offset 1, 1 inside their pictures.
    paintSprite(p,
                {".........l",
                 "........lg",
                 ".......lg.",
                 "l.....lg..",
                 "gl...lg...",
                 ".gl.lg....",
                 "..ggg.....",
                 "...s......"},
                1, 1, [](char c) { return shaded(kTickGreen, c); });
    return p;
}

Painting openTick() {
    Painting p(kOpenTickSide, kOpenTickSide, kEntryColour);
    paintSprite(p,
                {"sssg",
                 "sggl",
                 "sggl",
                 "glll"},
                1, 1, [](char c) { return shaded(kBoxPaper, c); });
    return p;
}

}  // namespace pictures::menu
