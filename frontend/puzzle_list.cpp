// The puzzle list: ten puzzles by difficulty, each with a tick that tells whether it is solved; a click
// starts one, solved or not.

#include <string>

#include "frontend/first_menu.h"
#include "frontend/menu_panels.h"
#include "frontend/mission_handover.h"
#include "simulation/progress_file.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using namespace toolkit::design;
using Rows = std::vector<toolkit::ControlDesign>;

constexpr int kListWidth = 521, kListHeight = 441;
// 808 is beyond the 800-pixel window.
constexpr int kBeyondRightEdge = 808;  // waits off the window until it is first centred
constexpr double kTitlePoints = 14.25;
constexpr double kTextPoints = 11.25;

// One name for all ten entries: label(kEntry, k) picks entry k, and the handlers receive that
// index.
constexpr const char* kEntry = "Label20";
// Entries 0..4 fill the left column and 5..9 the right. Entry 7 sits at left 280, top 160 + 32 × 2
// = 224.
constexpr int kEntriesPerColumn = 5;
constexpr int kEntryLefts[] = {104, 280};
constexpr int kFirstEntryTop = 160, kEntryStep = 32;
constexpr int kEntryWidth = 145, kEntryHeight = 25;
constexpr int kTickInset = 24, kTickDrop = 8;  // the tick's place on its entry
// Hidden source images: refreshPuzzleTicks copies their pictures into the ten ticks.
constexpr const char* kDoneTick = "Picture20";
constexpr const char* kOpenTick = "Picture21";

const char* const kEntryCaptions[kPuzzles] = {"Mission 1", "Mission 2", "Mission 3", "Mission 4", "Mission 5",
                                              "Mission 6", "Mission 7", "Mission 8", "Mission 9", " Mission 10"};

// Puzzle 0 gets "Picture10" and puzzle 9 "Picture19", clear of the two source pictures.
std::string tickName(int index) { return "Picture" + std::to_string(10 + index); }
int entryLeft(int index) { return kEntryLefts[index / kEntriesPerColumn]; }
int entryTop(int index) { return kFirstEntryTop + kEntryStep * (index % kEntriesPerColumn); }

}  // namespace

std::vector<toolkit::ControlDesign> puzzleListDesign() {
    Rows rows;
    // These two stay hidden and outside Frame15; only their images are used.
    rows.push_back(pictureBox(kDoneTick).autoSize().picture("menu/tick_done.png").bordered(false).hidden());
    rows.push_back(pictureBox(kOpenTick).autoSize().picture("menu/tick_open.png").bordered(false).hidden());
    rows.push_back(frame("Frame15").place(kBeyondRightEdge, 80, kListWidth, kListHeight).back(kMenuPanelColour)
                       .bordered(false));
    for (const auto& edge : panelEdge("Frame15", kListWidth, kListHeight)) rows.push_back(edge);
    rows.push_back(label("puzzletitle").in("Frame15").place(80, 24, 353, 25).caption("PUZZLE PLAY MISSIONS")
                       .font(menuFont(kTitlePoints)).centred().transparent());
    rows.push_back(label("Label21").in("Frame15").place(72, 56, 353, 49)
                       .caption(" It is strongly recommended that you complete the campaign before starting puzzle "
                                "missions")
                       .font(menuFont(kTextPoints)).centred().transparent());
    rows.push_back(frame("puzzlelistframe").in("Frame15").place(48, 104, 425, 241).back(kMenuPanelColour));
    rows.push_back(label("Label22").in("Frame15").place(56, 120, 409, 25)
                       .caption("(The missions are ranked according to their difficulty)")
                       .font(menuFont(kTextPoints)).transparent());
    for (int k = 0; k < kPuzzles; ++k)
        rows.push_back(label(kEntry, k).in("Frame15").place(entryLeft(k), entryTop(k), kEntryWidth, kEntryHeight)
                           .caption(kEntryCaptions[k]).font(menuFont(kTextPoints)).back(kMenuButtonColour)
                           .centred());
    // Every tick starts with the solved image, and each showing of the list replaces it by its
    // flag.
    for (int k = 0; k < kPuzzles; ++k)
        rows.push_back(pictureBox(tickName(k)).in("Frame15")
                           .at(entryLeft(k) + kTickInset, entryTop(k) + kTickDrop)
                           .autoSize().picture("menu/tick_done.png").bordered(false).disabled());
    rows.push_back(button("Command23").in("Frame15").place(224, 368, 89, 33).caption("Cancel")
                       .font(menuFont(kTextPoints)).back(kMenuButtonColour).graphical());
    return rows;
}

void FirstMenu::registerPuzzleListHandlers() {
    // The toolkit passes the hovered entry's index in the mouse arguments.
    onMouseMove(kEntry, [this](const toolkit::MouseArgs& m) { hoverPuzzle(m.index); });
    onClick(kEntry, [this](int index) { startPuzzle(index); });
    onClick("Command23", [this](int) {
        app().services().sound.play("sound1.wav");
        frame("Frame15").setVisible(false);
        showCentred(frame("startnew"));
    });
}

// The ticks are refreshed before the list shows, so each showing reflects the current solved
// flags.
void FirstMenu::showPuzzleList() {
    refreshPuzzleTicks();
    showCentred(frame("Frame15"));
}

// A flag other than 0 or 1 leaves its tick as it was; a flag never given reads as 0.
void FirstMenu::refreshPuzzleTicks() {
    for (int k = 0; k < kPuzzles; ++k) {
        // The solved flags are read from slot 1 on: puzzle k uses slot k + 1.
        const int flag = handOver_.puzzleDone[k + 1];
        if (flag == 0) picture(tickName(k)).setPicture(picture(kOpenTick).image());
        if (flag == 1) picture(tickName(k)).setPicture(picture(kDoneTick).image());
    }
}

// The click sound plays once each time the framed entry changes, whatever the sound switch says.
void FirstMenu::hoverPuzzle(int index) {
    // Every other entry loses its frame first, so at most one entry is framed.
    for (int k = 0; k < kPuzzles; ++k)
        if (k != index) label(kEntry, k).setBordered(false);
    // An entry already framed means the pointer is still on it, so neither the frame nor the sound
    // is repeated.
    if (label(kEntry, index).bordered()) return;
    label(kEntry, index).setBordered(true);
    app().services().sound.play("sound1.wav");
}

// Fertility and the starting gold stay as they are in force.
void FirstMenu::startPuzzle(int index) {
    app().services().sound.play("sound1.wav");
    // Puzzle index 3 starts mission code kFirstPuzzle + 3 on a map side of 6.
    writePuzzleStart(handOver_, index);
    beginFreshMapHandOver("Frame15");
}

}  // namespace game
