#include "frontend/startup.h"

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace game {

void DisplayModes::saveDisplayMode() {
    devMode_ = display_.current();
    startWidth_ = static_cast<std::int16_t>(devMode_.width);
    startHeight_ = static_cast<std::int16_t>(devMode_.height);
    startBits_ = static_cast<std::int16_t>(devMode_.bitsPerPixel);
    startFreq_ = static_cast<std::int16_t>(devMode_.frequency);
}

// Width and height together, the colour depth alone, the frequency alone, or all four name a request;
// parts a request leaves out come from the last requests. Any other mix writes nothing into the record and
// applies it as it stands; four zeros ask for nothing at all.
void DisplayModes::setDisplayMode(std::int16_t width, std::int16_t height, std::int16_t bits, std::int16_t freq) {
    const bool w = width != 0, h = height != 0, b = bits != 0, f = freq != 0;
    if (!w && !h && !b && !f) return;
    auto request = [&](int newWidth, int newHeight, int newBits, int newFreq, Request kind) {
        devMode_ = {newWidth, newHeight, newBits, newFreq};
        rememberDisplayMode(width, height, bits, freq, kind);
    };
    if (w && h && !b && !f)
        request(width, height, curBits_, curFreq_, Request::ChangeResol);
    else if (!w && !h && b && !f)
        request(curWidth_, curHeight_, bits, curFreq_, Request::ChangeColor);
    else if (!w && !h && !b && f)
        request(curWidth_, curHeight_, curBits_, freq, Request::ChangeFreq);
    else if (w && h && b && f)
        request(width, height, bits, freq, Request::ChangeAll);
    display_.apply(devMode_);
}

void DisplayModes::rememberDisplayMode(std::int16_t width, std::int16_t height, std::int16_t bits,
                                       std::int16_t freq, Request kind) {
    switch (kind) {
        case Request::ChangeResol:
            curWidth_ = width;
            curHeight_ = height;
            break;
        case Request::ChangeColor:
            curBits_ = bits;
            break;
        case Request::ChangeFreq:
            curFreq_ = freq;
            break;
        case Request::ChangeAll:
            curWidth_ = width;
            curHeight_ = height;
            curBits_ = bits;
            curFreq_ = freq;
            break;
    }
}

void DisplayModes::restoreDisplayMode() { setDisplayMode(startWidth_, startHeight_, startBits_, startFreq_); }

void startUp(DisplayModes& modes, toolkit::Form& menu) {
    const platform::DisplayMode now = menu.app().services().display.current();
    if (now.width != kScreenWidth || now.height != kScreenHeight) {
        modes.saveDisplayMode();
        modes.setDisplayMode(kScreenWidth, kScreenHeight, 0, 0);
    }
    menu.show();
}

}  // namespace game
