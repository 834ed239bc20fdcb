#pragma once
// Drawing onto the composed screen within a clip rectangle: the pieces the controls are drawn from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/design.h"
#include "toolkit/picture.h"
#include "toolkit/rect.h"
#include "toolkit/text.h"

namespace toolkit {

// Parts of the screen that opaque controls drawn later paint over completely, with the parts that covered
// the drawing already (`outer`). Fills and pictures leave them out: what they would put there would be
// painted over anyway.
struct Covers {
    std::vector<Rect> rects;
    const Covers* outer = nullptr;
};

// How Canvas::textBox draws a text: its font, the size of its box, its colour, alignment and greying.
struct TextStyle {
    Font font;
    int width = 0, height = 0;
    Pixel colour = 0;
    Alignment align = Alignment::Left;
    bool centreVertically = false, greyed = false;
    bool operator==(const TextStyle&) const = default;
};

// What Canvas::textBox laid out for one control, kept while its text and style stay the same; and the
// pixels it last blended the text over with what blending made of them, so that the same pixels under
// the same text at the same place are not blended again.
class TextBoxCache {
private:
    friend class Canvas;
    // Lays the text out anew unless it and its style are the ones laid out last.
    void keep(std::string_view text, const TextStyle& style);
    // Puts the text with its box's top-left at (x, y), clipped to `clip`.
    void draw(Picture& target, const Rect& clip, int x, int y);

    std::string text_;
    std::optional<TextStyle> style_;
    RenderedText laidOut_;
    Rect blendedArea_;  // on the target; empty when nothing was blended since the text was laid out
    Rect blendedText_;  // where the whole text lay then: under a clip the area can stay while the text moves
    std::vector<Pixel> under_, over_;
};

class Canvas {
public:
    Canvas(Picture& target, const Rect& clip);

    Picture& target() { return target_; }
    const Rect& clip() const { return clip_; }
    const Covers* covers() const { return covers_; }
    // The same target with the clip narrowed to `area`.
    Canvas within(const Rect& area) const;
    // The same target and clip, with `covers` (whose `outer` must be this canvas's covers) left out of
    // fills and pictures. The covers must outlive the canvas.
    Canvas coveredBy(const Covers& covers) const;

    void fill(const Rect& r, Pixel colour);
    void outline(const Rect& r, Pixel colour);  // one pixel wide, inside r
    // A 3D edge two pixels wide inside r: raised (buttons) or sunken (boxes).
    void edge(const Rect& r, bool raised);
    // The etched border of a frame inside `box`, its top through the middle of a line of `font`, with the
    // place of `caption`, whose text starts at `captionX`, cleared to `back`.
    void etchedBorder(const Rect& box, const Font& font, std::string_view caption, int captionX, Pixel back);
    void picture(const Picture& src, int x, int y);
    void line(int x1, int y1, int x2, int y2, int width, Pixel colour);
    void text(int x, int y, const Font& font, std::string_view s, Pixel colour);
    // Text greyed as a disabled control draws it: grey with a light shadow.
    void greyedText(int x, int y, const Font& font, std::string_view s);

    // Word-wrapped text in a box, lines aligned within it, from its top or centred vertically; clipped
    // to the box. With a cache the text is laid out only when it or the way it is drawn changed since the
    // cache last served.
    void textBox(const Rect& box, const Font& font, std::string_view s, Pixel colour, Alignment align,
                 bool centreVertically, bool greyed, TextBoxCache* cache = nullptr);

private:
    // Calls paint(part) for the parts of `r` that no cover takes.
    template <typename Paint>
    void forUncovered(const Rect& r, const Paint& paint) const;

    Picture& target_;
    Rect clip_;
    const Covers* covers_ = nullptr;
};

}  // namespace toolkit
