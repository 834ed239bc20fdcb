#pragma once
// The events a form's handlers receive. Handlers are registered once per control name and serve every
// index of a control array; a control outside an array reports kNoIndex.

#include <functional>

namespace toolkit {

enum MouseButtonCode { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseArgs {
    int index = -1;
    // MouseDown/MouseUp: the button that changed (1 left, 2 right, 4 middle).
    // MouseMove: the buttons held down, added together (0 when none).
    int button = 0;
    int shift = 0;  // shift keys; the game has no keyboard input, always 0
    float x = 0;    // whole pixels of the control (a picture box: of its own image)
    float y = 0;
};

using ClickHandler = std::function<void(int index)>;
using MouseHandler = std::function<void(const MouseArgs&)>;
using TimerHandler = std::function<void(int index)>;

}  // namespace toolkit
