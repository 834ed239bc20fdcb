// The campaign list: thirteen entries whose details show under the pointer, locked until the progress
// reaches them; an open entry's briefing takes the list's place.

#include <array>
#include <utility>

#include "frontend/briefings.h"
#include "frontend/first_menu.h"
#include "frontend/menu_panels.h"
#include "frontend/mission_handover.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

using namespace toolkit::design;
using Rows = std::vector<toolkit::ControlDesign>;

// The list frame and the briefing frame; the list's inner frames are inset 8 and 16 pixels from
// these edges.
constexpr int kListWidth = 585, kListHeight = 441;
constexpr int kBriefingWidth = 481, kBriefingHeight = 417;
constexpr int kEntryLeft = 40, kEntryWidth = 249, kEntryHeight = 25;
// The demonstration sits one step above entry 0, and entry k sits at 96 + 24·k, so entry 11 is at
// 360.
constexpr int kDemoEntryTop = 72, kFirstEntryTop = 96, kEntryStep = 24;
// The refusal stays up for one timer interval: the first tick hides it and switches the timer off.
constexpr int kLockMessageMs = 1250;
// The demonstration and entries 0 and 1 open whatever the progress; from entry 2 on, an entry
// opens only when missionNo is at least its number.
constexpr int kAlwaysOpenEntries = 2;  // the tutorial mission and the first mission

constexpr double kTitlePoints = 14.25;
constexpr double kTextPoints = 11.25;
constexpr double kSmallPoints = 9.75;

// Names that the handlers look up; Label6 is an indexed family with one label for each entry
// 0..11.
constexpr const char* kDemoEntryLabel = "Label10";
constexpr const char* kEntryLabel = "Label6";
constexpr const char* kLockMessage = "command7";
constexpr const char* kLockTimer = "Timer1";

// An entry's caption and the details its hover shows.
struct EntryText {
    const char* caption;
    const char* difficulty;
    const char* mapSize;
    const char* fertility;
};

// The demonstration, then entries 0..11.
constexpr std::array<EntryText, 13> kEntries{{
    {" PART 1: Tutorial 1", "Difficulty: Not Applicable", "Map size: Big", "Land fertiliy: Good"},
    {"           Tutorial 2", "Difficulty: Very Easy", "Map size: Small", "Land fertiliy: Very Good"},
    {" PART 2: Dream of a farmer", "Difficulty: Easy", "Map size: Small", "Land fertiliy: Good"},
    {"           Payback", "Difficulty: Easy", "Map size: Small", "Land fertiliy: Good"},
    {"           Power of nature", "Difficulty: Easy", "Map size: Small", "Land fertiliy: Good"},
    {" PART 3: City in the coast", "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal "},
    {"           The golden harbor", "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal"},
    {"           Beyond new horizons", "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal"},
    {" PART 4: The capital", "Difficulty: Hard", "Map size: Small", "Land fertiliy: Bad"},
    {"           Way to the prosperity", "Difficulty: Hard", "Map size: Small", "Land fertiliy: Bad"},
    {"           City that shines", "Difficulty: Hard", "Map size: Small", "Land fertiliy: Bad"},
    {" PART 5: City in the castle", "Difficulty: Very Hard", "Map size: Very Small", "Land fertiliy: Bad"},
    {"           Mission impossible", "Difficulty: Very Hard", "Map size: Very Small", "Land fertiliy: Bad"},
}};
// The demonstration reads row 0 and entry k reads row k + 1, so entry 11 reads row 12; entry must
// be kDemoEntry or 0..11.
const EntryText& entryText(int entry) { return kEntries[entry == kDemoEntry ? 0 : entry + 1]; }

// Status lines used by the hover.
constexpr const char* kDemoStatus = "Status: Not Applicable";
constexpr const char* kCompleted = "Status: COMPLETED";
constexpr const char* kNotCompleted = "Status: NOT COMPLETED";

void addCampaignList(Rows& rows) {
    rows.push_back(
        frame("campaign").place(0, 0, kListWidth, kListHeight).back(kMenuPanelColour).bordered(false).hidden());
    // The background around the inner frame and the inner frame itself: moving onto them clears the hover.
    rows.push_back(button("Command1")
                       .in("campaign")
                       .place(8, 8, kListWidth - 16, kListHeight - 16)
                       .back(kMenuButtonColour)
                       .graphical()
                       .flat());
    // Frame9 covers the list's interior, which leaves Command1 showing only as an 8-pixel ring
    // around it, so the two can carry separate mouse-move handlers.
    rows.push_back(frame("Frame9").in("campaign").place(16, 16, kListWidth - 32, kListHeight - 32)
                       .back(kMenuPanelColour).bordered(false));
    rows.push_back(label("campaigntitle").in("campaign").place(176, 32, 233, 25).caption("CAMPAIGN ")
                       .font(menuFont(kTitlePoints)).centred().transparent());
    rows.push_back(label(kDemoEntryLabel).in("campaign").place(kEntryLeft, kDemoEntryTop, kEntryWidth, kEntryHeight)
                       .caption(entryText(kDemoEntry).caption).font(menuFont(kTextPoints)).transparent());
    // The click and mouse-move handlers receive index k back, and that index is the entry number.
    for (int k = 0; k <= kLastCampaignEntry; ++k)
        rows.push_back(label(kEntryLabel, k)
                           .in("campaign")
                           .place(kEntryLeft, kFirstEntryTop + kEntryStep * k, kEntryWidth, kEntryHeight)
                           .caption(entryText(k).caption)
                           .font(menuFont(kTextPoints))
                           .transparent());
    rows.push_back(frame("mission").in("campaign").place(328, 120, 201, 129).caption("MISSION DETAILS:")
                       .font(menuFont(kTextPoints)).back(kMenuPanelColour));
    // These captions start as field names; every hover over an entry overwrites all four of them.
    const std::array<std::pair<const char*, const char*>, 4> details{{
        {"difflbl", "Difficulty:"},
        {"mapsizelbl", "Map size: "},
        {"fertilelbl", "Land fertility: "},
        {"statuslbl", "Status: "},
    }};
    // Row i sits at 24 + 24·i, so statuslbl is at 96.
    for (int i = 0; i < static_cast<int>(details.size()); ++i)
        rows.push_back(label(details[i].first).in("mission").place(8, 24 + 24 * i, 185, 25)
                           .caption(details[i].second).font(menuFont(kSmallPoints)).transparent());
    rows.push_back(button("campaignback").in("campaign").place(360, 296, 153, 33).caption("Cancel")
                       .font(menuFont(kTextPoints)).back(kMenuButtonColour).graphical());
}

// Below the list, never moved: a locked entry's refusal.
void addLockMessage(Rows& rows) {
    // The refusal is placed in the form rather than inside the campaign frame, so hiding the list
    // leaves it alone; campaignback hides it explicitly.
    rows.push_back(frame(kLockMessage).place(248, 536, 321, 49).back(kMenuPanelColour).bordered(false).hidden());
    rows.push_back(button("Command77").in(kLockMessage).place(0, 0, 321, 49)
                       .caption("Complete the previous missions first").font(menuFont(kTextPoints))
                       .back(kMenuButtonColour).graphical());
    // Starts disabled; openCampaignEntry enables it on a refusal, and its tick handler disables it
    // again.
    rows.push_back(timer(kLockTimer).interval(kLockMessageMs).disabled());
}

// The briefing panel starts hidden and with empty texts; openCampaignEntry or a return from a
// mission fills Frame1's caption, cpgninfo and goalinfo.
void addBriefing(Rows& rows) {
    rows.push_back(frame("Framecpgn").place(0, 0, kBriefingWidth, kBriefingHeight).back(kMenuPanelColour)
                       .bordered(false).hidden());
    for (const auto& edge : panelEdge("Framecpgn", kBriefingWidth, kBriefingHeight)) rows.push_back(edge);
    rows.push_back(frame("Frame1").in("Framecpgn").place(24, 24, 433, 241).font(menuFont(kTextPoints))
                       .back(kMenuPanelColour));
    rows.push_back(label("cpgninfo").in("Frame1").place(16, 32, 401, 201).font(menuFont(kTextPoints)).transparent());
    rows.push_back(frame("goalsframe").in("Framecpgn").place(24, 272, 433, 73).caption("GOALS")
                       .font(menuFont(kTextPoints)).back(kMenuPanelColour));
    rows.push_back(label("goalinfo").in("goalsframe").place(16, 24, 401, 41).font(menuFont(kTextPoints)).transparent());
    rows.push_back(button("Command11").in("Framecpgn").place(136, 360, 97, 29).caption("Cancel")
                       .font(menuFont(kSmallPoints)).back(kMenuButtonColour).graphical());
    rows.push_back(button("Command14").in("Framecpgn").place(256, 360, 97, 29).caption("Play")
                       .font(menuFont(kSmallPoints)).back(kMenuButtonColour).graphical());
}

}  // namespace

// Appends the rows in order: the list, the refusal, the briefing, then the rows of handOverDesign
// unchanged.
std::vector<toolkit::ControlDesign> campaignDesign() {
    Rows rows;
    addCampaignList(rows);
    addLockMessage(rows);
    addBriefing(rows);
    for (const auto& row : handOverDesign()) rows.push_back(row);
    return rows;
}

void FirstMenu::registerCampaignHandlers() {
    // The demonstration label is not part of the indexed family, so it passes kDemoEntry itself.
    onMouseMove(kDemoEntryLabel, [this](const toolkit::MouseArgs&) { hoverCampaignEntry(kDemoEntry); });
    onMouseMove(kEntryLabel, [this](const toolkit::MouseArgs& m) { hoverCampaignEntry(m.index); });
    onClick(kDemoEntryLabel, [this](int) { openCampaignEntry(kDemoEntry); });
    onClick(kEntryLabel, [this](int index) { openCampaignEntry(index); });
    // One tick ends the refusal: the timer switches itself off before the frame is hidden.
    onTimer(kLockTimer, [this](int) {
        timer(kLockTimer).setEnabled(false);
        frame(kLockMessage).setVisible(false);
    });
    // Cancel in the briefing brings the list back centred; chosenEntry_ keeps the entry last
    // clicked.
    onClick("Command11", [this](int) {
        app().services().sound.play("sound1.wav");
        frame("Framecpgn").setVisible(false);
        showCentred(frame("campaign"));
    });
    // Cancel in the list returns to the NEW GAME submenu and drops any refusal on show; the
    // refusal timer stays enabled until its next tick.
    onClick("campaignback", [this](int) {
        app().services().sound.play("sound1.wav");
        frame(kLockMessage).setVisible(false);
        frame("campaign").setVisible(false);
        showCentred(frame("startnew"));
    });
    registerHandOverHandlers();
}

// Frames the entry under the pointer and tells its details; no sound plays in this list.
void FirstMenu::hoverCampaignEntry(int entry) {
    // Only the hovered label keeps a border; with kDemoEntry, all twelve indexed labels lose
    // theirs and the demonstration label gains one.
    for (int k = 0; k <= kLastCampaignEntry; ++k) label(kEntryLabel, k).setBordered(k == entry);
    label(kDemoEntryLabel).setBordered(entry == kDemoEntry);
    const EntryText& text = entryText(entry);
    label("difflbl").setCaption(text.difficulty);
    label("mapsizelbl").setCaption(text.mapSize);
    label("fertilelbl").setCaption(text.fertility);
    // Entry k counts as completed once missionNo exceeds k: with missionNo 3, entries 0..2 read
    // COMPLETED and entry 3 reads NOT COMPLETED.
    const char* status = entry == kDemoEntry ? kDemoStatus : handOver_.missionNo > entry ? kCompleted : kNotCompleted;
    label("statuslbl").setCaption(status);
}

// A locked entry leaves the list on show with the refusal under it; `chosenEntry` keeps the entry all the
// same. The progress is in `missionNo` while the menu is on show.
void FirstMenu::openCampaignEntry(int entry) {
    // The click sounds whether or not the entry opens.
    app().services().sound.play("sound1.wav");
    chosenEntry_ = entry;
    // A click on an entry that opens also clears a refusal left from an earlier click.
    frame(kLockMessage).setVisible(false);
    // With missionNo 3, entry 3 opens and entry 4 is refused; the demonstration and entries 0 and
    // 1 pass because they are below 2.
    if (entry >= kAlwaysOpenEntries && handOver_.missionNo < entry) {
        frame(kLockMessage).setVisible(true);
        timer(kLockTimer).setEnabled(true);
        return;
    }
    // These are the list's words; a return from a mission fills the same controls from its own
    // texts for entries 0..4 and 12.
    const Briefing& briefing = listBriefing(entry);
    frame("Frame1").setCaption(briefing.title);
    label("cpgninfo").setCaption(briefing.kingText);
    label("goalinfo").setCaption(briefing.goal);
    showBriefing(entry);
}

// Also reached from a return from a mission, which fills the texts after this call.
void FirstMenu::showBriefing(int entry) {
    chosenEntry_ = entry;
    frame("campaign").setVisible(false);
    showCentred(frame("Framecpgn"));
}

}  // namespace game
