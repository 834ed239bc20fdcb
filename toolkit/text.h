#pragma once
// Text on pictures. One renderer serves the game and the tests, so word wrap and the headless pictures
// are the same everywhere. "Comic Sans MS" is drawn with Comic Neue, "MS Sans Serif" and "Arial" (and any
// other name) with DejaVu Sans. Point sizes are taken at 96 dots per inch (9 pt = 12 px).

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/picture.h"
#include "toolkit/rect.h"

namespace toolkit {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool operator==(const Font&) const = default;
};

// Point size to the pixel size of the font's em, rounded to the nearest pixel.
constexpr int pointsToPixels(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

// Advance width of one line of text in pixels.
int textWidth(const Font& font, std::string_view text);
// Distance from one line's top to the next.
int lineHeight(const Font& font);

// Breaks text into lines no wider than `width` where possible: at spaces, at line breaks (CR LF, LF),
// and inside a word only when the word alone is wider than the box.
std::vector<std::string> wrapText(const Font& font, std::string_view text, int width);

// Draws one line with its box's top-left at (x, y), blending `colour` by coverage, clipped to `clip`.
void drawText(Picture& target, const Rect& clip, int x, int y, const Font& font, std::string_view text,
              Pixel colour);

// Lines of text laid out once: the glyphs they are drawn with, each at its place relative to an origin and
// with its line's colour, in drawing order. Drawing them gives exactly what drawText gives for the same
// lines, without measuring, kerning or looking up a glyph again.
class RenderedText {
public:
    // Adds one line as drawText draws it with its box's top-left at (x, y) from the origin.
    void addLine(int x, int y, const Font& font, std::string_view text, Pixel colour);
    // Blends the glyphs onto `target` with the origin at (originX, originY), clipped to `clip`.
    void draw(Picture& target, const Rect& clip, int originX, int originY) const;
    // The smallest rectangle that holds every glyph, relative to the origin.
    const Rect& bounds() const { return bounds_; }

private:
    // A glyph's coverage (0..255, `width` bytes a row) belongs to the glyph store, which keeps every glyph
    // it rendered for the rest of the run.
    struct PlacedGlyph {
        const unsigned char* coverage;
        int width, height;
        int x, y;  // its coverage's top-left
        Pixel colour;
    };
    std::vector<PlacedGlyph> glyphs_;
    Rect bounds_;
};

}  // namespace toolkit
