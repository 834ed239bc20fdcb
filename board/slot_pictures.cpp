#include "board/slot_pictures.h"

#include "board/cell_codes.h"
#include "toolkit/png.h"

namespace game {

namespace {

// The slots both arrays show from one outlined picture: every flat and tall cell picture and the two blank
// road patches (which are opaque, so their two forms are the same).
constexpr int kSharedSlots[] = {
    slot::kGrass,        slot::kRoadAlongY,    slot::kRoadAlongX,    slot::kApartmentBack, slot::kTent,
    slot::kApartment2,   slot::kApartment3,    slot::kApartment4,    slot::kMarket1,       slot::kMarket2,
    slot::kMarket3,      slot::kMarket4,       slot::kDoctor,        slot::kFarmPloughed,  slot::kChurch1,
    slot::kChurch4,      slot::kAccessYes,     slot::kAccessNo,      slot::kChurch3,       slot::kHouse1,
    slot::kBlack,        slot::kSchool1,       slot::kSchool3,       slot::kForest,        slot::kGrass2,
    slot::kGrass3,       slot::kSchool4,       slot::kSchool2,       slot::kChurch2,       slot::kHouse3,
    slot::kHouse4,       slot::kHouse2,        slot::kRoadJunction,  slot::kTavern1,       slot::kTavern3,
    slot::kTavern2,      slot::kTavern4,       slot::kBendUpLeft,    slot::kBendUpRight,   slot::kBendLeftDown,
    slot::kBendRightDown, slot::kFarmGreen,    slot::kFarmRipe,      slot::kPatchAlongY,   slot::kPatchAlongX,
    slot::kAccessOther,  slot::kWallAlongX,    slot::kWallAlongY,    slot::kTower,         slot::kTree,
};

// The walker frames and the decorations that only picTile holds, and the decorations only picMask holds.
constexpr int kTileOnlySlots[] = {22, 23, 24, 36, 38, 39, 40, 41, 42, 43,
                                  slot::kHillsAndRiver, slot::kSea, slot::kCastle};
constexpr int kMaskOnlySlots[] = {slot::kHarbour, slot::kHillsAndRiver, slot::kSea};

std::string fileOf(const std::string& folder, const char* array, int slot) {
    return folder + "/board/" + array + "/" + std::to_string(slot) + ".png";
}

}  // namespace

std::optional<SlotPictures> loadSlotPictures(const std::string& programFolder, std::string* failure) {
    std::string why;
    // One picture of the board; on a failure the file and the reason go to `failure`.
    const auto load = [&](const std::string& path, toolkit::Pixel background) {
        auto picture = toolkit::loadPng(path, background, why);
        if (!picture && failure != nullptr) *failure = path + ": " + why;
        return picture;
    };
    SlotPictures pictures;
    for (int k : kSharedSlots) {
        const std::string path = fileOf(programFolder, "slot", k);
        auto onWhite = load(path, toolkit::kWhite);
        if (!onWhite) return std::nullopt;
        auto onBlack = load(path, toolkit::kBlack);
        if (!onBlack) return std::nullopt;
        pictures.tile[k] = std::move(*onWhite);
        pictures.mask[k] = std::move(*onBlack);
    }
    for (int k : kTileOnlySlots) {
        auto picture = load(fileOf(programFolder, "tile", k), toolkit::kBlack);
        if (!picture) return std::nullopt;
        pictures.tile[k] = std::move(*picture);
    }
    for (int k : kMaskOnlySlots) {
        auto picture = load(fileOf(programFolder, "mask", k), toolkit::kBlack);
        if (!picture) return std::nullopt;
        pictures.mask[k] = std::move(*picture);
    }
    return pictures;
}

}  // namespace game
