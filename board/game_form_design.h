#pragma once
// The game form's design sheet: every control of `frmMain` with its design place and state. Each load of
// the form makes its controls anew from this table; the form's code only adds handlers and changes them.

#include "toolkit/design.h"

namespace game {

toolkit::FormDesign gameFormDesign();

}  // namespace game
