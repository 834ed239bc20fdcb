#include <cmath>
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

// Draws in letter units, kCapHeight to a capital, from a letter's top left corner at (x, y), `scale`
// pixels to a unit.
struct Pen {
    Shape& shape;
    double x, y, scale;
    void rect(double x0, double y0, double x1, double y1) const {
        shape.rect(x + scale * x0, y + scale * y0, x + scale * x1, y + scale * y1);
    }
    void stroke(double ax, double ay, double bx, double by, double width) const {
        shape.stroke(x + scale * ax, y + scale * ay, x + scale * bx, y + scale * by, scale * width);
    }
};

// A capital letter with serifs, its width in letter units.
struct Letter {
    int width;
    void (*draw)(const Pen& s);
};

void letterH(const Pen& s) {
    s.rect(1, 0, 4, 15);
    s.rect(10, 0, 13, 15);
    s.rect(4, 6, 10, 9);
    for (double top : {0.0, 13.0}) {
        s.rect(0, top, 5, top + 2);
        s.rect(9, top, 14, top + 2);
    }
}
void letterA(const Pen& s) {
    s.stroke(2, 15, 6.6, 0.5, 2.2);
    s.stroke(7.2, 0.5, 12, 15, 3.2);
    s.rect(5, 0, 9, 2);
    s.rect(4, 9, 10, 11);
    s.rect(0, 13, 5, 15);
    s.rect(9, 13, 14, 15);
}
void letterM(const Pen& s) {
    s.rect(1, 0, 3, 15);
    s.rect(13, 0, 16, 15);
    s.stroke(2.2, 0.5, 8.5, 13.5, 3.0);
    s.stroke(8.5, 13.5, 14, 0.5, 2.0);
    s.rect(0, 0, 3, 2);
    s.rect(13, 0, 17, 2);
    s.rect(0, 13, 4, 15);
    s.rect(12, 13, 17, 15);
}
void letterL(const Pen& s) {
    s.rect(1, 0, 4, 15);
    s.rect(0, 0, 5, 2);
    s.rect(0, 13, 12, 15);
    s.rect(10, 10, 12, 15);
}
void letterE(const Pen& s) {
    s.rect(1, 0, 4, 15);
    s.rect(0, 0, 11, 2);
    s.rect(9, 0, 11, 4);
    s.rect(4, 6, 9, 9);
    s.rect(0, 13, 12, 15);
    s.rect(10, 10, 12, 15);
}
void letterT(const Pen& s) {
    s.rect(0, 0, 13, 2);
    s.rect(0, 0, 2, 4);
    s.rect(11, 0, 13, 4);
    s.rect(5, 0, 8, 15);
    s.rect(3, 13, 10, 15);
}

const std::vector<Letter> kName{{14, letterH}, {14, letterA}, {17, letterM}, {12, letterL}, {12, letterE}, {13, letterT}};

int nameWidth() {
    int w = -kLetterGap;
    for (const Letter& l : kName) w += l.width + kLetterGap;
    return w;
}

// The ribbon: a band across the middle and, at each end, a tail that folds back behind it with a notch cut
// in its end. Places are in pixels from the title's top left corner at scale 1.
constexpr double kBandInset = 12, kBandTop = 3, kBandBottom = 23;
constexpr double kFoldWidth = 4, kTailTop = 8, kTailBottom = 27, kNotch = 6;

struct Ribbon {
    Shape band, tails, folds;
};

// One end's tail and fold: `edge` is the title's left or right side, `inward` 1 at the left and -1 at the
// right.
void ribbonEnd(Ribbon& r, double edge, double top, double inward, double scale) {
    const double outer = edge + inward, bandEnd = edge + inward * scale * kBandInset;
    const double tailEnd = bandEnd + inward * scale * kFoldWidth;
    const double tailTop = top + scale * kTailTop, tailBottom = top + scale * kTailBottom;
    const double bandBottom = top + scale * kBandBottom;
    r.tails.polygon({{outer, tailTop}, {tailEnd, tailTop}, {tailEnd, tailBottom}, {outer, tailBottom},
                     {outer + inward * scale * kNotch, top + scale * ((kTailTop + kTailBottom) / 2)}});
    r.folds.polygon({{bandEnd, bandBottom}, {tailEnd, bandBottom}, {tailEnd, tailBottom}});
}

void paintRibbon(Painting& p, Box place, double scale) {
    Ribbon r{Shape(p.width(), p.height()), Shape(p.width(), p.height()), Shape(p.width(), p.height())};
    const double bandTop = place.y + scale * kBandTop, bandBottom = place.y + scale * kBandBottom;
    r.band.rect(place.x + scale * kBandInset, bandTop, place.right() - scale * kBandInset, bandBottom);
    ribbonEnd(r, place.x, place.y, 1, scale);
    ribbonEnd(r, place.right(), place.y, -1, scale);
    Shape whole = r.band;
    whole.add(r.tails);
    whole.add(r.folds);
    castShadow(p, outlined(whole), 0.78);
    paintOutlined(p, whole, [&](int x, int y) {
        const double cloth = 0.94 + 0.08 * periodicNoise(x / 9.0, y / 3.0, 128, 431);
        if (r.folds.has(x, y)) return kRibbon * 0.45;
        if (r.band.has(x, y)) {
            const double down = (y + 0.5 - bandTop) / (bandBottom - bandTop);  // 0 at its top
            return kRibbon * cloth * (1.12 - 0.3 * down);
        }
        return kRibbon * cloth * 0.7;  // the tails lie behind, in the band's shade
    });
}

// Gold capitals, lit along their upper and left edges and shaded along the others, casting a shadow.
void paintName(Painting& p, Box place, double scale) {
    constexpr double kNameTop = 5;
    Shape letters(p.width(), p.height());
    const double top = place.y + scale * kNameTop;
    double x = place.x + std::floor((place.w - scale * nameWidth()) / 2);
    for (const Letter& l : kName) {
        l.draw({letters, x, top, scale});
        x += scale * (l.width + kLetterGap);
    }
    castShadow(p, outlined(letters), 0.55);
    paintOutlined(p, letters, [&](int px, int py) {
        Colour c = mix(kGoldLight, kGoldDeep, (py + 0.5 - top) / (scale * kCapHeight));
        if (!letters.has(px - 1, py) || !letters.has(px, py - 1)) c = c * 1.15;
        else if (!letters.has(px + 1, py) || !letters.has(px, py + 1)) c = c * 0.8;
        return c;
    });
}

}  // namespace

void paintTitle(Painting& p, Box place, double scale) {
    paintRibbon(p, place, scale);
    paintName(p, place, scale);
}

}  // namespace pictures::panel
