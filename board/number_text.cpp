/*
 * Turns a double into caption text through %.15g, so 300.0 reads "300" and 2.5 reads "2.5".
 */
#include "board/number_text.h"

#include <cstdio>

namespace game {

std::string numberText(double value) {
    if (value == 0) return "0";  // also for -0
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace game
