/*
 * Builds the game window and links its controls to the game. The constructor wires the form's
 * timers, buttons and board-picture mouse events to member handlers. onLoad sizes the window, puts
 * the board picture at its home place, and runs the mission start, the map set-up and the load
 * screen. The draw wrappers give each drawing pass a context made of the state, the slot pictures,
 * the mission number and a canvas adapter over picScroll.
 */
#include "board/game_form.h"

#include "board/game_form_design.h"
#include "board/geometry.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kCursorLines = 8;  // Line1(0..7)

}  // namespace

// `picScroll` as the drawing passes see it.
class GameForm::ScrollCanvas final : public BoardCanvas {
public:
    // Keeps only the form and looks picScroll up again on every call, so it always acts on the
    // form's current control.
    explicit ScrollCanvas(GameForm& form) : form_(form) {}
    toolkit::Picture& image() override { return box().image(); }
    // Keeps the picture's current left and top; only its size changes.
    void resize(int width, int height) override { box().move(box().left(), box().top(), width, height); }
    void place(int left, int top) override { box().move(left, top); }
    void refresh() override { box().refresh(); }

private:
    toolkit::PictureBox& box() { return form_.picture("picScroll"); }
    GameForm& form_;
};

// canvas_ holds a reference back to this form, so it must not outlive the form that owns it.
GameForm::GameForm(toolkit::Application& app, HandOver& handOver, const SlotPictures& slots, toolkit::Form& menu)
    : Form(app, gameFormDesign()),
      handOver_(handOver),
      slots_(slots),
      menu_(menu),
      state_(std::make_unique<GameState>()),
      canvas_(std::make_unique<ScrollCanvas>(*this)) {
    onTimer("Timer1", [this](int) { labelsTick(); });
    onTimer("Timer4", [this](int) { newsTick(); });
    onClick("Command21", [this](int) { messageOk(); });
    onClick("Command1", [this](int index) { chooseTool(index); });
    onClick("Command2", [this](int) { leaveInfoMode(); });
    onMouseDown("picScroll", [this](const toolkit::MouseArgs& m) { mapPress(m); });
    onMouseMove("picScroll", [this](const toolkit::MouseArgs& m) { boardPointerMove(m); });
    onTimer("Timer5", [this](int) { cursorTick(); });
    onTimer("Timer8", [this](int) { collapseTick(); });
    onClick("seer", [this](int index) { chooseView(index); });
    onClick("zoomminus", [this](int) { toggleFarmAnimation(); });
    onTimer("Timer7", [this](int) { spawnWalkers(); });
    onTimer("Timer6", [this](int) { moveWalkers(); });
    onClick("spriteonoff", [this](int) { toggleWalkers(); });
    onClick("Label16", [this](int) { endDemonstration(); });
    onClick("Label17", [this](int) { endDemonstration(); });
    registerTickHandlers();
    registerPanelHandlers();
    registerDemoHandlers();
    registerEndHandlers();
    registerQuakeHandlers();
    registerSaveLoadHandlers();
    onTimer("Timer14", [this](int) { puzzleCheckTick(); });
}

GameForm::~GameForm() = default;

void GameForm::onLoad() {
    GameState& s = *state_;
    move(0, 0, platform::kScreenWidth, platform::kScreenHeight);
    s.tileW = kTileWidth;
    s.tileH = kTileHeight;
    s.boardCells = kBoardCells;
    s.tileMargin = kTileMargin;
    picture("picScroll").move(kBoardHomeLeft, kBoardHomeTop);
    // The scroll offsets are reset together with the picture's place, because the cursor outline
    // adds them to board-picture pixels and edge scrolling changes both at once.
    s.scrollX = 0;
    s.scrollY = 0;
    timer("Timer14").setEnabled(false);
    frame("Frame21").setVisible(false);
    // An earthquake report still pending from the last game is not carried into this one.
    s.quakeOver = 0;
    // A load-only start keeps the music settings and the Combo1 text as they were.
    if (handOver_.loadOnly != 1) {
        s.musicSec = 0;
        s.musicMode = 0;
        s.autoTrack = 0;
        combo("Combo1").setText("Auto play");
    }
    ContinueMission();
    NewMap();
    OpenLoadScreen();
    // The mission's decorations with the tall cells over them, as every later repaint leaves them: a
    // castle's front walls stand from the first moment. The load screen's board stays black.
    if (handOver_.loadOnly != 1) drawTall();
}

// A fresh context for each pass, so the pass sees the current mission number; the context holds
// references to the state, slots and canvas rather than copies.
DrawContext GameForm::drawContext() { return DrawContext{*state_, slots_, *canvas_, handOver_.missionNo}; }

void GameForm::drawFull() {
    DrawContext c = drawContext();
    DrawTiles(c);
}
// Repaints only the flat cells marked in redraw and does not refresh picScroll, so the result
// appears only after a later refresh.
void GameForm::drawFlat() {
    DrawContext c = drawContext();
    DrawTiles32(c);
}
void GameForm::drawTall() {
    DrawContext c = drawContext();
    DrawTiles2(c);
}
void GameForm::drawTallClear() {
    DrawContext c = drawContext();
    DrawTiles3(c);
}

// Switches all eight outline lines at once, whatever the footprint uses; the next outline drawing
// hides the unused ones again.
void GameForm::cursorOutlineVisible(bool visible) {
    for (int i = 0; i < kCursorLines; ++i) line("Line1", i).setVisible(visible);
}

// Plays only when the hand-over's soundOn is exactly 1.
void GameForm::playSound(const char* fileName) {
    if (handOver_.soundOn == 1) app().services().sound.play(fileName);
}

}  // namespace game
