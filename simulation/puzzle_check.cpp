// The puzzle check, once a second: the goal bar, the count of the residence puzzles and the puzzle's goal.
// A result shows on the board, a solved puzzle is stored in config.dat, and the game ends a second later.

#include <string>

#include "board/game_form.h"
#include "board/mission_codes.h"
#include "board/number_text.h"
#include "simulation/mission_goals.h"
#include "simulation/progress_file.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr int kPuzzleBarLeft = 100;
constexpr int kPuzzleBarTop = 560;
constexpr int kCellsPerResidence = 4;

enum class Verdict { Open, Completed, Failed };

Verdict judge(const PuzzleGoal& goal, const GameState& s, int year, bool collapsePending) {
    switch (goal.kind) {
        case PuzzleKind::People: return s.population >= goal.target ? Verdict::Completed : Verdict::Open;
        case PuzzleKind::Residences:
            if (collapsePending) return Verdict::Open;
            return static_cast<double>(s.cellCount) / kCellsPerResidence >= goal.target ? Verdict::Completed : Verdict::Open;
        case PuzzleKind::GoldInYear:
            if (year != kPuzzleDeadlineYear) return Verdict::Open;
            return s.gold >= goal.target ? Verdict::Completed : Verdict::Failed;
    }
    return Verdict::Open;
}

}  // namespace

// The goal bar shows in the normal view; in an access view it keeps its state.
void GameForm::puzzleCheckTick() {
    if (handOver_.missionNo < mission::kFirstPuzzle) {
        frame("Frame21").setVisible(false);
        timer("Timer14").setEnabled(false);
        return;
    }
    if (state_->viewMode == 0) {
        frame("Frame21").move(kPuzzleBarLeft, kPuzzleBarTop);
        frame("Frame21").setVisible(true);
    }
    const PuzzleGoal* goal = puzzleGoal(handOver_.missionNo);
    if (goal == nullptr) return;
    const bool collapsePending = timer("Timer8").enabled();
    if (goal->kind == PuzzleKind::Residences) showResidenceCount(goal->residenceText, collapsePending);
    switch (judge(*goal, *state_, handOver_.year, collapsePending)) {
        case Verdict::Open: return;
        case Verdict::Completed: puzzleSolved(); break;
        case Verdict::Failed: showResult("MISSION FAILED"); break;
    }
    timer("Timer14").setEnabled(false);
    handOver_.fromPuzzle = 1;
    label("pop1").setCaption(numberText(state_->population));
    timer("Timer15").setEnabled(true);
}

// The tents on show are counted; while a collapse is pending the bar keeps its last count.
void GameForm::showResidenceCount(const char* residenceText, bool collapsePending) {
    GameState& s = *state_;
    s.cellCount = tentCells(s);
    if (collapsePending) return;
    const double residences = static_cast<double>(s.cellCount) / kCellsPerResidence;
    button("label18").setCaption(std::string(residenceText) + " (current:" + numberText(residences) + ")");
}

void GameForm::puzzleSolved() {
    showResult("MISSION COMPLETED");
    if (!storeSolvedPuzzle(app().services().programFolder, handOver_.missionNo, handOver_))
        PostNews(kProgressNotSaved);
}

}  // namespace game
