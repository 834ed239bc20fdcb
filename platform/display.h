#pragma once

namespace platform {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int frequency = 0;
    bool operator==(const DisplayMode&) const = default;
};

// Reads and applies the display mode.
class Display {
public:
    virtual ~Display() = default;
    virtual DisplayMode current() const = 0;
    virtual bool apply(const DisplayMode& mode) = 0;
};

}  // namespace platform
