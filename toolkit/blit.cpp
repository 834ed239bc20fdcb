#include "toolkit/blit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

// Positions and sizes are clipped in 64 bits, where no sum or difference of two ints can overflow; what is
// left inside both pictures fits an int again.
using Wide = std::int64_t;

// The rectangle both pictures can take part in, after clipping to the source and the destination.
struct Span {
    int dx, dy, sx, sy, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

// One axis of a transfer: `length` pixels from `to` in a destination `toLimit` wide, from `from` in a source
// `fromLimit` wide. Returns the clipped length and moves both starts inside their pictures.
Wide clipAxis(Wide& to, Wide toLimit, Wide& from, Wide fromLimit, Wide length) {
    // Clip the near edge against both pictures, shifting the other side by the same amount.
    const Wide cut = std::max({Wide{0}, -to, -from});
    to += cut;
    from += cut;
    return std::min({length - cut, toLimit - to, fromLimit - from});
}

Span clip(const Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy) {
    Wide toX = dx, toY = dy, fromX = sx, fromY = sy;
    const Wide width = clipAxis(toX, dst.width(), fromX, src.width(), w);
    const Wide height = clipAxis(toY, dst.height(), fromY, src.height(), h);
    if (width <= 0 || height <= 0) return {};
    return {static_cast<int>(toX),   static_cast<int>(toY),   static_cast<int>(fromX),
            static_cast<int>(fromY), static_cast<int>(width), static_cast<int>(height)};
}

// The block loops: h rows of w pixels, each row `dStride` (`sStride`) pixels after the one before, found
// by its index so no pointer ever steps past the last row. The counts and pointers arrive as plain values
// that no store can change, so the loops compile to packed operations on whole registers of pixels (only
// at -O3, see CMakeLists.txt). On x86-64 the AND and OR loops are built twice, for the SSE2 registers every
// such processor has and for AVX2 registers, and the first transfer asks the processor which it runs. The
// compiler's target_clones would choose at load time instead, but it needs the GNU C library's indirect
// functions, which musl lacks.
#if defined(__x86_64__) && defined(__GNUC__)
#define HAMLET_AVX2_LOOPS 1
#else
#define HAMLET_AVX2_LOOPS 0
#endif

using BlockLoop = void (*)(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s,
                           std::ptrdiff_t sStride, int w, int h);

// Inlined into each form so that each compiles it for its own registers.
template <class Op>
[[gnu::always_inline]] inline void combineRows(Pixel* __restrict d, std::ptrdiff_t dStride,
                                               const Pixel* __restrict s, std::ptrdiff_t sStride, int w, int h) {
    const Op op;
    for (int y = 0; y < h; ++y) {
        Pixel* const to = d + y * dStride;
        const Pixel* const from = s + y * sStride;
        for (int x = 0; x < w; ++x) to[x] = op(to[x], from[x]);
    }
}

template <class Op>
void plainBlock(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s, std::ptrdiff_t sStride,
                int w, int h) {
    combineRows<Op>(d, dStride, s, sStride, w, h);
}

#if HAMLET_AVX2_LOOPS
template <class Op>
[[gnu::target("avx2")]] void avx2Block(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s,
                                       std::ptrdiff_t sStride, int w, int h) {
    combineRows<Op>(d, dStride, s, sStride, w, h);
}
#endif

struct Loops {
    BlockLoop andBlock, orBlock;
};
constexpr Loops kPlainLoops{&plainBlock<std::bit_and<Pixel>>, &plainBlock<std::bit_or<Pixel>>};
#if HAMLET_AVX2_LOOPS
constexpr Loops kAvx2Loops{&avx2Block<std::bit_and<Pixel>>, &avx2Block<std::bit_or<Pixel>>};
constexpr BlockLoops kBuiltLoops[] = {BlockLoops::Plain, BlockLoops::Avx2};
#else
constexpr BlockLoops kBuiltLoops[] = {BlockLoops::Plain};
#endif

const Loops& loopsOf(BlockLoops form) {
#if HAMLET_AVX2_LOOPS
    if (form == BlockLoops::Avx2) return kAvx2Loops;
#endif
    return kPlainLoops;
}

// The form the transfers use: the best one the processor runs, unless a PinnedBlockLoops holds another.
BlockLoops& activeLoops() {
    static BlockLoops active = processorRuns(BlockLoops::Avx2) ? BlockLoops::Avx2 : BlockLoops::Plain;
    return active;
}

void copyBlock(Pixel* d, std::ptrdiff_t dStride, const Pixel* s, std::ptrdiff_t sStride, int w, int h) {
    const std::size_t bytes = static_cast<std::size_t>(w) * sizeof(Pixel);
    for (int y = 0; y < h; ++y) std::memcpy(d + y * dStride, s + y * sStride, bytes);
}

void combine(RasterOp op, Pixel* d, std::ptrdiff_t dStride, const Pixel* s, std::ptrdiff_t sStride, int w, int h) {
    switch (op) {
        case RasterOp::Copy: copyBlock(d, dStride, s, sStride, w, h); break;
        case RasterOp::And: loopsOf(activeLoops()).andBlock(d, dStride, s, sStride, w, h); break;
        case RasterOp::Or: loopsOf(activeLoops()).orBlock(d, dStride, s, sStride, w, h); break;
    }
}

void transfer(Picture& dst, const Picture& src, const Span& s, RasterOp op) {
    combine(op, dst.row(s.dy) + s.dx, dst.width(), src.row(s.sy) + s.sx, src.width(), s.w, s.h);
}

// Nearest-pixel scaling of `size` source pixels onto `span` destination pixels, starting at `first`: the
// source pixel of destination step i is first + i * size / span, never less than the one of step i - 1.
struct Scale {
    Wide first, size, span;
    Wide at(Wide i) const { return first + i * size / span; }
};

// The steps 0..span-1 whose destination lies in 0..dstLimit-1 when step 0 lies at `start`, and whose
// source lies in 0..srcLimit-1, as [begin, end).
struct Steps {
    Wide begin, end;
};
Steps stepsInside(const Scale& scale, Wide start, Wide dstLimit, Wide srcLimit) {
    Steps s{std::max(Wide{0}, -start), std::min(scale.span, dstLimit - start)};
    while (s.begin < s.end && scale.at(s.begin) < 0) ++s.begin;
    while (s.end > s.begin && scale.at(s.end - 1) >= srcLimit) --s.end;
    return s;
}

// Each destination row takes its source row gathered through the column table, then combined as a plain
// row; consecutive rows from the same source row gather it once. Every step taken lies inside both
// pictures, so its positions fit an int.
void stretch(Picture& dst, int dx, int dy, const Picture& src, const Scale& across, const Scale& down,
             RasterOp op) {
    const Steps columns = stepsInside(across, dx, dst.width(), src.width());
    const Steps rows = stepsInside(down, dy, dst.height(), src.height());
    if (columns.begin >= columns.end || rows.begin >= rows.end) return;
    const int n = static_cast<int>(columns.end - columns.begin);
    const int firstX = static_cast<int>(dx + columns.begin);
    std::vector<int> sourceColumn(n);
    for (int i = 0; i < n; ++i) sourceColumn[i] = static_cast<int>(across.at(columns.begin + i));
    std::vector<Pixel> gathered(n);
    int gatheredRow = -1;
    for (Wide step = rows.begin; step < rows.end; ++step) {
        const int srcY = static_cast<int>(down.at(step));
        if (srcY != gatheredRow) {
            const Pixel* from = src.row(srcY);
            for (int i = 0; i < n; ++i) gathered[i] = from[sourceColumn[i]];
            gatheredRow = srcY;
        }
        combine(op, dst.row(static_cast<int>(dy + step)) + firstX, 0, gathered.data(), 0, n, 1);
    }
}

}  // namespace

std::span<const BlockLoops> builtBlockLoops() { return kBuiltLoops; }

bool processorRuns(BlockLoops loops) {
    switch (loops) {
        case BlockLoops::Plain: return true;
        case BlockLoops::Avx2:
#if HAMLET_AVX2_LOOPS
            return __builtin_cpu_supports("avx2");
#else
            return false;
#endif
    }
    return false;
}

PinnedBlockLoops::PinnedBlockLoops(BlockLoops loops) {
    if (!processorRuns(loops)) throw std::logic_error("block loops pinned to a form this processor does not run");
    previous_ = std::exchange(activeLoops(), loops);
}

PinnedBlockLoops::~PinnedBlockLoops() { activeLoops() = previous_; }

void bitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op) {
    dst.countTransferIn();
    const Span s = clip(dst, dx, dy, w, h, src, sx, sy);
    if (s.empty()) return;
    if (&dst == &src) {
        // A picture copied onto itself: go through a snapshot so overlapping blocks stay exact.
        const Picture copy = src;
        transfer(dst, copy, s, op);
        return;
    }
    transfer(dst, src, s, op);
}

void stretchBlt(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                int sh, RasterOp op) {
    if (dw == sw && dh == sh) {
        bitBlt(dst, dx, dy, dw, dh, src, sx, sy, op);
        return;
    }
    dst.countTransferIn();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const Scale across{sx, sw, dw}, down{sy, sh, dh};
    if (&dst == &src) {
        // As with bitBlt: every pixel is taken from the picture as it was before the transfer.
        const Picture copy = src;
        stretch(dst, dx, dy, copy, across, down, op);
        return;
    }
    stretch(dst, dx, dy, src, across, down, op);
}

}  // namespace toolkit
