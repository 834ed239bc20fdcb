#pragma once
// Drives forms headless: a virtual clock, recording stand-ins for sound, music, display and message
// boxes, a scripted random source and a pointer that follows the harness's mouse.
//
//   FormHarness h;
//   GameForm game(h.app);
//   game.show();
//   h.advance(1000);                        // a 25 ms timer fires 40 times
//   h.click(game, "Command1", 7);           // press and release the left button over Command1(7)
//   h.press(game, "picScroll", kNoIndex, kRightButton, {100, 200});   // at a pixel of its image
//   h.click(game, "txtsavename"); h.type("mytown"); h.key(platform::Key::Backspace);
//   EXPECT_EQ(game.label("buildcurrent").caption(), "Current:Road");
//   h.saveFrame("game_start.png");          // under HAMLET_ARTIFACT_DIR for a person to look at

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/headless_machine.h"
#include "platform/services.h"
#include "toolkit/application.h"
#include "toolkit/events.h"
#include "toolkit/form.h"

namespace test_support {

// A point in the control's own pixels (a picture box: its image).
struct LocalPoint {
    int x = 0;
    int y = 0;
};

class FormHarness : public platform::headless::HeadlessMachine {
public:
#ifdef HAMLET_BIN_DIR
    explicit FormHarness(std::string programFolder = HAMLET_BIN_DIR) : FormHarness(0, std::move(programFolder)) {}
#else
    explicit FormHarness(std::string programFolder = ".") : FormHarness(0, std::move(programFolder)) {}
#endif

    // The seams are the machine's public members, so a test can script them and read what they recorded.
    platform::Services services;
    toolkit::Application app;

    // Time: moves the virtual clock forward, stopping at every due tick on the way and firing it, so a
    // 25 ms timer fires 40 times in a second.
    void advance(std::int64_t ms);
    // Moves the clock straight to now + ms and fires what is due once (late ticks coalesce).
    void jump(std::int64_t ms);

    // The mouse at screen pixels. Every move also sets the pointer the game reads.
    void moveTo(int x, int y);
    void press(int x, int y, int button = toolkit::kLeftButton);
    void release(int x, int y, int button = toolkit::kLeftButton);
    void click(int x, int y, int button = toolkit::kLeftButton);  // move, press, release

    // The mouse over a control: at its visible centre, or at a point of its own pixels.
    platform::Point screenPoint(toolkit::Form& form, std::string_view name, int index = toolkit::kNoIndex,
                                std::optional<LocalPoint> at = std::nullopt);
    void moveTo(toolkit::Form& form, std::string_view name, int index = toolkit::kNoIndex,
                std::optional<LocalPoint> at = std::nullopt);
    void press(toolkit::Form& form, std::string_view name, int index = toolkit::kNoIndex,
               int button = toolkit::kLeftButton, std::optional<LocalPoint> at = std::nullopt);
    void release(toolkit::Form& form, std::string_view name, int index = toolkit::kNoIndex,
                 int button = toolkit::kLeftButton, std::optional<LocalPoint> at = std::nullopt);
    void click(toolkit::Form& form, std::string_view name, int index = toolkit::kNoIndex,
               int button = toolkit::kLeftButton, std::optional<LocalPoint> at = std::nullopt);

    // The keyboard: text typed (one Text event) and an editing key; both go to the focused text box.
    void type(const std::string& text);
    void key(platform::Key key);

    // A Quit request from the window.
    void quit();

    // The composed 800 x 600 screen and one of its pixels.
    const toolkit::Picture& frame();
    toolkit::Pixel screenPixel(int x, int y);

    // Saves the composed screen (or any picture) as a PNG under HAMLET_ARTIFACT_DIR; returns the path.
    std::string saveFrame(const std::string& fileName) { return savePicture(frame(), fileName); }
    static std::string savePicture(const toolkit::Picture& picture, const std::string& fileName);

private:
    FormHarness(int, std::string programFolder);
    void send(platform::InputEvent::Kind kind, int x, int y, int button);
};

// The folder for pictures a person looks at (the test binaries are built with HAMLET_ARTIFACT_DIR).
inline std::string artifactDir() {
#ifdef HAMLET_ARTIFACT_DIR
    return HAMLET_ARTIFACT_DIR;
#else
    return ".";
#endif
}

// Writes a picture as a PNG into `folder`; fails the running test when it cannot. Returns the path.
std::string savePictureIn(const toolkit::Picture& picture, const std::string& folder, const std::string& fileName);

inline std::string FormHarness::savePicture(const toolkit::Picture& picture, const std::string& fileName) {
    return savePictureIn(picture, artifactDir(), fileName);
}

}  // namespace test_support
