// The menu form's pictures: each has the size of the control that shows it, the captions of the menu items
// read on the button face in black and, under the pointer, in yellow, and a picture of the main menu as the
// menu form lays it out is written for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/png.h"

namespace {

namespace fs = std::filesystem;
using toolkit::Pixel;
using toolkit::Rect;

std::optional<toolkit::Picture> menuPicture(const std::string& name) {
    return toolkit::loadPng((fs::path(HAMLET_BIN_DIR) / "menu" / name).string());
}

struct Size {
    const char* file;
    int width, height;
};

TEST(MenuPictures, EachHasTheSizeOfTheControlThatShowsIt) {
    const Size sizes[] = {
        {"background.png", 800, 600},  // the whole form
        {"title.png", 193, 41},        // the title over the main menu
        {"button.png", 155, 33},       // every menu item's picture box
        {"tick_done.png", 12, 10},     // Picture20
        {"tick_open.png", 7, 7},       // Picture21
    };
    for (const Size& s : sizes) {
        const auto picture = menuPicture(s.file);
        ASSERT_TRUE(picture.has_value()) << s.file << " is missing";
        EXPECT_EQ(picture->width(), s.width) << s.file;
        EXPECT_EQ(picture->height(), s.height) << s.file;
    }
}

// The title, the button and the ticks stand on flat colours of the form and are opaque, so their surround
// must be that colour.
TEST(MenuPictures, TheSmallPicturesStandOnTheColourUnderThem) {
    const Pixel kPanelColour = toolkit::rgb(140, 179, 242), kEntryColour = toolkit::rgb(203, 221, 241);
    struct Corner {
        const char* file;
        int x, y;
        Pixel under;
    };
    const Corner corners[] = {
        {"title.png", 0, 0, kPanelColour},        {"title.png", 192, 40, kPanelColour},
        {"button.png", 154, 0, kPanelColour},     {"button.png", 0, 32, kPanelColour},
        {"tick_done.png", 0, 0, kEntryColour},    {"tick_open.png", 0, 0, kEntryColour},
    };
    for (const Corner& c : corners) {
        const auto picture = menuPicture(c.file);
        ASSERT_TRUE(picture.has_value()) << c.file;
        EXPECT_EQ(picture->at(c.x, c.y), c.under) << c.file << " at " << c.x << ", " << c.y;
    }
}

// The caption of a menu item: a transparent label of 145 x 25 at (8, 5) on the button, its text centred.
const toolkit::Font kCaptionFont{"Comic Sans MS", 11.25, true};
const Rect kCaptionBox{8, 5, 145, 25};
const Pixel kHoverYellow = toolkit::rgb(255, 255, 0);
const std::vector<std::string> kCaptions{"NEW GAME", "LOAD GAME", "CREDITS",   "EXIT GAME",
                                         "CAMPAIGN", "PUZZLE PLAY", "OPEN PLAY", "BACK TO MAIN"};

void drawCaption(toolkit::Picture& target, int left, int top, const std::string& caption, Pixel colour) {
    const Rect box{left + kCaptionBox.x, top + kCaptionBox.y, kCaptionBox.w, kCaptionBox.h};
    toolkit::Canvas(target, {0, 0, target.width(), target.height()})
        .textBox(box, kCaptionFont, caption, colour, toolkit::Alignment::Center, false, false);
}

// The relative luminance of a pixel, and the contrast of two luminances, as text on a screen is judged.
double channelLight(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Pixel p) {
    return 0.2126 * channelLight(int(p >> 16) & 0xFF) + 0.7152 * channelLight(int(p >> 8) & 0xFF) +
           0.0722 * channelLight(int(p) & 0xFF);
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

TEST(MenuPictures, EveryCaptionReadsOnTheButtonInBlackAndWhenLitInYellow) {
    constexpr double kLeastForText = 4.5;   // black captions
    constexpr double kLeastWhileLit = 3.0;  // the yellow caption of the item under the pointer
    constexpr double kShareThatMustRead = 0.98;
    const auto button = menuPicture("button.png");
    ASSERT_TRUE(button.has_value());
    for (const std::string& caption : kCaptions) {
        toolkit::Picture sheet(button->width(), button->height(), toolkit::kWhite);
        drawCaption(sheet, 0, 0, caption, toolkit::kBlack);
        int ground = 0, readsInBlack = 0, readsInYellow = 0;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                bool nearLetter = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearLetter |= sheet.contains(x + dx, y + dy) && sheet.at(x + dx, y + dy) != toolkit::kWhite;
                if (!nearLetter) continue;
                ++ground;
                const double light = luminance(button->at(x, y));
                readsInBlack += contrast(light, 0.0) >= kLeastForText;
                readsInYellow += contrast(light, luminance(kHoverYellow)) >= kLeastWhileLit;
            }
        }
        ASSERT_GT(ground, 0) << caption;
        EXPECT_GE(readsInBlack, kShareThatMustRead * ground) << caption << " in black";
        EXPECT_GE(readsInYellow, kShareThatMustRead * ground) << caption << " in yellow";
    }
}

// The main menu as the menu form shows it: the background, and the panel centred on the screen with its
// nested edges in the panel colour and the button colour, the title above the four items and LOAD GAME lit.
TEST(MenuPictures, MainMenuMockUp) {
    const Pixel kPanelColour = toolkit::rgb(140, 179, 242), kButtonColour = toolkit::rgb(203, 221, 241);
    constexpr int kPanelWidth = 233, kPanelHeight = 281;
    constexpr int kTitleLeft = 20, kTitleTop = 34;
    constexpr int kItemLeft = 40, kFirstItemTop = 96, kItemStep = 40, kLitItem = 1;
    const auto background = menuPicture("background.png");
    const auto title = menuPicture("title.png");
    const auto button = menuPicture("button.png");
    ASSERT_TRUE(background && title && button);

    toolkit::Picture screen = *background;
    toolkit::Canvas canvas(screen, {0, 0, screen.width(), screen.height()});
    const int left = (800 - kPanelWidth) / 2, top = (600 - kPanelHeight) / 2;
    canvas.fill({left, top, kPanelWidth, kPanelHeight}, kPanelColour);
    canvas.fill({left + 8, top + 8, kPanelWidth - 16, kPanelHeight - 16}, kButtonColour);
    canvas.fill({left + 16, top + 16, kPanelWidth - 32, kPanelHeight - 32}, kPanelColour);
    canvas.picture(*title, left + kTitleLeft, top + kTitleTop);
    for (int i = 0; i < 4; ++i) {
        const int itemTop = top + kFirstItemTop + i * kItemStep;
        canvas.picture(*button, left + kItemLeft, itemTop);
        drawCaption(screen, left + kItemLeft, itemTop, kCaptions[i], i == kLitItem ? kHoverYellow : toolkit::kBlack);
    }
    EXPECT_TRUE(toolkit::savePng(screen, (fs::path(HAMLET_ARTIFACT_DIR) / "menu_main_mockup.png").string()));
}

// Two puzzle entries as the list shows them, one solved and one not, each tick 24 pixels in from its entry's
// left edge and 8 down.
TEST(MenuPictures, PuzzleEntriesMockUp) {
    const Pixel kEntryColour = toolkit::rgb(203, 221, 241);
    constexpr int kEntryWidth = 145, kEntryHeight = 25, kTickLeft = 24, kTickTop = 8, kGap = 7;
    const auto done = menuPicture("tick_done.png");
    const auto open = menuPicture("tick_open.png");
    ASSERT_TRUE(done && open);
    toolkit::Picture sheet(kEntryWidth + 2 * kGap, 2 * kEntryHeight + 3 * kGap, toolkit::rgb(140, 179, 242));
    toolkit::Canvas canvas(sheet, {0, 0, sheet.width(), sheet.height()});
    const toolkit::Font font{"Comic Sans MS", 11.25, true};
    const char* captions[] = {"Mission 1", "Mission 2"};
    for (int i = 0; i < 2; ++i) {
        const Rect entry{kGap, kGap + i * (kEntryHeight + kGap), kEntryWidth, kEntryHeight};
        canvas.fill(entry, kEntryColour);
        canvas.textBox(entry, font, captions[i], toolkit::kBlack, toolkit::Alignment::Center, false, false);
        canvas.picture(i == 0 ? *done : *open, entry.x + kTickLeft, entry.y + kTickTop);
    }
    EXPECT_TRUE(toolkit::savePng(sheet, (fs::path(HAMLET_ARTIFACT_DIR) / "menu_puzzle_entries.png").string()));
}

}  // namespace
