/*
 * Holds the thirteen mission briefings in a fixed table and gives one of them out for an entry
 * number. Each entry pairs a title with the story text and a line of objectives, and the table
 * keeps them in the order the lookup expects: the demonstration first, then list entries 0 to 11.
 * The texts live in a constant array with static storage, so a returned reference stays valid for
 * the whole run and no caller can change the text through it.
 */
#include "frontend/briefings.h"

#include <array>

namespace game {
namespace {

// The demonstration, then entries 0..11.
constexpr std::array<Briefing, 13> kListBriefings{{
    {"TUTORIAL 1",
     "    In this first tutorial mission you dont need to do anything; just watch how an efficient city "
     "is succesfully created. The demo will last for 2 minutes.",
     " No objectives for this tutorial"},
    {"TUTORIAL 2",
     "    In this tutorial mission, you can practice creating an effective city. You will have plenty of "
     "gold and some food initially. Do not forget to build farms to support your growing population.",
     " 250 people and 500 food in two years"},
    {"MISSION 1",
     "    I,your mighty king,heard that you are very talented in planning your village's food "
     "production.If you are such a gifted person I may have use of you;I give you a chance of having the "
     "honor to serve your king.Our royal army grows and gets stronger each day; we need food for our "
     "soldiers,I will give you 400 golds from royal treasury and charge you with the foundation of a new "
     "farmer village in the fertile lands of our kingdom.Do not fail.",
     " 500 people and 1500 food in two years"},
    {"MISSION 2",
     "    Not bad,you founded a pretty village.Do you remember the gold I gave you?Now it is time to pay "
     "back;I will take 2500 gold from your village soon,so plan your economy quickly.Additionally, I "
     "frequently need soldiers and the best soldiers are religious ones, so keep the religion popular in "
     "your village.",
     " 1000 people, 2500 golds and religion rating > 75% in two years"},
    {"MISSION 3",
     "    Well, you are quite succesful considering you are a farmer who do not carry noble blood,I will "
     "charge you with more important missions;but your village should be in good conditions before you "
     "leave.Go and be sure it has a stable economy.",
     " 1000 people,2000 food and 2000 golds in one year"},
    {"MISSION 4",
     "    Since you proved yourself ,I will give you an important duty,my advisors suggest that some "
     "suitable locations in the shores of our kingdom can be harbors for trade ships,so I made an harbor "
     "built in such a location,now you will create a village for merchants which will provide our kingdom "
     "high taxes,you will receive regular food supply so build a town quickly",
     " 1000 people in one year"},
    {"MISSION 5",
     "    Well done,now concentrate on attracting wealthy people to your village and collect as much tax "
     "as possible,do not forget,this is not a farmer city,you must provide various public services to "
     "your people if you want to attract merchants and nobles to your city",
     " 1500 people and 6000 golds in two years"},
    {"MISSION 6",
     "    You are surprising me with your progress,now grow your city more and be sure it has a stable "
     "economy before you finish with there.By the way,you will not get food supply anymore,produce your "
     "own food. ",
     " 1750 people,1000 food and 1000 golds in two years"},
    {"MISSION 7",
     "    You are indeed very talented,now you will be charged with a somewhat more challenging "
     "task,create a pretty city for the noble people of our kingdom,you will be provided with food and "
     "gold regularly so be quick.",
     " 750 people,all the residences are apartments"},
    {"MISSION 8",
     "    Well done but this is not enough, keep growing your city.",
     " 1000 people,all the residences are apartments and all ratings > 90 in one year"},
    {"MISSION 9",
     "    I am planning a final challenge for you,at the end of which you will have your reward for "
     "spending your life in the service of your king,but this will be a surprise,now focus on your "
     "city,this is where I plan to live in the future,so be careful and make it more prosperous",
     " 1250 people,all the residences are apartments and all ratings = 100 in two years"},
    {"MISSION 10",
     "    Now it makes about 14 years since you started to serve me,I must admit that you are very "
     "intelligent -even more than most of the nobles around me- .I will charge you with a last duty,in "
     "which you will have to use your abilities very effectively to overcome.You will build a city in one "
     "of our eastern castles.The outside of castle is quite unsafe so build your city inside.",
     " 750 people in one year"},
    {"MISSION 11",
     "    Very good,now since you completed every mission I charged to you,I can speak without doubt.I am "
     "not as healthy as when I was once.I am too tired,Since I do not have a son,I will give my daughter "
     "to you;then you will be noble,noble enough to be the new king,then I can retire.Yes my son,these "
     "are my plans,but if you achieve one last mission...",
     " 1250 people"},
}};

}  // namespace

// The demonstration's entry reads slot 0, and list entry e reads slot e + 1. For example, entry 0
// gives the TUTORIAL 2 briefing, and entry 2 reads slot 3, the MISSION 2 text. This way each entry
// from 1 to 11 lands on the mission bearing its own number. The caller must pass kDemoEntry or an
// entry from 0 to 11, because the array has only thirteen slots.
const Briefing& listBriefing(int entry) { return kListBriefings[entry == kDemoEntry ? 0 : entry + 1]; }

}  // namespace game
