#pragma once
// A finished picture: 0x00RRGGBB pixels and a hard outline (each pixel inside or outside).

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    bool inside(int x, int y) const { return inside_[index(x, y)] != 0; }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, std::uint32_t pixel) {
        pixels_[index(x, y)] = pixel;
        inside_[index(x, y)] = 1;
    }
    void clear(int x, int y) {
        pixels_[index(x, y)] = 0;
        inside_[index(x, y)] = 0;
    }

    // The w x h block at (x, y); pixels beyond this picture's edge are outside.
    Image crop(int x, int y, int w, int h) const;
    // Puts the inside pixels of `other` at (x, y), clipped to this picture.
    void paste(const Image& other, int x, int y);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::vector<std::uint8_t> inside_;
};

// A picture with its outline as alpha (0 outside, 255 inside; outside pixels are stored as zero).
bool writeOutlinedPng(const Image& image, const std::string& path);
// An opaque picture; outside pixels are written pure black.
bool writeOpaquePng(const Image& image, const std::string& path);

}  // namespace pictures
