#include "walkers.h"

#include <array>
#include <string>

#include "cells.h"
#include "ground.h"
#include "palette.h"

namespace pictures {

using namespace palette;

namespace {

// Where a walker is drawn, from the corner of its cell's 64 x 64 box: along Y at (20, 38), along X at (24, 34).
constexpr int kAlongYLeft = 20, kAlongYTop = 38;
constexpr int kAlongXLeft = 24, kAlongXTop = 34;
// The figure keeps clear of the frame's sides by the distance a walker moves in one tick.
constexpr int kSideMargin = 2, kEndMargin = 1;
constexpr int kFigureWidth = kWalkerWidth - 2 * kSideMargin;   // 8
constexpr int kFigureHeight = kWalkerHeight - 2 * kEndMargin;  // 15

using Sprite = std::array<std::string, kFigureHeight>;

// The villager facing the viewer and turned to the left, and seen from behind turned to the right. Letters:
// h hair, s skin, e eye, t tunic, d tunic in shade, b belt, l legs, f shoes; dots are road. The outline is
// added around the figure afterwards.
Sprite body(bool facingViewer) {
    Sprite s;
    s[0] = "........";
    s[1] = "...hh...";
    s[2] = facingViewer ? "..ehhh.." : "..hhhh..";
    s[3] = facingViewer ? "..sshh.." : "..hhhs..";
    s[4] = "...ss...";
    s[5] = "..tttd..";
    s[6] = ".stttds.";
    s[7] = ".stttds.";
    s[8] = "..bbbb..";
    s[9] = "..tttd..";
    for (int r = 10; r < kFigureHeight; ++r) s[r] = "........";
    return s;
}

void legs(Sprite& s, Stride stride) {
    switch (stride) {
        case Stride::Passing:
            s[10] = "..llll..";
            s[11] = "..llll..";
            s[12] = "..l..l..";
            s[13] = "..f..f..";
            break;
        case Stride::LeftForward:
            s[10] = "..llll..";
            s[11] = ".ll..l..";
            s[12] = ".l...l..";
            s[13] = ".f...f..";
            s[7] = ".sttt.s.";  // the arms swing against the legs
            break;
        case Stride::RightForward:
            s[10] = "..llll..";
            s[11] = "..l..ll.";
            s[12] = "..l...l.";
            s[13] = "..f...f.";
            s[7] = ".s.tdds.";
            break;
    }
}

Colour colourOf(char c) {
    switch (c) {
        case 'h': return rgb(104, 66, 36);
        case 's': return rgb(236, 186, 140);
        case 'e': return rgb(60, 40, 30);
        case 't': return rgb(184, 62, 44);
        case 'd': return rgb(136, 42, 32);
        case 'b': return rgb(226, 186, 90);
        case 'l': return rgb(78, 74, 100);
        case 'f': return rgb(62, 42, 30);
        default: return rgb(0, 0, 0);
    }
}

const Colour kInk = rgb(40, 26, 20);

Image roadUnder(bool alongX, int left, int top) {
    // Three cells of straight road, the walker's cell in the middle, so the rectangle may reach into the
    // cells before and after it.
    Scene scene;
    const int cellsX = alongX ? 3 : 1, cellsY = alongX ? 1 : 3;
    groundArea(scene, {0, 0, double(cellsX), double(cellsY)}, straightRoadGround(alongX));
    const Composite c = renderComposite(scene, cellsX, cellsY);
    const int boxLeft = 32 * (cellsY - 1 + (alongX ? 1 : 0) - (alongX ? 0 : 1));
    const int boxTop = 16;
    return c.image.crop(boxLeft + left, boxTop + top, kWalkerWidth, kWalkerHeight);
}

}  // namespace

Image roadPatch(bool alongX) {
    return alongX ? roadUnder(true, kAlongXLeft, kAlongXTop) : roadUnder(false, kAlongYLeft, kAlongYTop);
}

Image walkerFrame(Heading heading, Stride stride) {
    const bool alongX = heading == Heading::AlongXFront || heading == Heading::AlongXBack;
    const bool facingViewer = heading == Heading::AlongYFront || heading == Heading::AlongXFront;
    // The drawn figure faces left (front) or right (back); the other two headings are its mirror images.
    const bool mirrored = heading == Heading::AlongXFront || heading == Heading::AlongXBack;
    Sprite s = body(facingViewer);
    legs(s, stride);
    auto at = [&](int x, int y) -> char {
        if (x < 0 || y < 0 || x >= kFigureWidth || y >= kFigureHeight) return '.';
        return s[y][mirrored ? kFigureWidth - 1 - x : x];
    };
    Image frame = roadPatch(alongX);
    for (int y = 0; y < kFigureHeight; ++y) {
        for (int x = 0; x < kFigureWidth; ++x) {
            const char c = at(x, y);
            Colour col;
            if (c != '.') {
                col = colourOf(c);
                if (mirrored && c == 'd') col = colourOf('t');  // the light still comes from the upper left
                if (mirrored && c == 't' && at(x - 1, y) != '.' && at(x + 1, y) == '.') col = colourOf('d');
            } else if (at(x - 1, y) != '.' || at(x + 1, y) != '.' || at(x, y - 1) != '.' || at(x, y + 1) != '.') {
                col = kInk;
            } else {
                continue;
            }
            frame.set(x + kSideMargin, y + kEndMargin, packed(col));
        }
    }
    return frame;
}

}  // namespace pictures
