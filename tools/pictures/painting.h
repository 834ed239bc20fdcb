#pragma once
// Flat painting, for the pictures of the side panel: a grid of unrounded colours, shapes with hard edges
// sampled at pixel centres, and the dark outline and small shadow that every painted thing gets. The light
// comes from the upper left, as on the board.

#include <functional>
#include <string>
#include <vector>

#include "colour.h"
#include "image.h"

namespace pictures {

// A block of pixels: columns x .. x + w - 1, rows y .. y + h - 1.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
    Box grown(int d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
};

class Painting {
public:
    Painting(int width, int height, Colour fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Colour at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Colour c) {
        if (contains(x, y)) pixels_[index(x, y)] = c;
    }
    // Every pixel of `box` (clipped to the painting) takes paint(x, y).
    void fill(Box box, const std::function<Colour(int, int)>& paint);
    // Every pixel of `box` (clipped to the painting) is multiplied by factor(x, y).
    void shade(Box box, const std::function<double(int, int)>& factor);

    Painting crop(Box box) const;
    // The finished picture, every pixel inside.
    Image finished() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

struct Point {
    double x = 0, y = 0;
};

// A set of pixels, built from shapes given in pixels with continuous coordinates: pixel (i, j) belongs to a
// shape when its centre (i + 0.5, j + 0.5) does.
class Shape {
public:
    Shape(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool has(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[static_cast<std::size_t>(y) * width_ + x];
    }
    void add(int x, int y);
    // Every pixel of `other` too.
    void add(const Shape& other);

    void rect(double x0, double y0, double x1, double y1);
    // A straight stroke of the given width from a to b, with square ends.
    void stroke(double ax, double ay, double bx, double by, double width);
    void ellipse(double cx, double cy, double rx, double ry);
    // A polygon, its corners in order either way round.
    void polygon(const std::vector<Point>& corners);
    // The pixels of a hand-drawn sprite whose letters are not '.', its first row at `top`.
    void sprite(const std::vector<std::string>& rows, int left, int top);
    // The same shape moved by (dx, dy).
    Shape moved(int dx, int dy) const;

private:
    template <typename Inside>
    void addWhere(Inside inside);

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> cells_;
};

const Colour kPaintInk = rgb(46, 28, 18);

// The dark line around a shape: the pixels outside it that touch it on a side.
Shape outlineOf(const Shape& shape);
// The shape with its outline.
Shape outlined(const Shape& shape);
// Darkens the pixels that `shape` would cover one step down and to the right and that it does not cover:
// its shadow on what lies under it, the light coming from the upper left.
void castShadow(Painting& p, const Shape& shape, double keeps);
// Paints `shape` with paint(x, y), then its outline in ink.
void paintOutlined(Painting& p, const Shape& shape, const std::function<Colour(int, int)>& paint,
                   Colour ink = kPaintInk);
// A hand-drawn sprite: each letter other than '.' takes colourOf(letter); an outline in ink and a small
// shadow go around it.
void paintSprite(Painting& p, const std::vector<std::string>& rows, int left, int top,
                 const std::function<Colour(char)>& colourOf);

}  // namespace pictures
