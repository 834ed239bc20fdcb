#include "toolkit/picture.h"

#include <algorithm>

namespace toolkit {

Picture::Picture(int width, int height, Pixel fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Picture::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Picture::fillRect(int x, int y, int w, int h, Pixel p) {
    // The far edges are summed in 64 bits, where no position and size can overflow, and each edge is held
    // inside the picture before it is narrowed again.
    const int x0 = std::clamp(x, 0, width_);
    const int y0 = std::clamp(y, 0, height_);
    const int x1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{x} + w, x0, width_));
    const int y1 = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{y} + h, y0, height_));
    for (int yy = y0; yy < y1; ++yy) std::fill(row(yy) + x0, row(yy) + x1, p);
}

void Picture::resize(int width, int height, Pixel fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<Pixel> next(static_cast<std::size_t>(width) * height, fill);
    const int keepW = std::min(width, width_);
    const int keepH = std::min(height, height_);
    for (int y = 0; y < keepH; ++y)
        std::copy(row(y), row(y) + keepW, next.data() + static_cast<std::size_t>(y) * width);
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
}

}  // namespace toolkit
