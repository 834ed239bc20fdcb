#pragma once
// The form designs give places in twips and colours as &H00BBGGRR literals; the toolkit works in pixels
// and 0x00RRGGBB. These conversions are applied once, where the design tables are written.

#include <cstdint>

#include "toolkit/picture.h"

namespace toolkit {

constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, rounded to the nearest pixel (halves away from zero).
constexpr int twips(int value) {
    return value >= 0 ? (value + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-value + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

// A place computed at run time in pixels, rounded to the nearest pixel the same way (e.g. a centring).
constexpr int roundPixels(double value) {
    return value >= 0 ? static_cast<int>(value + 0.5) : -static_cast<int>(-value + 0.5);
}

// An &H00BBGGRR colour literal as a pixel: bgr(0x00FFFF) is yellow.
constexpr Pixel bgr(std::uint32_t value) {
    return ((value & 0xFF) << 16) | (value & 0xFF00) | ((value >> 16) & 0xFF);
}

// The desktop colours a control takes when its design names none.
constexpr Pixel kButtonFace = 0xF0F0F0;
constexpr Pixel kButtonText = 0x000000;
constexpr Pixel kButtonShadow = 0xA0A0A0;
constexpr Pixel kButtonHighlight = 0xFFFFFF;
constexpr Pixel kGrayText = 0x6D6D6D;
constexpr Pixel kWindowBack = 0xFFFFFF;
constexpr Pixel kTooltipBack = 0xFFFFE1;
constexpr Pixel kTooltipText = 0x000000;

}  // namespace toolkit
