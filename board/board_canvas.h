#pragma once
// The board picture `picScroll` as the drawing passes see it: a persistent image they paint into, a place
// on the window that the full pass sets, and a refresh that shows the finished image.

#include "toolkit/picture.h"

namespace game {

class BoardCanvas {
public:
    virtual ~BoardCanvas() = default;
    virtual toolkit::Picture& image() = 0;
    virtual void resize(int width, int height) = 0;
    virtual void place(int left, int top) = 0;
    virtual void refresh() = 0;
};

}  // namespace game
