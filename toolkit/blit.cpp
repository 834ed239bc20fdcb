#include "toolkit/blit.h"

#include <algorithm>

namespace toolkit {
namespace {

// The rectangle both pictures can take part in, after clipping to the source and the destination.
struct Span {
    int dx, dy, sx, sy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

Span clip(const Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy) {
    // Clip the left/top edges against both pictures, shifting the other side by the same amount.
    const int cutX = std::max({0, -dx, -sx});
    const int cutY = std::max({0, -dy, -sy});
    dx += cutX; sx += cutX; w -= cutX;
    dy += cutY; sy += cutY; h -= cutY;
    w = std::min({w, dst.width() - dx, src.width() - sx});
    h = std::min({h, dst.height() - dy, src.height() - sy});
    return {dx, dy, sx, sy, w, h};
}

template <typename Op>
void combineRows(Picture& dst, const Picture& src, const Span& s, Op op) {
    for (int y = 0; y < s.h; ++y) {
        Pixel* __restrict d = dst.row(s.dy + y) + s.dx;
        const Pixel* __restrict p = src.row(s.sy + y) + s.sx;
        for (int x = 0; x < s.w; ++x) d[x] = op(d[x], p[x]);
    }
}

void transfer(Picture& dst, const Picture& src, const Span& s, RasterOp op) {
    if (&dst == &src) {
        // A picture copied onto itself: go through a snapshot so overlapping blocks stay exact.
        const Picture copy = src;
        transfer(dst, copy, s, op);
        return;
    }
    switch (op) {
        case RasterOp::Copy: combineRows(dst, src, s, [](Pixel, Pixel p) { return p; }); break;
        case RasterOp::And: combineRows(dst, src, s, [](Pixel d, Pixel p) { return d & p; }); break;
        case RasterOp::Or: combineRows(dst, src, s, [](Pixel d, Pixel p) { return d | p; }); break;
    }
}

}  // namespace

void bitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
    dst.countTransferIn();
    const Span s = clip(dst, dx, dy, w, h, src, sx, sy);
    if (!s.empty()) transfer(dst, src, s, op);
}

void stretchBlt(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                int sh, RasterOp op) {
    if (dw == sw && dh == sh) {
        bitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    dst.countTransferIn();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    for (int y = std::max(0, -dy); y < dh && dy + y < dst.height(); ++y) {
        const int srcY = sy + static_cast<int>(static_cast<long long>(y) * sh / dh);
        if (srcY < 0 || srcY >= src.height()) continue;
        for (int x = std::max(0, -dx); x < dw && dx + x < dst.width(); ++x) {
            const int srcX = sx + static_cast<int>(static_cast<long long>(x) * sw / dw);
            if (srcX < 0 || srcX >= src.width()) continue;
            const Pixel p = src.at(srcX, srcY);
            Pixel& d = dst.row(dy + y)[dx + x];
            d = op == RasterOp::Copy ? p : op == RasterOp::And ? (d & p) : (d | p);
        }
    }
}

}  // namespace toolkit
