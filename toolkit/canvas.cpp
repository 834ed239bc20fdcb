/*
 * Draws the pieces controls are made of onto a target picture, each clipped to the canvas's clip
 * rectangle. Fills and pictures go through forUncovered, which cuts each rectangle around the
 * chain of covers so nothing is painted where a later opaque control paints anyway; outlines,
 * edges, etched borders and lines are built from fills and share this. Text is drawn with the clip
 * alone. Word-wrapped boxes are laid out by layOut and can be kept in a TextBoxCache, which also
 * remembers the pixels it last blended so that an unchanged redraw only copies them back.
 */
#include "toolkit/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/blit.h"
#include "toolkit/units.h"

namespace toolkit {

// The clip is cut to the target's bounds here, so every rectangle later clipped to it lies inside
// the picture.
Canvas::Canvas(Picture& target, const Rect& clip)
    : target_(target), clip_(clip.intersect({0, 0, target.width(), target.height()})) {}

Canvas Canvas::within(const Rect& area) const {
    // The narrower canvas keeps the covers, so parts promised to later controls stay left out
    // inside it.
    Canvas inner(target_, clip_.intersect(area));
    inner.covers_ = covers_;
    return inner;
}

Canvas Canvas::coveredBy(const Covers& covers) const {
    Canvas covered = *this;
    covered.covers_ = &covers;
    return covered;
}

namespace {

// Calls paint(part) for the parts of `r` outside the covers from rects[first] of `list` on, cutting `r`
// around the first cover it meets into the bands above and below it and the pieces left and right of it.
template <typename Paint>
void paintOutside(const Rect& r, const Covers* list, std::size_t first, const Paint& paint) {
    // Within the first list the walk resumes at `first`, since the rects before it already missed
    // or lost the piece passed down; outer lists are searched from their start. Example: r
    // {0,0,10,10} meeting a cover {3,3,4,4} splits into top {0,0,10,3}, bottom {0,7,10,3}, left
    // {0,3,3,4} and right {7,3,3,4}: 84 pixels, the 100 less the 16 covered.
    for (; list; list = list->outer, first = 0) {
        for (std::size_t i = first; i < list->rects.size(); ++i) {
            const Rect hit = r.intersect(list->rects[i]);
            if (hit.empty()) continue;
            const Rect parts[] = {
                {r.x, r.y, r.w, hit.y - r.y},
                {r.x, hit.bottom(), r.w, r.bottom() - hit.bottom()},
                {r.x, hit.y, hit.x - r.x, hit.h},
                {hit.right(), hit.y, r.right() - hit.right(), hit.h},
            };
            // The four parts do not overlap and leave out the hit, so no pixel is painted twice.
            for (const Rect& part : parts)
                if (!part.empty()) paintOutside(part, list, i + 1, paint);
            // The loop must not go on with the whole of r once it has been cut.
            return;
        }
    }
    paint(r);
}

}  // namespace

template <typename Paint>
void Canvas::forUncovered(const Rect& r, const Paint& paint) const {
    const Rect a = r.intersect(clip_);
    if (!a.empty()) paintOutside(a, covers_, 0, paint);
}

void Canvas::fill(const Rect& r, Pixel colour) {
    forUncovered(r, [&](const Rect& a) { target_.fillRect(a.x, a.y, a.w, a.h, colour); });
}

void Canvas::outline(const Rect& r, Pixel colour) {
    fill({r.x, r.y, r.w, 1}, colour);
    fill({r.x, r.bottom() - 1, r.w, 1}, colour);
    fill({r.x, r.y, 1, r.h}, colour);
    fill({r.right() - 1, r.y, 1, r.h}, colour);
}

void Canvas::etchedBorder(const Rect& box, const Font& font, std::string_view caption, int captionX, Pixel back) {
    constexpr int kCaptionGap = 2;  // free space on each side of the caption over the border
    // Example: box {0,0,100,50} with a line height of 16 puts the top line at y 8 and the border
    // at {0,8,100,42}.
    const int lineY = box.y + lineHeight(font) / 2;
    const Rect border{box.x, lineY, box.w, box.bottom() - lineY};
    // The shadow outline is one pixel narrower and shorter than the border and the highlight
    // repeats it one pixel right and down, ending on the box's last column and row; drawn second,
    // the highlight wins where they cross.
    outline({border.x, border.y, border.w - 1, border.h - 1}, kButtonShadow);
    outline({border.x + 1, border.y + 1, border.w - 1, border.h - 1}, kButtonHighlight);
    // The cleared band is a line high from the box's top, so it holds the border's top line at
    // lineY and blanks it where the caption goes, kCaptionGap wider on each side.
    if (!caption.empty())
        fill({captionX - kCaptionGap, box.y, textWidth(font, caption) + 2 * kCaptionGap, lineHeight(font)}, back);
}

void Canvas::edge(const Rect& r, bool raised) {
    const Pixel outerLight = raised ? kButtonHighlight : kButtonShadow;
    const Pixel outerDark = raised ? kBlack : kButtonHighlight;
    const Pixel innerLight = raised ? kButtonFace : kBlack;
    const Pixel innerDark = raised ? kButtonShadow : kButtonFace;
    // Light strips go first, so the top-right and bottom-left corner pixels take the dark colour.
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
    // Each uncovered part takes the source pixels at the same offset from (x, y); bitBlt clips
    // again to both pictures.
    forUncovered(Rect{x, y, src.width(), src.height()},
                 [&](const Rect& a) { bitBlt(target_, a.x, a.y, a.w, a.h, src, a.x - x, a.y - y, RasterOp::Copy); });
}

void Canvas::line(int x1, int y1, int x2, int y2, int width, Pixel colour) {
    // Bresenham's walk, stamping a square pen of the line's width at every step. The stamps of one row of
    // steps, which lie side by side, are filled as one rectangle.
    const int pen = std::max(width, 1);
    // Centres the pen on the line: a 3-pixel pen reaches 1 before and 1 after each point, a
    // 4-pixel pen 1 before and 2 after.
    const int back = (pen - 1) / 2;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1, y = y1;
    int rowStart = x;
    while (true) {
        const bool last = x == x2 && y == y2;
        const int e2 = 2 * err;
        // A row ends when the next step moves y, or at the last point; until then the x steps
        // collect in one row.
        const bool nextRow = last || e2 <= dx;
        if (nextRow) {
            const int left = std::min(rowStart, x);
            // Example: (0,0) to (4,1) at width 1 fills x 0..1 on row 0 when y is about to step,
            // then x 2..4 on row 1 at the last point.
            fill({left - back, y - back, std::abs(x - rowStart) + pen, pen}, colour);
        }
        if (last) break;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        // rowStart takes x after its own step, so after a diagonal step the next row starts at the
        // new column.
        if (nextRow) {
            err += dx;
            y += sy;
            rowStart = x;
        }
    }
}

void Canvas::text(int x, int y, const Font& font, std::string_view s, Pixel colour) {
    // drawText gets the clip but not the covers, so text is drawn even under a cover.
    drawText(target_, clip_, x, y, font, s, colour);
}

void Canvas::greyedText(int x, int y, const Font& font, std::string_view s) {
    // The light copy goes first, one pixel down and right, so the grey text lies over it.
    drawText(target_, clip_, x + 1, y + 1, font, s, kButtonHighlight);
    drawText(target_, clip_, x, y, font, s, kGrayText);
}

namespace {

// Lays out word-wrapped text in a box of the style's size whose top-left is the origin.
RenderedText layOut(std::string_view s, const TextStyle& style) {
    RenderedText out;
    const auto lines = wrapText(style.font, s, style.width);
    const int step = lineHeight(style.font);
    int y = 0;
    // Goes negative when the lines are taller than the box: 3 lines of 16 in a box 40 high start
    // at y -4, and the clip trims the overflow when drawn.
    if (style.centreVertically) y += (style.height - step * static_cast<int>(lines.size())) / 2;
    for (const auto& l : lines) {
        if (y >= style.height) break;
        int x = 0;
        if (style.align != Alignment::Left) {
            const int free = style.width - textWidth(style.font, l);
            // Center halves the free space; any other alignment but Left puts all of it before the
            // line.
            x += style.align == Alignment::Center ? free / 2 : free;
        }
        if (style.greyed) {
            out.addLine(x + 1, y + 1, style.font, l, kButtonHighlight);
            out.addLine(x, y, style.font, l, kGrayText);
        } else {
            out.addLine(x, y, style.font, l, style.colour);
        }
        y += step;
    }
    return out;
}

// The pixels of `area` of a picture, row after row.
void take(const Picture& p, const Rect& area, std::vector<Pixel>& pixels) {
    pixels.resize(static_cast<std::size_t>(area.w) * area.h);
    for (int y = 0; y < area.h; ++y)
        std::copy_n(p.row(area.y + y) + area.x, area.w, pixels.data() + static_cast<std::size_t>(y) * area.w);
}

bool holds(const Picture& p, const Rect& area, const std::vector<Pixel>& pixels) {
    for (int y = 0; y < area.h; ++y)
        if (!std::equal(p.row(area.y + y) + area.x, p.row(area.y + y) + area.right(),
                        pixels.data() + static_cast<std::size_t>(y) * area.w))
            return false;
    return true;
}

void put(Picture& p, const Rect& area, const std::vector<Pixel>& pixels) {
    for (int y = 0; y < area.h; ++y)
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * area.w, area.w, p.row(area.y + y) + area.x);
}

}  // namespace

void TextBoxCache::keep(std::string_view text, const TextStyle& style) {
    // style_ is empty before the first call, so that call always lays out.
    if (style_ == style && text_ == text) return;
    laidOut_ = layOut(text, style);
    text_ = text;
    style_ = style;
    // An empty area never matches a drawn one, so the next draw blends afresh with the new layout.
    blendedArea_ = {};
}

void TextBoxCache::draw(Picture& target, const Rect& clip, int x, int y) {
    const Rect placed = laidOut_.bounds().moved(x, y);
    const Rect area = placed.intersect(clip);
    if (area.empty()) return;
    // A repeat draw of the same text at the same place over the same pixels copies back what
    // blending made of them last time instead of drawing again.
    if (area == blendedArea_ && placed == blendedText_ && holds(target, area, under_)) {
        put(target, area, over_);
        return;
    }
    // Saving the pixels before and after drawing is what lets the next identical draw take the
    // shortcut.
    take(target, area, under_);
    laidOut_.draw(target, clip, x, y);
    take(target, area, over_);
    blendedArea_ = area;
    blendedText_ = placed;
}

void Canvas::textBox(const Rect& box, const Font& font, std::string_view s, Pixel colour, Alignment align,
                     bool centreVertically, bool greyed, TextBoxCache* cache) {
    const Rect inside = clip_.intersect(box);
    if (inside.empty() || s.empty()) return;
    const TextStyle style{font, box.w, box.h, colour, align, centreVertically, greyed};
    if (!cache) {
        // The box cut to the clip becomes the text's clip, so lines never spill out of the box.
        layOut(s, style).draw(target_, inside, box.x, box.y);
        return;
    }
    cache->keep(s, style);
    cache->draw(target_, inside, box.x, box.y);
}

}  // namespace toolkit
