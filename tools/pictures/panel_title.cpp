#include <vector>

#include "noise.h"
#include "panel_parts.h"

namespace pictures::panel {

namespace {

const Colour kRibbon = rgb(186, 58, 42);
const Colour kGoldLight = rgb(255, 238, 156);
const Colour kGoldDeep = rgb(204, 142, 48);

constexpr double kCapHeight = 15;
constexpr int kLetterGap = 3;

// A capital letter with serifs, drawn in a box kCapHeight tall from its top left corner.
struct Letter {
    int width;
    void (*draw)(Shape& s, double x, double y);
};

void letterH(Shape& s, double x, double y) {
    s.rect(x + 1, y, x + 4, y + 15);
    s.rect(x + 10, y, x + 13, y + 15);
    s.rect(x + 4, y + 6, x + 10, y + 9);
    for (double top : {0.0, 13.0}) {
        s.rect(x, y + top, x + 5, y + top + 2);
        s.rect(x + 9, y + top, x + 14, y + top + 2);
    }
}
void letterA(Shape& s, double x, double y) {
    s.stroke(x + 2, y + 15, x + 6.6, y + 0.5, 2.2);
    s.stroke(x + 7.2, y + 0.5, x + 12, y + 15, 3.2);
    s.rect(x + 5, y, x + 9, y + 2);
    s.rect(x + 4, y + 9, x + 10, y + 11);
    s.rect(x, y + 13, x + 5, y + 15);
    s.rect(x + 9, y + 13, x + 14, y + 15);
}
void letterM(Shape& s, double x, double y) {
    s.rect(x + 1, y, x + 3, y + 15);
    s.rect(x + 13, y, x + 16, y + 15);
    s.stroke(x + 2.2, y + 0.5, x + 8.5, y + 13.5, 3.0);
    s.stroke(x + 8.5, y + 13.5, x + 14, y + 0.5, 2.0);
    s.rect(x, y, x + 3, y + 2);
    s.rect(x + 13, y, x + 17, y + 2);
    s.rect(x, y + 13, x + 4, y + 15);
    s.rect(x + 12, y + 13, x + 17, y + 15);
}
void letterL(Shape& s, double x, double y) {
    s.rect(x + 1, y, x + 4, y + 15);
    s.rect(x, y, x + 5, y + 2);
    s.rect(x, y + 13, x + 12, y + 15);
    s.rect(x + 10, y + 10, x + 12, y + 15);
}
void letterE(Shape& s, double x, double y) {
    s.rect(x + 1, y, x + 4, y + 15);
    s.rect(x, y, x + 11, y + 2);
    s.rect(x + 9, y, x + 11, y + 4);
    s.rect(x + 4, y + 6, x + 9, y + 9);
    s.rect(x, y + 13, x + 12, y + 15);
    s.rect(x + 10, y + 10, x + 12, y + 15);
}
void letterT(Shape& s, double x, double y) {
    s.rect(x, y, x + 13, y + 2);
    s.rect(x, y, x + 2, y + 4);
    s.rect(x + 11, y, x + 13, y + 4);
    s.rect(x + 5, y, x + 8, y + 15);
    s.rect(x + 3, y + 13, x + 10, y + 15);
}

const std::vector<Letter> kName{{14, letterH}, {14, letterA}, {17, letterM}, {12, letterL}, {12, letterE}, {13, letterT}};

int nameWidth() {
    int w = -kLetterGap;
    for (const Letter& l : kName) w += l.width + kLetterGap;
    return w;
}

// The ribbon: a band across the middle and, at each end, a tail that folds back behind it with a notch cut
// in its end. Places are in pixels from the title's top left corner.
constexpr double kBandInset = 12, kBandTop = 3, kBandBottom = 23;
constexpr double kFoldWidth = 4, kTailTop = 8, kTailBottom = 27, kNotch = 6;

struct Ribbon {
    Shape band, tails, folds;
};

// One end's tail and fold: `edge` is the title's left or right side, `inward` 1 at the left and -1 at the
// right.
void ribbonEnd(Ribbon& r, double edge, double top, double inward) {
    const double outer = edge + inward, bandEnd = edge + inward * kBandInset;
    const double tailEnd = bandEnd + inward * kFoldWidth;
    r.tails.polygon({{outer, top + kTailTop}, {tailEnd, top + kTailTop}, {tailEnd, top + kTailBottom},
                     {outer, top + kTailBottom}, {outer + inward * kNotch, top + (kTailTop + kTailBottom) / 2}});
    r.folds.polygon({{bandEnd, top + kBandBottom}, {tailEnd, top + kBandBottom}, {tailEnd, top + kTailBottom}});
}

void paintRibbon(Painting& p, Box place) {
    Ribbon r{Shape(p.width(), p.height()), Shape(p.width(), p.height()), Shape(p.width(), p.height())};
    r.band.rect(place.x + kBandInset, place.y + kBandTop, place.right() - kBandInset, place.y + kBandBottom);
    ribbonEnd(r, place.x, place.y, 1);
    ribbonEnd(r, place.right(), place.y, -1);
    Shape whole = r.band;
    whole.add(r.tails);
    whole.add(r.folds);
    castShadow(p, outlined(whole), 0.78);
    paintOutlined(p, whole, [&](int x, int y) {
        const double cloth = 0.94 + 0.08 * periodicNoise(x / 9.0, y / 3.0, 128, 431);
        if (r.folds.has(x, y)) return kRibbon * 0.45;
        if (r.band.has(x, y)) {
            const double down = (y + 0.5 - place.y - kBandTop) / (kBandBottom - kBandTop);  // 0 at its top
            return kRibbon * cloth * (1.12 - 0.3 * down);
        }
        return kRibbon * cloth * 0.7;  // the tails lie behind, in the band's shade
    });
}

// Gold capitals, lit along their upper and left edges and shaded along the others, casting a shadow.
void paintName(Painting& p, Box place) {
    Shape letters(p.width(), p.height());
    const double top = place.y + 5;
    double x = place.x + (place.w - nameWidth()) / 2;
    for (const Letter& l : kName) {
        l.draw(letters, x, top);
        x += l.width + kLetterGap;
    }
    castShadow(p, outlined(letters), 0.55);
    paintOutlined(p, letters, [&](int px, int py) {
        Colour c = mix(kGoldLight, kGoldDeep, (py + 0.5 - top) / kCapHeight);
        if (!letters.has(px - 1, py) || !letters.has(px, py - 1)) c = c * 1.15;
        else if (!letters.has(px + 1, py) || !letters.has(px, py + 1)) c = c * 0.8;
        return c;
    });
}

}  // namespace

void paintTitle(Painting& p, Box place) {
    paintRibbon(p, place);
    paintName(p, place);
}

}  // namespace pictures::panel
