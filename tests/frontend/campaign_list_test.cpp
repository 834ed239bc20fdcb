// The campaign list: entries open by the progress, the refusal under the list for a locked one, the
// details of the entry under the pointer, and each entry's briefing.

#include "tests/frontend/frontend_fixture.h"

namespace game {
namespace {

using testing::FrontEndTest;

// The demonstration entry is the separate label "Label10"; entries 0..11 are the indexed "Label6".
// At −1 it comes before entry 0, so a loop from kDemo to 11 goes through the list in order.
constexpr int kDemo = -1;

struct CampaignListTest : FrontEndTest {
    // Each test starts with the menu loaded. The tests set handOver.missionNo as the progress the
    // list is judged by.
    CampaignListTest() { loadMenu(); }
    // A click on the demonstration entry (kDemo) or on entry k, with the list on show.
    void clickEntry(int entry) {
        if (entry == kDemo) h.click(menu, "Label10");
        else h.click(menu, "Label6", entry);
    }
    void hoverEntry(int entry) {
        if (entry == kDemo) h.moveTo(menu, "Label10");
        else h.moveTo(menu, "Label6", entry);
    }
    // A briefing counts as open only when its frame shows and the list has been hidden. A briefing
    // frame shown over the list does not count.
    bool briefingOpen() { return menu.frame("Framecpgn").visible() && !menu.frame("campaign").visible(); }
};

TEST_F(CampaignListTest, EntriesOpenUpToTheProgressAndAtLeastTheFirstMission) {
    struct Case {
        int progress, lastOpen;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {5, 5}, {11, 11}, {12, 11}};
    // The last open entry is the progress, at least 1 and at most 11. Progress 0 still opens entry
    // 1, progress 12 opens all, and the demo and entry 0 are always open.
    for (const Case& c : cases) {
        handOver.missionNo = c.progress;
        for (int entry = kDemo; entry <= 11; ++entry) {
            SCOPED_TRACE("progress " + std::to_string(c.progress) + " entry " + std::to_string(entry));
            // An open entry hides the list, so the panel is opened again before every click.
            openPanel("campaign");
            clickEntry(entry);
            const bool open = entry <= c.lastOpen;
            EXPECT_EQ(briefingOpen(), open);
            EXPECT_TRUE(!open || shownCentred("Framecpgn"));
            // A locked entry keeps the list, shows the refusal frame "command7" and starts
            // "Timer1"; an open entry does none of these.
            EXPECT_EQ(menu.frame("campaign").visible(), !open);
            EXPECT_EQ(menu.frame("command7").visible(), !open);
            EXPECT_EQ(menu.timer("Timer1").enabled(), !open);
            // The timer is switched off so that a refusal's running timer cannot carry into the
            // next entry's click.
            menu.timer("Timer1").setEnabled(false);
        }
    }
}

// At progress 0 entry 2 is locked. The click is counted once, and the refusal appears at (248,
// 536).
TEST_F(CampaignListTest, LockMessageShowsForOneAndAQuarterSeconds) {
    handOver.missionNo = 0;
    openPanel("campaign");
    const int before = clicks();
    clickEntry(2);
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(menu.button("Command77").caption(), "Complete the previous missions first");
    EXPECT_TRUE(menu.frame("command7").visible());
    EXPECT_EQ(menu.frame("command7").left(), 248);
    EXPECT_EQ(menu.frame("command7").top(), 536);
    // After 1249 ms the refusal still shows; one more, 1250 in all, hides it, stops the timer and
    // leaves the list on show.
    h.advance(1249);
    EXPECT_TRUE(menu.frame("command7").visible());
    h.advance(1);
    EXPECT_FALSE(menu.frame("command7").visible());
    EXPECT_FALSE(menu.timer("Timer1").enabled());
    EXPECT_TRUE(menu.frame("campaign").visible());
}

// The refusal is hidden at once, without waiting for the timer, in two ways. A click on open entry
// 1 hides it and opens the briefing. "campaignback" hides it, closes the list and shows "startnew"
// centred.
TEST_F(CampaignListTest, ClickOnAnOpenEntryOrCancelHidesTheLockMessageAtOnce) {
    handOver.missionNo = 0;
    openPanel("campaign");
    clickEntry(3);
    ASSERT_TRUE(menu.frame("command7").visible());
    clickEntry(1);
    EXPECT_FALSE(menu.frame("command7").visible());
    EXPECT_TRUE(briefingOpen());

    openPanel("campaign");
    clickEntry(3);
    ASSERT_TRUE(menu.frame("command7").visible());
    h.click(menu, "campaignback");
    EXPECT_FALSE(menu.frame("command7").visible());
    EXPECT_FALSE(menu.frame("campaign").visible());
    EXPECT_TRUE(shownCentred("startnew"));
}

TEST_F(CampaignListTest, HoverShowsTheEntrysDetailsAndStatusByTheProgress) {
    // At progress 5, entries below 5 show COMPLETED, 5 and later NOT COMPLETED, and the demo Not
    // Applicable. Captions are compared as they stand, including the trailing space on entry 4's
    // fertility.
    handOver.missionNo = 5;
    openPanel("campaign");
    const std::size_t soundsBefore = h.sound.played.size();
    struct Case {
        int entry;
        const char *difficulty, *mapSize, *fertility, *status;
    } cases[] = {
        {kDemo, "Difficulty: Not Applicable", "Map size: Big", "Land fertiliy: Good", "Status: Not Applicable"},
        {0, "Difficulty: Very Easy", "Map size: Small", "Land fertiliy: Very Good", "Status: COMPLETED"},
        {4, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal ", "Status: COMPLETED"},
        {5, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal", "Status: NOT COMPLETED"},
        {6, "Difficulty: Intermediate", "Map size: Medium", "Land fertiliy: Normal", "Status: NOT COMPLETED"},
        {9, "Difficulty: Hard", "Map size: Small", "Land fertiliy: Bad", "Status: NOT COMPLETED"},
        {11, "Difficulty: Very Hard", "Map size: Very Small", "Land fertiliy: Bad", "Status: NOT COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        hoverEntry(c.entry);
        EXPECT_EQ(menu.label("difflbl").caption(), c.difficulty);
        EXPECT_EQ(menu.label("mapsizelbl").caption(), c.mapSize);
        EXPECT_EQ(menu.label("fertilelbl").caption(), c.fertility);
        EXPECT_EQ(menu.label("statuslbl").caption(), c.status);
        // Only the entry under the pointer is framed.
        EXPECT_EQ(menu.label("Label10").bordered(), c.entry == kDemo);
        // The border moves with the pointer, so after each hover exactly one label is framed: the
        // demo or the entry hovered.
        for (int k = 0; k <= 11; ++k) EXPECT_EQ(menu.label("Label6", k).bordered(), k == c.entry) << k;
    }
    // Raising the progress to 12 after the panel opened, then hovering entry 11 again, turns its
    // status to COMPLETED. The status is therefore read from the progress at hover time, and 11 <
    // 12 counts as completed.
    handOver.missionNo = 12;
    hoverEntry(11);
    EXPECT_EQ(menu.label("statuslbl").caption(), "Status: COMPLETED");
    // No sound plays on hover in this list.
    EXPECT_EQ(h.sound.played.size(), soundsBefore);
}

TEST_F(CampaignListTest, EntryCaptionsAsTheyStand) {
    // Captions keep their leading spaces: entries that begin a part read " PART n:", and the
    // others are indented with spaces instead.
    EXPECT_EQ(menu.label("Label10").caption(), " PART 1: Tutorial 1");
    EXPECT_EQ(menu.label("Label6", 0).caption(), "           Tutorial 2");
    EXPECT_EQ(menu.label("Label6", 1).caption(), " PART 2: Dream of a farmer");
    EXPECT_EQ(menu.label("Label6", 10).caption(), " PART 5: City in the castle");
    EXPECT_EQ(menu.label("Label6", 11).caption(), "           Mission impossible");
    // Entries stand 24 pixels apart from a top of 96, so entry 11 is at 96 + 264 = 360.
    EXPECT_EQ(menu.label("Label6", 11).top(), 96 + 24 * 11);
}

TEST_F(CampaignListTest, EachEntryOpensItsBriefing) {
    // Progress 12 opens every entry. The demo and entry 0 are the two tutorials, and entry k from
    // 1 on is MISSION k. Each goal starts with one space.
    handOver.missionNo = 12;
    struct Case {
        int entry;
        const char *title, *goal;
    } cases[] = {
        {kDemo, "TUTORIAL 1", " No objectives for this tutorial"},
        {0, "TUTORIAL 2", " 250 people and 500 food in two years"},
        {1, "MISSION 1", " 500 people and 1500 food in two years"},
        {2, "MISSION 2", " 1000 people, 2500 golds and religion rating > 75% in two years"},
        {3, "MISSION 3", " 1000 people,2000 food and 2000 golds in one year"},
        {4, "MISSION 4", " 1000 people in one year"},
        {5, "MISSION 5", " 1500 people and 6000 golds in two years"},
        {6, "MISSION 6", " 1750 people,1000 food and 1000 golds in two years"},
        {7, "MISSION 7", " 750 people,all the residences are apartments"},
        {8, "MISSION 8", " 1000 people,all the residences are apartments and all ratings > 90 in one year"},
        {9, "MISSION 9", " 1250 people,all the residences are apartments and all ratings = 100 in two years"},
        {10, "MISSION 10", " 750 people in one year"},
        {11, "MISSION 11", " 1250 people"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        openPanel("campaign");
        clickEntry(c.entry);
        ASSERT_TRUE(briefingOpen());
        EXPECT_EQ(menu.frame("Frame1").caption(), c.title);
        EXPECT_EQ(menu.label("goalinfo").caption(), c.goal);
        const std::string& king = menu.label("cpgninfo").caption();
        // The king's text must start with exactly four spaces: within its first five characters,
        // the first one that is not a space is at index 4.
        EXPECT_EQ(king.substr(0, 5).find_first_not_of(' '), 4u) << king;
    }
}

// Every text is compared as it stands, punctuation, spacing and trailing space included. The cases
// are not in entry order; each opens the panel again, so order does not matter.
TEST_F(CampaignListTest, KingsTextsWordForWord) {
    handOver.missionNo = 12;
    struct Case {
        int entry;
        const char* text;
    } cases[] = {
        {kDemo,
         "    In this first tutorial mission you dont need to do anything; just watch how an efficient city is "
         "succesfully created. The demo will last for 2 minutes."},
        {0,
         "    In this tutorial mission, you can practice creating an effective city. You will have plenty of gold and "
         "some food initially. Do not forget to build farms to support your growing population."},
        {2,
         "    Not bad,you founded a pretty village.Do you remember the gold I gave you?Now it is time to pay back;I "
         "will take 2500 gold from your village soon,so plan your economy quickly.Additionally, I frequently need "
         "soldiers and the best soldiers are religious ones, so keep the religion popular in your village."},
        {3,
         "    Well, you are quite succesful considering you are a farmer who do not carry noble blood,I will charge "
         "you with more important missions;but your village should be in good conditions before you leave.Go and be "
         "sure it has a stable economy."},
        {6,
         "    You are surprising me with your progress,now grow your city more and be sure it has a stable economy "
         "before you finish with there.By the way,you will not get food supply anymore,produce your own food. "},
        {8, "    Well done but this is not enough, keep growing your city."},
        {1,
         "    I,your mighty king,heard that you are very talented in planning your village's food "
         "production.If you are such a gifted person I may have use of you;I give you a chance of having the "
         "honor to serve your king.Our royal army grows and gets stronger each day; we need food for our "
         "soldiers,I will give you 400 golds from royal treasury and charge you with the foundation of a new "
         "farmer village in the fertile lands of our kingdom.Do not fail."},
        {4,
         "    Since you proved yourself ,I will give you an important duty,my advisors suggest that some "
         "suitable locations in the shores of our kingdom can be harbors for trade ships,so I made an harbor "
         "built in such a location,now you will create a village for merchants which will provide our kingdom "
         "high taxes,you will receive regular food supply so build a town quickly"},
        {5,
         "    Well done,now concentrate on attracting wealthy people to your village and collect as much tax "
         "as possible,do not forget,this is not a farmer city,you must provide various public services to "
         "your people if you want to attract merchants and nobles to your city"},
        {7,
         "    You are indeed very talented,now you will be charged with a somewhat more challenging "
         "task,create a pretty city for the noble people of our kingdom,you will be provided with food and "
         "gold regularly so be quick."},
        {9,
         "    I am planning a final challenge for you,at the end of which you will have your reward for "
         "spending your life in the service of your king,but this will be a surprise,now focus on your "
         "city,this is where I plan to live in the future,so be careful and make it more prosperous"},
        {10,
         "    Now it makes about 14 years since you started to serve me,I must admit that you are very "
         "intelligent -even more than most of the nobles around me- .I will charge you with a last duty,in "
         "which you will have to use your abilities very effectively to overcome.You will build a city in one "
         "of our eastern castles.The outside of castle is quite unsafe so build your city inside."},
        {11,
         "    Very good,now since you completed every mission I charged to you,I can speak without doubt.I am "
         "not as healthy as when I was once.I am too tired,Since I do not have a son,I will give my daughter "
         "to you;then you will be noble,noble enough to be the new king,then I can retire.Yes my son,these "
         "are my plans,but if you achieve one last mission..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        openPanel("campaign");
        clickEntry(c.entry);
        EXPECT_EQ(menu.label("cpgninfo").caption(), c.text);
    }
}

TEST_F(CampaignListTest, BriefingCancelReturnsToTheList) {
    handOver.missionNo = 3;
    openPanel("campaign");
    clickEntry(3);
    ASSERT_TRUE(briefingOpen());
    const int before = clicks();
    // "Command11" leaves the briefing: the click is counted once, the briefing frame hides and the
    // list shows centred again.
    h.click(menu, "Command11");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(menu.frame("Framecpgn").visible());
    EXPECT_TRUE(shownCentred("campaign"));
}

TEST_F(CampaignListTest, PictureOfTheListAndABriefing) {
    // At progress 5, entry 4 is open and entry 7 is locked. The first picture shows entry 4's
    // details with the refusal under the list, and the second shows entry 4's briefing.
    handOver.missionNo = 5;
    openPanel("campaign");
    hoverEntry(4);
    clickEntry(7);  // locked: the refusal under the list
    h.saveFrame("menu_campaign_list.png");
    openPanel("campaign");
    clickEntry(4);
    h.saveFrame("menu_briefing.png");
}

}  // namespace
}  // namespace game
