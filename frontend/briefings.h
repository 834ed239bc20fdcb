#pragma once
// The briefings the campaign list opens: the title over the king's text and the goal below it.

namespace game {

struct Briefing {
    const char* title;
    const char* kingText;
    const char* goal;
};

// The entry that stands for the demonstration in the campaign list.
constexpr int kDemoEntry = -1;
constexpr int kLastCampaignEntry = 11;
constexpr int kFinishedCampaign = 12;

// The briefing the campaign list opens for `entry` (kDemoEntry or 0..11).
const Briefing& listBriefing(int entry);

}  // namespace game
