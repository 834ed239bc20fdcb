#pragma once
// Block transfers between pictures: exact bitwise copies, ANDs and ORs of RGB pixels.
// Every transfer is clipped to its source and to its destination: a block larger than its source
// changes nothing beyond the source's edge, and nothing is ever read or written outside either picture.

#include "toolkit/picture.h"

namespace toolkit {

enum class RasterOp { Copy, And, Or };

// Transfers the w x h block at (sx, sy) of `src` to (dx, dy) of `dst`.
void bitBlt(Picture& dst, int dx, int dy, int w, int h, const Picture& src, int sx, int sy, RasterOp op);

// Transfers the sw x sh block at (sx, sy) of `src` onto the dw x dh block at (dx, dy) of `dst`,
// scaling by nearest pixel. Equal sizes behave exactly as bitBlt.
void stretchBlt(Picture& dst, int dx, int dy, int dw, int dh, const Picture& src, int sx, int sy, int sw,
                int sh, RasterOp op);

}  // namespace toolkit
