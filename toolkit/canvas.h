#pragma once
// Drawing onto the composed screen within a clip rectangle: the pieces the controls are drawn from.

#include <string_view>

#include "toolkit/design.h"
#include "toolkit/picture.h"
#include "toolkit/rect.h"
#include "toolkit/text.h"

namespace toolkit {

class Canvas {
public:
    Canvas(Picture& target, const Rect& clip);

    Picture& target() { return target_; }
    const Rect& clip() const { return clip_; }
    // The same target with the clip narrowed to `area`.
    Canvas within(const Rect& area) const;

    void fill(const Rect& r, Pixel colour);
    void outline(const Rect& r, Pixel colour);  // one pixel wide, inside r
    // A 3D edge two pixels wide inside r: raised (buttons) or sunken (boxes).
    void edge(const Rect& r, bool raised);
    void picture(const Picture& src, int x, int y);
    void line(int x1, int y1, int x2, int y2, int width, Pixel colour);
    void text(int x, int y, const Font& font, std::string_view s, Pixel colour);
    // Text greyed as a disabled control draws it: grey with a light shadow.
    void greyedText(int x, int y, const Font& font, std::string_view s);

    // Word-wrapped text in a box, lines aligned within it, from its top or centred vertically; clipped
    // to the box.
    void textBox(const Rect& box, const Font& font, std::string_view s, Pixel colour, Alignment align,
                 bool centreVertically, bool greyed);

private:
    Picture& target_;
    Rect clip_;
};

}  // namespace toolkit
