#include "toolkit/canvas.h"

#include <cstdlib>

#include "toolkit/blit.h"
#include "toolkit/units.h"

namespace toolkit {

Canvas::Canvas(Picture& target, const Rect& clip)
    : target_(target), clip_(clip.intersect({0, 0, target.width(), target.height()})) {}

Canvas Canvas::within(const Rect& area) const { return Canvas(target_, clip_.intersect(area)); }

void Canvas::fill(const Rect& r, Pixel colour) {
    const Rect a = r.intersect(clip_);
    if (!a.empty()) target_.fillRect(a.x, a.y, a.w, a.h, colour);
}

void Canvas::outline(const Rect& r, Pixel colour) {
    fill({r.x, r.y, r.w, 1}, colour);
    fill({r.x, r.bottom() - 1, r.w, 1}, colour);
    fill({r.x, r.y, 1, r.h}, colour);
    fill({r.right() - 1, r.y, 1, r.h}, colour);
}

void Canvas::edge(const Rect& r, bool raised) {
    const Pixel outerLight = raised ? kButtonHighlight : kButtonShadow;
    const Pixel outerDark = raised ? kBlack : kButtonHighlight;
    const Pixel innerLight = raised ? kButtonFace : kBlack;
    const Pixel innerDark = raised ? kButtonShadow : kButtonFace;
    auto ring = [&](const Rect& b, Pixel light, Pixel dark) {
        fill({b.x, b.y, b.w, 1}, light);
        fill({b.x, b.y, 1, b.h}, light);
        fill({b.x, b.bottom() - 1, b.w, 1}, dark);
        fill({b.right() - 1, b.y, 1, b.h}, dark);
    };
    ring(r, outerLight, outerDark);
    ring({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, innerLight, innerDark);
}

void Canvas::picture(const Picture& src, int x, int y) {
    const Rect a = Rect{x, y, src.width(), src.height()}.intersect(clip_);
    if (a.empty()) return;
    bitBlt(target_, a.x, a.y, a.w, a.h, src, a.x - x, a.y - y, RasterOp::Copy);
}

void Canvas::line(int x1, int y1, int x2, int y2, int width, Pixel colour) {
    // Bresenham's walk, stamping a square pen of the line's width at every step.
    const int pen = std::max(width, 1);
    const int back = (pen - 1) / 2;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    while (true) {
        fill({x - back, y - back, pen, pen}, colour);
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::text(int x, int y, const Font& font, std::string_view s, Pixel colour) {
    drawText(target_, clip_, x, y, font, s, colour);
}

void Canvas::greyedText(int x, int y, const Font& font, std::string_view s) {
    drawText(target_, clip_, x + 1, y + 1, font, s, kButtonHighlight);
    drawText(target_, clip_, x, y, font, s, kGrayText);
}

void Canvas::textBox(const Rect& box, const Font& font, std::string_view s, Pixel colour, Alignment align,
                     bool centreVertically, bool greyed) {
    Canvas inside = within(box);
    if (inside.clip().empty() || s.empty()) return;
    const auto lines = wrapText(font, s, box.w);
    const int step = lineHeight(font);
    int y = box.y;
    if (centreVertically) y += (box.h - step * static_cast<int>(lines.size())) / 2;
    for (const auto& l : lines) {
        if (y >= box.bottom()) break;
        int x = box.x;
        if (align != Alignment::Left) {
            const int free = box.w - textWidth(font, l);
            x += align == Alignment::Center ? free / 2 : free;
        }
        if (greyed) inside.greyedText(x, y, font, l);
        else inside.text(x, y, font, l, colour);
        y += step;
    }
}

}  // namespace toolkit
