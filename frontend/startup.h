#pragma once
// The start of the program: the display is put into the 800 by 600 mode every window is laid out for,
// and the mode found at start is kept so that EXIT GAME can ask for it again.

#include <cstdint>

#include "platform/display.h"

namespace toolkit {
class Form;
}

namespace game {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The display-mode procedures and what they remember for the whole run: the mode found at start
// (`startWidth` .. `startFreq`, kept only when the display was switched), the last requested value of each
// part of a mode (`curWidth` .. `curFreq`), and the one mode record every request is applied from.
class DisplayModes {
public:
    explicit DisplayModes(platform::Display& display) : display_(display) {}

    // Stores the mode in force now as the start-up mode.
    void saveDisplayMode();
    // Asks for a mode; which parts are non-zero chooses what the request changes (see the .cpp).
    void setDisplayMode(std::int16_t width, std::int16_t height, std::int16_t bits, std::int16_t freq);
    // Asks for the stored start-up mode again (EXIT GAME).
    void restoreDisplayMode();

    platform::DisplayMode startMode() const { return {startWidth_, startHeight_, startBits_, startFreq_}; }
    platform::DisplayMode lastRequested() const { return {curWidth_, curHeight_, curBits_, curFreq_}; }

private:
    enum class Request { ChangeResol, ChangeColor, ChangeFreq, ChangeAll };
    void rememberDisplayMode(std::int16_t width, std::int16_t height, std::int16_t bits, std::int16_t freq,
                             Request kind);

    platform::Display& display_;
    platform::DisplayMode devMode_{};
    std::int16_t startWidth_ = 0, startHeight_ = 0, startBits_ = 0, startFreq_ = 0;
    std::int16_t curWidth_ = 0, curHeight_ = 0, curBits_ = 0, curFreq_ = 0;
};

// The program's start: switches the display to 800 by 600 unless it runs so already (storing the mode
// it found), then shows the menu form, whose whole load runs inside this call.
void startUp(DisplayModes& modes, toolkit::Form& menu);

}  // namespace game
