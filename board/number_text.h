#pragma once
// Numbers as the game shows them in captions: whole values without a decimal point, fractions with up to
// fifteen significant digits and "." as the decimal point.

#include <string>

namespace game {

std::string numberText(double value);

}  // namespace game
