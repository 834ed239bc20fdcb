/*
 * Paints into a Painting, a row-major grid of Colour values, and builds a Shape as a grid of on or
 * off cells by testing each pixel centre against a rectangle, stroke, ellipse or polygon, or from
 * sprite letters. The free functions combine the two: the outline is the set of outside pixels
 * touching a shape on a side, and the shadow is the outlined shape moved one pixel down and right,
 * darkened before the paint goes on.
 */
#include "painting.h"

#include <algorithm>

namespace pictures {

Painting::Painting(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

void Painting::fill(Box box, const std::function<Colour(int, int)>& paint) {
    // Both ranges are clipped to the painting, so a box reaching past its edges paints only the
    // part inside.
    for (int y = std::max(0, box.y); y < std::min(height_, box.bottom()); ++y)
        for (int x = std::max(0, box.x); x < std::min(width_, box.right()); ++x) pixels_[index(x, y)] = paint(x, y);
}

void Painting::shade(Box box, const std::function<double(int, int)>& factor) {
    // Each pixel reads its own old colour just before it is overwritten, so the loop's order does
    // not matter.
    fill(box, [&](int x, int y) { return at(x, y) * factor(x, y); });
}

Painting Painting::crop(Box box) const {
    Painting out(box.w, box.h, Colour{});
    out.fill({0, 0, box.w, box.h}, [&](int x, int y) { return at(box.x + x, box.y + y); });
    return out;
}

Image Painting::finished() const {
    Image image(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) image.set(x, y, packed(at(x, y)));
    return image;
}

Shape::Shape(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, 0) {}

void Shape::add(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<std::size_t>(y) * width_ + x] = 1;
}

void Shape::add(const Shape& other) {
    for (int y = 0; y < other.height(); ++y)
        for (int x = 0; x < other.width(); ++x)
            if (other.has(x, y)) add(x, y);
}

template <typename Inside>
void Shape::addWhere(Inside inside) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (inside(x + 0.5, y + 0.5)) add(x, y);
}

void Shape::rect(double x0, double y0, double x1, double y1) {
    // The test is half-open on both axes: rect(1, 1, 18, 3) takes columns 1 to 17 and rows 1 and
    // 2.
    addWhere([&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
}

void Shape::stroke(double ax, double ay, double bx, double by, double width) {
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    addWhere([&](double x, double y) {
        // This is where the point's projection falls between a and b, 0 at a and 1 at b; rejecting
        // anything outside that range gives the square ends.
        const double along = ((x - ax) * dx + (y - ay) * dy) / lengthSquared;
        if (along < 0 || along > 1) return false;
        const double across = (x - ax) * dy - (y - ay) * dx;  // the distance times the length
        // Squared values are compared with (width / 2)^2 times the squared length, so no square
        // root is needed.
        return across * across <= width * width / 4 * lengthSquared;
    });
}

void Shape::ellipse(double cx, double cy, double rx, double ry) {
    addWhere([&](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
    });
}

void Shape::polygon(const std::vector<Point>& corners) {
    addWhere([&](double x, double y) {
        bool inside = false;  // even-odd: a ray to the right crosses the outline an odd number of times
        for (std::size_t a = 0, b = corners.size() - 1; a < corners.size(); b = a++) {
            const Point& p = corners[a];
            const Point& q = corners[b];
            // Because of the straddle test the edge's two ends have different y, so the division
            // never meets a zero.
            if ((p.y <= y) != (q.y <= y) && x < p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y)) inside = !inside;
        }
        return inside;
    });
}

void Shape::sprite(const std::vector<std::string>& rows, int left, int top) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] != '.') add(left + c, top + r);
}

Shape Shape::moved(int dx, int dy) const {
    Shape out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (has(x, y)) out.add(x + dx, y + dy);
    return out;
}

// Only the four side neighbours count, so a pixel that touches the shape only at a corner gets no
// outline.
Shape outlineOf(const Shape& shape) {
    Shape line(shape.width(), shape.height());
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x)
            if (!shape.has(x, y) &&
                (shape.has(x - 1, y) || shape.has(x + 1, y) || shape.has(x, y - 1) || shape.has(x, y + 1)))
                line.add(x, y);
    return line;
}

Shape outlined(const Shape& shape) {
    Shape whole = outlineOf(shape);
    whole.add(shape);
    return whole;
}

void castShadow(Painting& p, const Shape& shape, double keeps) {
    // The moved copy minus the shape itself: only pixels the shape leaves uncovered get darker.
    const Shape fallen = shape.moved(1, 1);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (fallen.has(x, y) && !shape.has(x, y)) p.set(x, y, p.at(x, y) * keeps);
}

void paintOutlined(Painting& p, const Shape& shape, const std::function<Colour(int, int)>& paint, Colour ink) {
    const Shape line = outlineOf(shape);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            if (shape.has(x, y)) p.set(x, y, paint(x, y));
            else if (line.has(x, y)) p.set(x, y, ink);
        }
    }
}

void paintSprite(Painting& p, const std::vector<std::string>& rows, int left, int top,
                 const std::function<Colour(char)>& colourOf) {
    Shape shape(p.width(), p.height());
    shape.sprite(rows, left, top);
    constexpr double kShadowKeeps = 0.8;
    // The shadow comes from the shape together with its outline, so it falls beyond the dark line;
    // paintOutlined then covers the shape and its outline.
    castShadow(p, outlined(shape), kShadowKeeps);
    // Every shape pixel came from a sprite letter, so y - top and x - left index back into rows.
    paintOutlined(p, shape, [&](int x, int y) { return colourOf(rows[y - top][x - left]); });
}

}  // namespace pictures
