// The pictures of the game form's side panel and of the demonstration's banner: each one has the size of the
// control that shows it, and the captions of the labels laid over them read well, black as they are drawn
// and yellow while the pointer is on a label that lights up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/game_form_design.h"
#include "toolkit/canvas.h"
#include "toolkit/png.h"

namespace {

namespace fs = std::filesystem;
using toolkit::ControlDesign;
using toolkit::ControlKind;
using toolkit::Pixel;

const std::string kPanelFolder = "panel/";

std::vector<ControlDesign> panelImages() {
    std::vector<ControlDesign> images;
    for (const ControlDesign& c : game::gameFormDesign().controls)
        if (c.kind == ControlKind::Image && c.picture.rfind(kPanelFolder, 0) == 0) images.push_back(c);
    return images;
}

std::optional<toolkit::Picture> loadFromProgramFolder(const std::string& name) {
    return toolkit::loadPng((fs::path(HAMLET_BIN_DIR) / name).string());
}

std::string nameOf(const ControlDesign& c) {
    return c.name + (c.index == toolkit::kNoIndex ? "" : "(" + std::to_string(c.index) + ")");
}

TEST(PanelPictures, EachHasTheSizeOfTheControlThatShowsIt) {
    const std::vector<ControlDesign> images = panelImages();
    ASSERT_FALSE(images.empty());
    for (const ControlDesign& c : images) {
        const auto picture = loadFromProgramFolder(c.picture);
        ASSERT_TRUE(picture.has_value()) << c.picture << " of " << nameOf(c) << " is missing";
        EXPECT_EQ(picture->width(), c.width) << c.picture << " of " << nameOf(c);
        EXPECT_EQ(picture->height(), c.height) << c.picture << " of " << nameOf(c);
    }
}

TEST(PanelPictures, TheFolderHoldsExactlyThePicturesTheFormShows) {
    std::set<std::string> shown, committed;
    for (const ControlDesign& c : panelImages()) shown.insert(c.picture.substr(kPanelFolder.size()));
    for (const auto& entry : fs::directory_iterator(fs::path(HAMLET_SOURCE_DIR) / "assets" / "panel"))
        if (entry.path().extension() == ".png") committed.insert(entry.path().filename().string());
    EXPECT_EQ(shown, committed);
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

// A frame's pictures laid out as the form draws them, later rows over earlier ones; a pixel no picture
// covers holds nothing.
struct Layout {
    int width, height;
    std::vector<std::optional<Pixel>> pixels;
    std::optional<Pixel> at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return std::nullopt;
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

Layout picturesIn(const toolkit::FormDesign& design, const ControlDesign& frame) {
    Layout l{frame.width, frame.height, std::vector<std::optional<Pixel>>(std::size_t(frame.width) * frame.height)};
    for (const ControlDesign& c : design.controls) {
        if (c.container != frame.name || c.kind != ControlKind::Image || c.picture.empty()) continue;
        const auto picture = loadFromProgramFolder(c.picture);
        if (!picture) continue;  // the size test names it
        for (int y = 0; y < c.height && y < picture->height(); ++y)
            for (int x = 0; x < c.width && x < picture->width(); ++x)
                if (c.left + x >= 0 && c.top + y >= 0 && c.left + x < l.width && c.top + y < l.height)
                    l.pixels[std::size_t(c.top + y) * l.width + c.left + x] = picture->at(x, y);
    }
    return l;
}

// The pixels a label's caption covers, as the label draws it, and those right round them: the ground the
// letters must stand out from.
std::vector<std::pair<int, int>> groundOfCaption(const ControlDesign& label, int frameWidth, int frameHeight) {
    toolkit::Picture sheet(frameWidth, frameHeight, toolkit::kWhite);
    const int border = label.bordered ? 2 : 0;  // a bordered label draws its own edge over the picture
    const toolkit::Rect inner{label.left + border, label.top + border, label.width - 2 * border,
                              label.height - 2 * border};
    toolkit::Canvas(sheet, {0, 0, frameWidth, frameHeight})
        .textBox(inner, label.font, label.caption, toolkit::kBlack, label.alignment, false, false);
    std::vector<std::pair<int, int>> ground;
    for (int y = 0; y < frameHeight; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            bool nearLetter = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearLetter |= sheet.contains(x + dx, y + dy) && sheet.at(x + dx, y + dy) != toolkit::kWhite;
            if (nearLetter) ground.push_back({x, y});
        }
    }
    return ground;
}

TEST(PanelPictures, TheLabelsOverThemReadInBlackAndWhenLitInYellow) {
    constexpr double kBlackText = 0.0;
    const double kYellowText = luminance(toolkit::rgb(255, 255, 0));
    constexpr double kLeastForText = 4.5;   // black text, always shown
    constexpr double kLeastWhileLit = 3.0;  // yellow text, while the pointer is on a bordered label
    constexpr double kShareThatMustRead = 0.98;
    const toolkit::FormDesign design = game::gameFormDesign();
    for (const char* frameName : {"Frame6", "Frame20"}) {
        const auto frame = std::find_if(design.controls.begin(), design.controls.end(),
                                        [&](const ControlDesign& c) { return c.name == frameName; });
        ASSERT_NE(frame, design.controls.end()) << frameName;
        const Layout layout = picturesIn(design, *frame);
        int labels = 0;
        for (const ControlDesign& c : design.controls) {
            if (c.container != frameName || c.kind != ControlKind::Label || !c.transparent) continue;
            ++labels;
            int covered = 0, readsInBlack = 0, readsInYellow = 0;
            for (const auto& [x, y] : groundOfCaption(c, frame->width, frame->height)) {
                const auto p = layout.at(x, y);
                if (!p) continue;
                ++covered;
                readsInBlack += contrast(luminance(*p), kBlackText) >= kLeastForText;
                readsInYellow += contrast(luminance(*p), kYellowText) >= kLeastWhileLit;
            }
            ASSERT_GT(covered, 0) << nameOf(c) << " shows no caption over a picture";
            EXPECT_GE(readsInBlack, kShareThatMustRead * covered) << nameOf(c) << " in black";
            if (c.bordered) {
                EXPECT_GE(readsInYellow, kShareThatMustRead * covered) << nameOf(c) << " in yellow";
            }
        }
        EXPECT_GT(labels, 0) << frameName;
    }
}

}  // namespace
