/*
 * Collects the side panel's picture files: the bare background, the title and four icons each cut
 * from one dressed copy of it, and the demonstration banner.
 */
#include "panel.h"

#include "panel_parts.h"
#include "panel_places.h"

namespace pictures {

std::vector<PictureFile> allPanelPictures() {
    using namespace panel;
    const Painting back = background();
    // The title and icons are painted on a copy, so back stays bare and each cut shows its drawing
    // over exactly the background beneath it.
    Painting dressed = back;
    paintTitle(dressed, kTitle);
    paintPopulationIcon(dressed, kPopulationIcon);
    paintFoodIcon(dressed, kFoodIcon);
    paintGoldIcon(dressed, kGoldIcon);
    paintDateIcon(dressed, kDateIcon);
    auto cut = [&dressed](Box place) { return dressed.crop(place).finished(); };
    return {
        {"background.png", back.finished(), false},
        {"title.png", cut(kTitle), false},
        {"population.png", cut(kPopulationIcon), false},
        {"food.png", cut(kFoodIcon), false},
        {"gold.png", cut(kGoldIcon), false},
        {"date.png", cut(kDateIcon), false},
        {"banner.png", demonstrationBanner().finished(), false},
    };
}

}  // namespace pictures
