// Draws every picture of the board and writes it under the folder given, which is assets/board of the
// source tree: `board_pictures <folder>`. The same program always writes the same bytes.

#include <filesystem>
#include <iostream>

#include "catalogue.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: board_pictures <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const char* sub : {"slot", "tile", "mask"}) std::filesystem::create_directories(folder / sub);
    for (const pictures::PictureFile& f : pictures::allBoardPictures()) {
        const std::string path = (folder / f.path).string();
        const bool written = f.outlined ? pictures::writeOutlinedPng(f.image, path)
                                        : pictures::writeOpaquePng(f.image, path);
        if (!written) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
