#pragma once

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Where the pointer is, in whole pixels of the 800 x 600 screen, clamped to it.
class Pointer {
public:
    virtual ~Pointer() = default;
    virtual Point position() const = 0;
};

}  // namespace platform
