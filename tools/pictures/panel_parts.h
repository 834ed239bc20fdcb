#pragma once
// The pieces of the side panel's pictures. The title and the icons are painted over the background at the
// places the game form gives them, and each picture is then cut from that one painting, so they meet the
// background around them without a seam.

#include "painting.h"

namespace pictures::panel {

// The panel's background: parchment in a wooden frame, a sunken panel under the city's figures, grooves
// between the parts and painted boards under the labels that light up.
Painting background();
// The game's name on a red ribbon, over `place`; at scale 1 its capitals are 15 pixels tall and the ribbon
// 29 pixels deep, and larger scales draw the same lettering larger.
void paintTitle(Painting& p, Box place, double scale = 1);
// The icons of the city's figures, each within its place.
void paintPopulationIcon(Painting& p, Box place);
void paintFoodIcon(Painting& p, Box place);
void paintGoldIcon(Painting& p, Box place);
void paintDateIcon(Painting& p, Box place);
// The demonstration's banner: a parchment scroll behind its two lines of text.
Painting demonstrationBanner();

}  // namespace pictures::panel
