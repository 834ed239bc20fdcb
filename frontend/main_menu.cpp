// The main menu, the NEW GAME submenu, the credits and the hover over their items.

#include <array>
#include <string>

#include "frontend/first_menu.h"
#include "frontend/menu_panels.h"
#include "toolkit/application.h"

namespace game {
namespace {

using namespace toolkit::design;
using toolkit::Pixel;
using Rows = std::vector<toolkit::ControlDesign>;

constexpr Pixel kHoverYellow = toolkit::rgb(255, 255, 0);

constexpr int kItemWidth = 155, kItemHeight = 33;
constexpr int kCaptionLeft = 8, kCaptionTop = 5, kCaptionWidth = 145, kCaptionHeight = 25;

constexpr int kMainWidth = 233, kMainHeight = 281;
constexpr int kNewGameWidth = 233, kNewGameHeight = 337;
constexpr int kInnerFrameInset = 24;  // Frame7 in startnew
constexpr int kCreditsWidth = 393, kCreditsHeight = 369;

const char* const kClickSound = "sound1.wav";
const char* const kHoverSound = "sound2.wav";

// A panel: the frame in the panel colour over the two nested edges that give it its framed look.
void addPanel(Rows& rows, const std::string& name, int width, int height) {
    rows.push_back(frame(name).place(0, 0, width, height).back(kMenuPanelColour).bordered(false).hidden());
    for (const auto& edge : panelEdge(name, width, height)) rows.push_back(edge);
}

// A menu item: the button picture with its caption on it.
void addItem(Rows& rows, const std::string& container, const char* picture, const char* item, const char* caption,
             int left, int top) {
    rows.push_back(pictureBox(picture).in(container).place(left, top, kItemWidth, kItemHeight)
                       .picture("menu/button.png"));
    rows.push_back(label(item).in(picture).place(kCaptionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight)
                       .caption(caption).font(menuFont(11.25)).centred().transparent());
}

void addMainMenu(Rows& rows) {
    addPanel(rows, "main", kMainWidth, kMainHeight);
    rows.push_back(image("menuTitle").in("main").place(20, 34, 193, 41).picture("menu/title.png"));
    addItem(rows, "main", "Picture1", "mainnew", "NEW GAME", 40, 96);
    addItem(rows, "main", "Picture2", "mainload", "LOAD GAME", 40, 136);
    addItem(rows, "main", "Picture5", "maincredits", "CREDITS", 40, 176);
    addItem(rows, "main", "ivir", "mainquit", "EXIT GAME", 40, 216);
}

void addNewGameMenu(Rows& rows) {
    addPanel(rows, "startnew", kNewGameWidth, kNewGameHeight);
    rows.push_back(frame("Frame7").in("startnew")
                       .place(kInnerFrameInset, kInnerFrameInset, kNewGameWidth - 2 * kInnerFrameInset,
                              kNewGameHeight - 2 * kInnerFrameInset)
                       .back(kMenuPanelColour).bordered(false));
    addItem(rows, "Frame7", "Picture6", "stcampaign", "CAMPAIGN", 16, 8);
    addItem(rows, "Frame7", "Picture9", "stpuzzle", "PUZZLE PLAY", 16, 48);
    addItem(rows, "Frame7", "Picture7", "stopen", "OPEN PLAY", 16, 88);
    rows.push_back(label("Label4").in("Frame7").place(24, 136, 137, 97).font(menuFont(9)).centred().bordered()
                       .back(kMenuButtonColour));
    addItem(rows, "Frame7", "Picture8", "stback", "BACK TO MAIN", 16, 248);
}

void addCredits(Rows& rows) {
    addPanel(rows, "Frame10", kCreditsWidth, kCreditsHeight);
    const auto text = [&rows](const char* name, const char* caption, int top, double size) {
        rows.push_back(label(name).in("Frame10").place(32, top, kCreditsWidth - 64, 25).caption(caption)
                           .font(menuFont(size)).centred().transparent());
    };
    text("creditsTitle", "HAMLET CREDITS", 32, 14.25);
    text("creditsGame", "Game by:", 80, 11.25);
    text("creditsGame1", "The Hamlet team", 104, 9.75);
    text("creditsMusic", "Music by:", 144, 11.25);
    text("creditsMusic1", "Tunes written for the game", 168, 9.75);
    text("creditsMusic2", "and played by your own synthesizer", 192, 9.75);
    text("creditsContact", "Contact:", 232, 11.25);
    text("creditsContact1", "README.md in the game's source folder", 256, 9.75);
    rows.push_back(button("creditsOk").in("Frame10").place((kCreditsWidth - 97) / 2, 304, 97, 33).caption("Ok")
                       .font(menuFont(11.25)).back(kMenuButtonColour).graphical());
}

// The hover rectangles on the screen: they match the items of a panel centred on the 800 by 600 screen and
// stay where they are whatever the panel does. Bounds are inclusive.
constexpr int kHoverLeft = 330, kHoverRight = 470;
struct HoverItem {
    int code;
    const char* item;
    int top, bottom;
};
constexpr std::array<HoverItem, 4> kMainItems{{
    {1, "mainnew", 259, 281},
    {2, "mainload", 299, 321},
    {5, "maincredits", 339, 361},
    {6, "mainquit", 379, 401},
}};
constexpr std::array<HoverItem, 4> kNewGameItems{{
    {1, "stcampaign", 169, 189},
    {4, "stpuzzle", 209, 229},
    {2, "stopen", 249, 269},
    {3, "stback", 409, 429},
}};

struct Hint {
    const char* item;
    const char* text;
};
constexpr std::array<Hint, 5> kHints{{
    {"stcampaign", " Campaign mode consists of tutorials and many missions based on a medieval story."},
    {"stopen", "In the open play mode, there are no specific goals to be met,you can create your city as you like"},
    {"stpuzzle", "This is a funny but difficult mode,consists of challenging missions"},
    {"stback", "Back to main menu"},
    {"Frame7", ""},
}};

// The campaign list's background clears the entries' hover marks: its inner frame every entry, the outer
// background only the first ten, so an entry left straight for the outer background keeps its frame.
constexpr int kLastListEntry = 11;
constexpr int kLastOuterEntry = 9;

constexpr int kLoadGameMission = 15;  // no campaign city and no decorations while the saved game is chosen

// Lights the item of `code` (0: none) and darkens the others; true when an item has just lit up.
bool lightItem(toolkit::Form& form, const std::array<HoverItem, 4>& items, int code) {
    bool lit = false;
    for (const HoverItem& h : items) {
        toolkit::Label& caption = form.label(h.item);
        const Pixel colour = h.code == code ? kHoverYellow : toolkit::kBlack;
        if (caption.foreColor() == colour) continue;
        caption.setForeColor(colour);
        lit |= colour == kHoverYellow;
    }
    return lit;
}

}  // namespace

std::vector<toolkit::ControlDesign> mainMenuDesign() {
    Rows rows;
    rows.push_back(image("menuBackground").place(0, 0, 800, 600).picture("menu/background.png"));
    addMainMenu(rows);
    addNewGameMenu(rows);
    addCredits(rows);
    rows.push_back(label("lblloading").place(0, 0, 281, 73).caption("Please wait while loading...")
                       .font(menuFont(14.25)).centred().bordered().back(kMenuButtonColour));
    rows.push_back(timer("Timer4").interval(500).disabled());
    rows.push_back(timer("Timer5").interval(30));
    return rows;
}

void FirstMenu::registerMainMenuHandlers() {
    onClick("mainnew", [this](int) { click("main", "startnew"); });
    onClick("maincredits", [this](int) { click("main", "Frame10"); });
    onClick("creditsOk", [this](int) { click("Frame10", "main"); });
    onClick("stback", [this](int) { click("startnew", "main"); });
    onClick("stopen", [this](int) { click("startnew", "openplay"); });
    onClick("mainload", [this](int) {
        click("main", "lblloading");
        timer("Timer4").setEnabled(true);
        handOver_.missionNo = kLoadGameMission;
    });
    onClick("mainquit", [this](int) { exitGame(); });
    onClick("stcampaign", [this](int) {
        app().services().sound.play(kClickSound);
        label("statuslbl").setCaption(handOver_.missionNo > 0 ? "Status: COMPLETED" : "Status: NOT COMPLETED");
        frame("startnew").setVisible(false);
        showPanel("campaign");
    });
    onClick("stpuzzle", [this](int) {
        app().services().sound.play(kClickSound);
        frame("startnew").setVisible(false);
        showPuzzleList();
    });
    for (const Hint& hint : kHints)
        onMouseMove(hint.item, [this, text = hint.text](const toolkit::MouseArgs&) {
            label("Label4").setCaption(text);
        });
    onMouseMove("Frame9", [this](const toolkit::MouseArgs&) { clearCampaignHover(kLastListEntry); });
    onMouseMove("Command1", [this](const toolkit::MouseArgs&) { clearCampaignHover(kLastOuterEntry); });
    onTimer("Timer4", [this](int) { loadGameHandOver(); });
    onTimer("Timer5", [this](int) { hoverPoll(); });
}

// Every click of the menu sounds, whatever the sound-effects switch says.
void FirstMenu::click(std::string_view hide, std::string_view show) {
    app().services().sound.play(kClickSound);
    control(hide).setVisible(false);
    showPanel(show);
}

// The program ends with the menu form, the only form loaded at this moment.
void FirstMenu::exitGame() {
    app().services().sound.play(kClickSound);
    displayModes_.restoreDisplayMode();
    unload();
}

// The load flag goes up before the game form is shown: its load reads it and opens on the load screen.
void FirstMenu::loadGameHandOver() {
    timer("Timer4").setEnabled(false);
    handOver_.loadOnly = 1;
    gameForm_->show();
    hide();
    unload();
}

void FirstMenu::hoverPoll() {
    menuCursorPos_ = app().services().pointer.position();
    if (frame("main").visible()) hoverMainMenu();
    if (frame("startnew").visible()) hoverNewGameMenu();
}

void FirstMenu::clearCampaignHover(int lastEntry) {
    for (int k = 0; k <= lastEntry; ++k) label("Label6", k).setBordered(false);
    label("difflbl").setCaption("Difficulty: ");
    label("mapsizelbl").setCaption("Map size: ");
    label("fertilelbl").setCaption("Land fertiliy: ");
    label("statuslbl").setCaption(handOver_.missionNo > 1 ? "Status:" : "Status: ");
    label("Label10").setBordered(false);
}

namespace {

// Beside the items every caption goes black and the hover code keeps its last value; over the column the
// code follows the pointer. True when an item has just lit up.
bool hover(toolkit::Form& form, const std::array<HoverItem, 4>& items, platform::Point at, int& code) {
    if (at.x < kHoverLeft || at.x > kHoverRight) {
        lightItem(form, items, 0);
        return false;
    }
    code = 0;
    for (const HoverItem& h : items)
        if (at.y >= h.top && at.y <= h.bottom) code = h.code;
    return lightItem(form, items, code);
}

}  // namespace

// An item that lights up sounds once, while the sound effects are on.
void FirstMenu::hoverMainMenu() {
    if (hover(*this, kMainItems, menuCursorPos_, mainHover_) && handOver_.soundOn == 1)
        app().services().sound.play(kHoverSound);
}

void FirstMenu::hoverNewGameMenu() {
    if (hover(*this, kNewGameItems, menuCursorPos_, subHover_) && handOver_.soundOn == 1)
        app().services().sound.play(kHoverSound);
}

}  // namespace game
