#pragma once
// Block transfers between pictures: exact bitwise copies, ANDs and ORs of RGB pixels.
// Every transfer is clipped to its source and to its destination: a block larger than its source
// changes nothing beyond the source's edge, and nothing is ever read or written outside either picture.

#include <span>

#include "toolkit/picture.h"

namespace toolkit {

enum class RasterOp { Copy, And, Or };

// Transfers the w x h block at (sx, sy) of `src` to (dx, dy) of `dst`.
void bitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op);

// Transfers the sw x sh block at (sx, sy) of `src` onto the dw x dh block at (dx, dy) of `dst`,
// scaling by nearest pixel. Equal sizes behave exactly as bitBlt.
void stretchBlt(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                int sh, RasterOp op);

// The forms of the AND and OR loops: Plain runs on every processor the program is built for (SSE2 on
// x86-64); Avx2, built on x86-64 only, works on registers twice as wide. Transfers use the best form the
// processor runs; tests pin each form in turn to check every one of them.
enum class BlockLoops { Plain, Avx2 };

// The forms this build holds, Plain first.
std::span<const BlockLoops> builtBlockLoops();
// Whether this build holds `loops` and this processor runs them.
bool processorRuns(BlockLoops loops);

// While it lives, every transfer uses `loops`, which the processor must run; then the form before comes back.
class PinnedBlockLoops {
public:
    explicit PinnedBlockLoops(BlockLoops loops);
    ~PinnedBlockLoops();
    PinnedBlockLoops(const PinnedBlockLoops&) = delete;
    PinnedBlockLoops& operator=(const PinnedBlockLoops&) = delete;

private:
    BlockLoops previous_;
};

}  // namespace toolkit
