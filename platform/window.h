#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// The editing keys a text box answers, and Escape, which closes a message; every other key arrives, if
// at all, as typed text.
enum class Key { None, Backspace, Delete, Left, Right, Home, End, Return, Escape };

struct InputEvent {
    // Text: characters typed (UTF-8, possibly several at once). Key: an editing key pressed or repeated.
    enum class Kind { MouseMove, MouseDown, MouseUp, Quit, Text, Key };
    Kind kind = Kind::MouseMove;
    int x = 0;  // screen pixels, clamped to 0..799
    int y = 0;  // screen pixels, clamped to 0..599
    MouseButton button = MouseButton::None;
    bool inScreen = true;  // false in the letterbox bars: such presses reach no control
    Key key = Key::None;   // Key events
    std::string text = {}; // Text events
};

// The one full-screen window. It shows the composed 800 x 600 screen scaled to the desktop.
class Window {
public:
    virtual ~Window() = default;
    // Waits at most timeoutMs (negative: without limit) for the next input event.
    virtual std::optional<InputEvent> waitEvent(int timeoutMs) = 0;
    // Shows an 800 x 600 frame of 0x00RRGGBB pixels.
    virtual void present(const std::uint32_t* pixels) = 0;
};

}  // namespace platform
