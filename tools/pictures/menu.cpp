/*
 * Gathers every menu picture as a file name with its finished painting; all of them pass false as
 * the third field.
 */
#include "menu.h"

#include "menu_parts.h"

namespace pictures {

std::vector<PictureFile> allMenuPictures() {
    using namespace menu;
    return {
        {"background.png", background().finished(), false},
        {"title.png", title().finished(), false},
        {"button.png", button().finished(), false},
        {"tick_done.png", doneTick().finished(), false},
        {"tick_open.png", openTick().finished(), false},
    };
}

}  // namespace pictures
