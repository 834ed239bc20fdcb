#pragma once
// The game form `frmMain`: the board, its side panel and panels, and the game's whole state. It is made
// once and never freed; every game loads it anew, and its variables keep their values between games
// unless a start path sets them.

#include <string>

#include "board/board_canvas.h"
#include "board/drawing.h"
#include "board/game_state.h"
#include "board/slot_pictures.h"
#include "toolkit/events.h"
#include "toolkit/form.h"

namespace toolkit {
class Frame;
}

namespace game {

enum class GameFileUse;  // simulation/game_state_domains.h

class GameForm final : public toolkit::Form {
public:
    // Where the INFORMATION frame shows in the information mode.
    static constexpr int kInfoFrameLeft = 260;
    static constexpr int kInfoFrameTop = 170;

    GameForm(toolkit::Application& app, HandOver& handOver, const SlotPictures& slots, toolkit::Form& menu);
    ~GameForm() override;

    GameState& state() { return *state_; }
    const GameState& state() const { return *state_; }
    HandOver& handOver() { return handOver_; }

    // The news bar and the message frame.
    void PostNews(const std::string& text);
    void ShowMessageFrame(const std::string& text);

    // The drawing passes over the board picture, with the form's state and pictures.
    void drawFull();
    void drawFlat();
    void drawTall();       // DrawTiles2
    void drawTallClear();  // DrawTiles3

private:
    class ScrollCanvas;

    void onLoad() override;

    // The three start paths, in the order the load calls them.
    void ContinueMission();
    void NewMap();
    void OpenLoadScreen();

    void clearNewGameState();
    void setPuzzleStart();
    void applyMissionStart();
    void startDemonstration();

    void cursorOutlineVisible(bool visible);
    void playSound(const char* fileName);
    DrawContext drawContext();

    // The news bar, the message frame and the status labels.
    void newsTick();
    void messageOk();
    void labelsTick();

    // The toolbar and the way out of the information mode.
    void chooseTool(int index);
    void leaveInfoMode();
    void setToolCaptions(int tool);

    // A press on the board (construction/map_click.cpp).
    void mapPress(const toolkit::MouseArgs& m);
    void enterInfoMode();
    void buildAt(int x, int y);
    void finishChange(int kind, int x, int y);

    // The information panel (construction/info_panel.cpp): describes the cell (selX, selY).
    void describeCell();

    // Demolition and the road-access check (construction/demolition.cpp, construction/road_check.cpp).
    // demolishAt returns false when the press was refused (the news bar says why).
    bool demolishAt(int x, int y);
    void CheckRoadAccess();
    void collapseTick();
    // Clears every cell within three of (x, y) that carries the object number of (x, y), and marks that
    // whole 7 x 7 square for repaint. Used by demolition and the collapse.
    void removeObject(int x, int y);

    // View modes and the farm animation switch (board/view_modes.cpp).
    void chooseView(int index);
    void ShowViewMode();
    void toggleFarmAnimation();

    // The cursor outline, edge scrolling and side-panel hover (board/cursor.cpp, board/side_panel_hover.cpp).
    void cursorTick();
    void boardPointerMove(const toolkit::MouseArgs& m);
    void HoverSidePanel();
    void scrollAtEdges(int x, int y);
    void followPointer(int x, int y);
    void drawCursorOutline(int cx, int cy);
    void ColorCursor();

    // Ending the demonstration from its banner (construction/demo_end.cpp).
    void endDemonstration();

    // Walkers (board/walkers.cpp).
    void spawnWalkers();
    void moveWalkers();
    void toggleWalkers();
    void clearWalkers();

    // The end of a game and the objectives panel (simulation/game_end.cpp), and the earthquake
    // (simulation/earthquake.cpp). Each registers its own handlers.
    void registerEndHandlers();
    void registerQuakeHandlers();

    // Closes the music, shows the menu and unloads the game form: every way out of a game ends so.
    void returnToMenu();
    void showObjectives();
    void quakeTick();
    void quakeDamage();
    void repaintAfterQuake();

    // The save panel, the load panel, the load screen and the deferred loader (simulation/save_panel.cpp,
    // simulation/load_panel.cpp). OpenLoadScreen is the third start path of the form's load.
    void registerSaveLoadHandlers();
    // What the continuation and the loader share (simulation/game_file_restore.cpp): a game-state file
    // is taken only when it was read whole and every value in it is one play can produce (else nothing
    // changes); then the board and the panel are rebuilt from it, in the information mode with the
    // toolbar its flags allow.
    bool takeGameFile(const std::string& path, GameFileUse use);
    void rebuildFromGameFile();
    void infoModeWithSavedLocks();
    void openSavePanel();
    void saveGame();
    void cancelSave();
    void openLoadPanel();
    void ShowLoadFrame();
    void pointFileListsAtProgramFolder();
    void startLoad();
    void pauseForLoad();
    void loadDeferred();
    // Takes the whole file only when it was read to its end and holds a game that can run.
    bool readSavedGame();
    void restartLoadedGame();
    void keepGameAfterFailedLoad();
    void cancelLoad();
    void returnFromLoadScreen();
    // What the Load button stopped or moved of the running game, given back when the file cannot be read.
    struct BeforeLoad {
        int boardLeft = 0, boardTop = 0, scrollX = 0, scrollY = 0;
        bool quake = false, collapse = false, puzzleCheck = false;
        int quakeOver = 0;  // an earthquake report waiting for the game tick
    };
    BeforeLoad beforeLoad_;

    // The game tick, the month start and its events, ratings and statistics (simulation/game_tick.cpp and
    // the files beside it). Registers its own handlers.
    void registerTickHandlers();
    void gameTick();
    void announceUnlocks(int population);
    void advanceFarmPictures();
    void showFarmStage(int picture);
    void bookTreasury();
    void reportEarthquake();
    // The month start (simulation/month_start.cpp).
    void monthStart();
    void settleFood();
    void followFamine();
    void scriptedEvents();
    // The STATISTICS frame's four columns (simulation/statistics_table.cpp).
    void ShowStatsColumns();

    // The campaign check at a month start (simulation/mission_check.cpp), the campaign continuation
    // (simulation/campaign_continuation.cpp) and the puzzle check (simulation/puzzle_check.cpp).
    void CheckMission();
    void puzzleCheckTick();
    void missionCompleted();
    void missionFailed();
    // The result frame over the board (simulation/result_frame.cpp).
    void showResult(const char* caption);
    // False when the mission file is missing, short or damaged; the state is then untouched.
    void startMissionAfresh();
    void setContinuedMissionStart();
    void showResidenceCount(const char* residenceText, bool collapsePending);
    void puzzleSolved();

    // Music, the statistics panel and tax rate, the preferences and options panels
    // (simulation/music.cpp, simulation/statistics_panel.cpp, simulation/preferences.cpp).
    void registerPanelHandlers();
    // The music list's choice and the player's one-second tick (simulation/music.cpp).
    void chooseMusic();
    void musicTick();
    void startTrack(int track);
    // The STATISTICS panel and the tax buttons (simulation/statistics_panel.cpp).
    void openStatistics();
    void closeStatistics();
    void changeTaxRate(int direction);  // -1 lower, 1 higher
    // PREFERENCES (simulation/preferences.cpp) and OPTIONS with QUIT GAME (simulation/options_panel.cpp).
    void openPreferences();
    void slowerGame();
    void fasterGame();
    void toggleSoundEffects();
    void openOptions();
    void showOptionsFrame();  // at its place, without a sound
    // Shows a panel centred in a width x height area at the form's top left; the save and load panels
    // opened from OPTIONS are centred in a square of 700.
    void showCentred(toolkit::Frame& panel, int width, int height);
    void showFromOptions(toolkit::Frame& panel);
    void quitGame();

    // The demonstration's script and its placements (construction/demo_script.cpp,
    // construction/demo_placement.cpp).
    void registerDemoHandlers();
    void demoScriptTick();
    // Places one object of `demoKind` at (selX, selY), or demolishes there, then recomputes and repaints.
    void PlaceDemoBuilding();
    // The change itself; false when it was refused (the news bar says why).
    bool changeForDemo(int kind, int x, int y);

    HandOver& handOver_;
    const SlotPictures& slots_;
    toolkit::Form& menu_;
    std::unique_ptr<GameState> state_;
    std::unique_ptr<ScrollCanvas> canvas_;
};

}  // namespace game
