#pragma once
// The board's picture slots: picTile (each picture on a white surround) and picMask (on a black one).
//
// The pictures live in <program folder>/board/:
//   slot/<k>.png  a picture that both arrays hold at slot k: its outline is its alpha, and the loader puts it
//                 on pure white for picTile and on pure black for picMask, so both show the same inside;
//   tile/<k>.png  a picture that only picTile holds at slot k (the walker frames and three decorations);
//   mask/<k>.png  a picture that only picMask holds at slot k (three decorations).
// Slots a file does not fill stay empty pictures: slot 21 (the walkers' scratch slot) in both arrays, and in
// picMask the walker frames and the castle decoration.

#include <array>
#include <optional>
#include <string>

#include "toolkit/picture.h"

namespace game {

struct SlotPictures {
    std::array<toolkit::Picture, 64> tile;
    std::array<toolkit::Picture, 64> mask;
};

// Nothing when any of the board's picture files is missing or unreadable; `failure`, when given, then names
// the first such file and the reason ("<path>: No such file or directory").
std::optional<SlotPictures> loadSlotPictures(const std::string& programFolder, std::string* failure = nullptr);

}  // namespace game
