#include "toolkit/message_panel.h"

#include <algorithm>

#include "toolkit/canvas.h"
#include "toolkit/text.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {

constexpr Pixel kPanelBack = rgb(192, 192, 255);  // the pale blue of the game's panels
const Font kTitleFont{"Comic Sans MS", 15.75, true};
const Font kTextFont{"Comic Sans MS", 12, true};

constexpr int kMinWidth = 265;      // no narrower than the save and load panels
constexpr int kMaxTextWidth = 400;  // longer texts wrap
constexpr int kMargin = 16;         // between the border and the text or the button
constexpr int kTitleIndent = 8;     // the title's distance from the panel's left edge
constexpr int kTitleGap = 2;        // free space on each side of the title over the border
constexpr int kButtonWidth = 105;
constexpr int kButtonHeight = 32;
constexpr int kCaptionMargin = 4;

int widest(const std::vector<std::string>& lines) {
    int w = 0;
    for (const auto& l : lines) w = std::max(w, textWidth(kTextFont, l));
    return w;
}

}  // namespace

MessagePanel MessagePanel::of(const std::string& text, const std::string& title, int screenWidth,
                              int screenHeight) {
    MessagePanel p;
    p.title = title;
    p.lines = wrapText(kTextFont, text, kMaxTextWidth);
    const int textW = widest(p.lines);
    const int textH = static_cast<int>(p.lines.size()) * lineHeight(kTextFont);
    const int titleW = textWidth(kTitleFont, title) + 2 * (kTitleIndent + kTitleGap);
    const int width = std::max({kMinWidth, textW + 2 * kMargin, titleW});
    const int textTop = lineHeight(kTitleFont) + kMargin / 2;
    const int height = textTop + textH + kMargin + kButtonHeight + kMargin;
    const int left = (screenWidth - width) / 2;
    const int top = (screenHeight - height) / 2;
    p.area = {left, top, width, height};
    p.text = {left + kMargin, top + textTop, width - 2 * kMargin, textH};
    p.ok = {left + (width - kButtonWidth) / 2, p.text.bottom() + kMargin, kButtonWidth, kButtonHeight};
    return p;
}

void MessagePanel::draw(Picture& screen, bool okPressed) const {
    Canvas canvas(screen, {0, 0, screen.width(), screen.height()});
    canvas.fill(area, kPanelBack);
    // The title on an etched border as on the game's panels, within a black outline.
    const int titleX = area.x + kTitleIndent;
    canvas.etchedBorder({area.x + 1, area.y, area.w - 2, area.h - 1}, kTitleFont, title, titleX, kPanelBack);
    canvas.text(titleX, area.y, kTitleFont, title, kButtonText);
    canvas.outline(area, kBlack);

    int y = text.y;
    for (const auto& l : lines) {
        canvas.text(text.x + (text.w - textWidth(kTextFont, l)) / 2, y, kTextFont, l, kButtonText);
        y += lineHeight(kTextFont);
    }

    canvas.fill(ok, kPanelBack);
    canvas.edge(ok, !okPressed);
    const Rect caption{ok.x + kCaptionMargin, ok.y + 2, ok.w - 2 * kCaptionMargin, ok.h - 4};
    canvas.textBox(caption, kTextFont, "OK", kButtonText, Alignment::Center, true, false);
}

}  // namespace toolkit
