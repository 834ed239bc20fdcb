// The campaign check at a month start: in a mission's deadline year the city is judged once against the
// mission's goals. A completion raises the stored progress, stops the game clock and hands the city to the
// next mission in its mission file; either result shows on the board and ends the game a second later.

#include <string>

#include "board/game_form.h"
#include "board/number_text.h"
#include "simulation/game_state_file.h"
#include "simulation/mission_file.h"
#include "simulation/mission_goals.h"
#include "simulation/progress_file.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {

void GameForm::CheckMission() {
    if (const MissionGoals* row = deadlineRow(handOver_.missionNo, handOver_.year)) {
        if (!goalsMet(*row, *state_)) {
            missionFailed();
            return;
        }
        handOver_.missionNo = row->next;
    } else if (handOver_.missionNo != kCampaignFinished) {
        return;
    }
    missionCompleted();
}

// `missionNo` already holds the mission that follows the completed one, and keeps it.
void GameForm::missionCompleted() {
    GameState& s = *state_;
    const std::string& folder = app().services().programFolder;
    const int next = handOver_.missionNo;
    // A config.dat that cannot be read counts as a fresh player's.
    const int stored = readStoredProgress(folder).value_or(0);
    s.tempValue = stored;
    bool progressKept = true;
    if (next < stored) {
        handOver_.replayed = 1;
    } else {
        progressKept = raiseProgress(folder, next, handOver_) != ProgressUpdate::WriteFailed;
        handOver_.missionNo = next;
    }
    timer("Timer2").setEnabled(false);
    const bool cityKept = next >= kCampaignFinished || WriteGameState(missionFilePath(folder, next), s, handOver_);
    // The news bar shows one notice; without the progress the next mission stays locked, so that one wins.
    if (!progressKept)
        PostNews(kProgressNotSaved);
    else if (!cityKept)
        PostNews("The city could not be kept for the next mission");
    label("pop1").setCaption(numberText(s.population));
    showResult("MISSION COMPLETED");
    timer("Timer9").setEnabled(true);
}

// The game clock runs on until the end timer closes the game.
void GameForm::missionFailed() {
    showResult("MISSION FAILED");
    timer("Timer11").setEnabled(true);
}

}  // namespace game
