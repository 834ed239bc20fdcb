// The load panel, the load screen and the deferred loader. The Load button clears the board and shows the
// banner; half a second later the loader reads the file, rebuilds what the file does not hold, redraws
// the board and goes on in the information mode. A file that cannot be read leaves the game as it was
// (or the load screen, when there was no game) and says so on the news bar.

#include <string>

#include "board/drawing.h"
#include "board/game_form.h"
#include "board/geometry.h"
#include "board/mission_codes.h"
#include "platform/files.h"
#include "platform/window.h"
#include "simulation/game_state_domains.h"
#include "simulation/game_state_file.h"
#include "simulation/mission_goals.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr const char* kLoadError = "Error loading saved game";
constexpr const char* kNoChoice = "Please select a game for loading";
constexpr const char* kNotRead = "That saved game could not be read";


}  // namespace

// Every load of the form points both lists at the program's folder, where the save panel writes.
void GameForm::pointFileListsAtProgramFolder() {
    const std::string& folder = app().services().programFolder;
    fileList("File1").setPath(folder);
    fileList("File2").setPath(folder);
}

// The load screen: a blank board with the LOAD GAME panel, and no game time passing.
void GameForm::OpenLoadScreen() {
    pointFileListsAtProgramFolder();
    if (handOver_.loadOnly != 1) return;
    frame("frameload").setVisible(false);
    frame("Frame6").setVisible(false);
    frame("tileinfo").setVisible(false);
    cursorOutlineVisible(false);
    timer("Timer5").setEnabled(false);
    timer("Timer6").setEnabled(false);
    drawFull();
    picture("picScroll").cls();
    fileList("File1").refresh();
    showCentred(frame("frameload"), platform::kScreenWidth, platform::kScreenHeight);
    timer("Timer2").setEnabled(false);
    timer("Timer6").setEnabled(false);
    timer("Timer7").setEnabled(false);
}

void GameForm::openLoadPanel() {
    playSound("sound1.wav");
    frame("gamemenu").setVisible(false);
    fileList("File1").refresh();
    ShowLoadFrame();
}

void GameForm::ShowLoadFrame() { showFromOptions(frame("frameload")); }

void GameForm::startLoad() {
    playSound("sound1.wav");
    if (fileList("File1").fileName().empty()) {
        app().services().messageBox.show(kNoChoice, kLoadError);
        return;
    }
    GameState& s = *state_;
    pauseForLoad();
    if (frame("Frame21").visible()) {
        frame("Frame21").setVisible(false);
        timer("Timer14").setEnabled(false);
    }
    picture("picScroll").cls();
    if (handOver_.loadOnly == 1) {
        s.musicSec = 0;
        s.musicMode = 0;
        s.autoTrack = 0;
        combo("Combo1").setText("Auto play");
    }
    timer("Timer3").setEnabled(true);
    frame("frameload").setVisible(false);
    frame("Frame6").setVisible(false);
    frame("tileinfo").setVisible(false);
    frame("Frame2").setVisible(false);
    showCentred(frame("Frametoload"), platform::kScreenWidth, platform::kScreenHeight);
    cursorOutlineVisible(false);
    timer("Timer5").setEnabled(false);
    picture("picScroll").move(kBoardHomeLeft, kBoardHomeTop);
    s.scrollX = 0;
    s.scrollY = 0;
    timer("Timer6").setEnabled(false);
}

// Notes what the Load button is about to stop or move, for a file that cannot be read. A pending collapse
// or earthquake, and the report of an earthquake that has struck, belong to the board being replaced: they
// are stopped and held back here, so the loaded game never sees them.
void GameForm::pauseForLoad() {
    const toolkit::PictureBox& board = picture("picScroll");
    beforeLoad_.boardLeft = board.left();
    beforeLoad_.boardTop = board.top();
    beforeLoad_.scrollX = state_->scrollX;
    beforeLoad_.scrollY = state_->scrollY;
    beforeLoad_.quake = timer("Timer12").enabled();
    beforeLoad_.collapse = timer("Timer8").enabled();
    beforeLoad_.puzzleCheck = timer("Timer14").enabled();
    beforeLoad_.quakeOver = state_->quakeOver;
    state_->quakeOver = 0;
    timer("Timer12").setEnabled(false);
    timer("Timer8").setEnabled(false);
}

void GameForm::loadDeferred() {
    cursorOutlineVisible(false);
    if (!readSavedGame()) {
        keepGameAfterFailedLoad();
        return;
    }
    // The game clock ran on under the banner and may have started either of them; a shake moves the board.
    timer("Timer12").setEnabled(false);
    timer("Timer8").setEnabled(false);
    picture("picScroll").move(kBoardHomeLeft, kBoardHomeTop);
    rebuildFromGameFile();
    frame("Frame2").setVisible(true);
    restartLoadedGame();
}

bool GameForm::readSavedGame() {
    const toolkit::FileListBox& list = fileList("File1");
    if (list.fileName().empty()) return false;
    return takeGameFile(platform::joinPath(list.path(), list.fileName()), GameFileUse::SavedGame);
}

// The information mode, the panel's captions and toolbar by the file, and the timers of a running game.
void GameForm::restartLoadedGame() {
    GameState& s = *state_;
    infoModeWithSavedLocks();
    handOver_.loadOnly = 0;
    timer("Timer2").setEnabled(true);
    if (s.spritesOn == 1) {
        timer("Timer6").setEnabled(true);
        timer("Timer7").setEnabled(true);
    }
    if (const PuzzleGoal* goal = puzzleGoal(handOver_.missionNo)) {
        timer("Timer14").setEnabled(true);
        button("label18").setCaption(goal->goalAfterLoad);
    }
}

// On the load screen the panel comes back over the black board. During play the game goes on where it
// was: its board drawn again at its place, its cursor, walkers, collapse, earthquake (and its pending
// report) and puzzle check running again (the puzzle bar comes back at the check's next tick).
void GameForm::keepGameAfterFailedLoad() {
    GameState& s = *state_;
    timer("Timer3").setEnabled(false);
    frame("Frametoload").setVisible(false);
    PostNews(kNotRead);
    if (handOver_.loadOnly == 1) {
        showCentred(frame("frameload"), platform::kScreenWidth, platform::kScreenHeight);
        return;
    }
    picture("picScroll").move(beforeLoad_.boardLeft, beforeLoad_.boardTop);
    s.scrollX = beforeLoad_.scrollX;
    s.scrollY = beforeLoad_.scrollY;
    markAll(s, kLastCell, 1);
    ShowViewMode();
    frame("Frame6").setVisible(true);
    frame("Frame2").setVisible(true);
    timer("Timer5").setEnabled(true);
    if (s.spritesOn == 1) timer("Timer6").setEnabled(true);
    s.quakeOver = beforeLoad_.quakeOver;
    if (beforeLoad_.quake) timer("Timer12").setEnabled(true);
    if (beforeLoad_.collapse) timer("Timer8").setEnabled(true);
    if (beforeLoad_.puzzleCheck) timer("Timer14").setEnabled(true);
}

void GameForm::cancelLoad() {
    playSound("sound1.wav");
    frame("frameload").setVisible(false);
    if (handOver_.loadOnly == 1) {
        timer("Timer10").setEnabled(true);
        return;
    }
    showOptionsFrame();
}

// Half a second after Cancel on the load screen. loadOnly stays 1 until the menu's load clears it.
void GameForm::returnFromLoadScreen() {
    timer("Timer10").setEnabled(false);
    picture("picScroll").cls();
    returnToMenu();
}

}  // namespace game
