#pragma once
// The look of a message with one OK button: a pale blue panel like the game's own, its title on the
// etched border, the text wrapped below and the OK button under it, centred on the screen.

#include <string>
#include <vector>

#include "toolkit/picture.h"
#include "toolkit/rect.h"

namespace toolkit {

struct MessagePanel {
    std::string title;
    std::vector<std::string> lines;  // the text, wrapped
    Rect area;                       // the whole panel, in screen pixels
    Rect text;                       // where the lines start
    Rect ok;                         // the OK button

    // Lays the panel out for `text` and `title` on a screen of the given size.
    static MessagePanel of(const std::string& text, const std::string& title, int screenWidth, int screenHeight);

    // Draws the panel; the OK button sunken while `okPressed`.
    void draw(Picture& screen, bool okPressed) const;
};

}  // namespace toolkit
