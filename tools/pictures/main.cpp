// Draws every picture of the board, of the game form's side panel and of the menu form and writes them
// under the assets folder given, assets of the source tree: `board_pictures <assets folder>` fills its
// board/, panel/ and menu/.
// The same program always writes the same bytes.

#include <filesystem>
#include <iostream>

#include "catalogue.h"
#include "menu.h"
#include "panel.h"

namespace {

bool writeAll(const std::vector<pictures::PictureFile>& files, const std::filesystem::path& folder) {
    for (const pictures::PictureFile& f : files) {
        const std::filesystem::path path = folder / f.path;
        std::filesystem::create_directories(path.parent_path());
        const bool written = f.outlined ? pictures::writeOutlinedPng(f.image, path.string())
                                        : pictures::writeOpaquePng(f.image, path.string());
        if (!written) {
            std::cerr << "cannot write " << path.string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: board_pictures <assets folder>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const bool written = writeAll(pictures::allBoardPictures(), assets / "board") &&
                         writeAll(pictures::allPanelPictures(), assets / "panel") &&
                         writeAll(pictures::allMenuPictures(), assets / "menu");
    return written ? 0 : 1;
}
