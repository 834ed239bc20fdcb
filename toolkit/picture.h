#pragma once
// A picture is a 32-bit canvas of 0x00RRGGBB pixels. Every board picture, panel and the composed frame
// is one of these; the block transfers in blit.h are exact bitwise operations on them.

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

using Pixel = std::uint32_t;  // 0x00RRGGBB

constexpr Pixel rgb(int r, int g, int b) {
    return (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
           static_cast<Pixel>(b & 0xFF);
}
constexpr Pixel kBlack = 0x000000;
constexpr Pixel kWhite = 0xFFFFFF;

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Pixel fill = kBlack);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Pixel p) { pixels_[index(x, y)] = p; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    void fill(Pixel p);
    void fillRect(int x, int y, int w, int h, Pixel p);  // clipped to the picture
    // Changes the size; the overlapping area keeps its pixels, new area takes `fill`.
    void resize(int width, int height, Pixel fill);

    // Number of block transfers made into this picture so far (for tests and the drawing counters).
    std::uint64_t transfersIn() const { return transfersIn_; }
    void countTransferIn() { ++transfersIn_; }

    bool operator==(const Picture& other) const {
        return width_ == other.width_ && height_ == other.height_ && pixels_ == other.pixels_;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    std::uint64_t transfersIn_ = 0;
};

}  // namespace toolkit
