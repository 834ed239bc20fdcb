// The save panel: the running game stored under a typed name in the program's folder, or over a saved
// game chosen from the list. The game goes on behind the panel; the file holds the moment of the click.

#include <string>

#include "board/game_form.h"
#include "platform/files.h"
#include "simulation/game_state_file.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"

namespace game {
namespace {

constexpr const char* kSuffix = ".sav";
constexpr const char* kSaveError = "Save Error";
constexpr const char* kNoChoice = "Choose from the list or enter a new one!";
constexpr const char* kUnsafeName = "A game name cannot contain / or control characters";
constexpr const char* kNotWritten = "The game could not be saved: ";  // followed by the system's reason

}  // namespace

void GameForm::registerSaveLoadHandlers() {
    onClick("savegame", [this](int) { openSavePanel(); });
    onClick("cmdsave", [this](int) { saveGame(); });
    onClick("Cancelsave", [this](int) { cancelSave(); });
    onClick("ldgame", [this](int) { openLoadPanel(); });
    onClick("cmdload", [this](int) { startLoad(); });
    onClick("cmdcancel", [this](int) { cancelLoad(); });
    onTimer("Timer3", [this](int) { loadDeferred(); });
    onTimer("Timer10", [this](int) { returnFromLoadScreen(); });
}

void GameForm::openSavePanel() {
    playSound("sound1.wav");
    frame("gamemenu").setVisible(false);
    fileList("File2").refresh();
    showFromOptions(frame("framesave"));
}

// A typed name wins over the list and always gets ".sav" added. A name that would leave the program's
// folder is refused, and a file that cannot be written is reported with the system's reason (a full disk,
// a read-only folder or file, a name too long), in a message box with the panel left open.
void GameForm::saveGame() {
    playSound("sound1.wav");
    platform::MessageBox& box = app().services().messageBox;
    const std::string& typed = textBox("txtsavename").text();
    const toolkit::FileListBox& list = fileList("File2");
    std::string path;
    if (!typed.empty()) {
        if (!isSafeSaveName(typed)) {
            box.show(kUnsafeName, kSaveError);
            return;
        }
        path = platform::joinPath(app().services().programFolder, typed + kSuffix);
    } else if (list.fileName().empty()) {
        box.show(kNoChoice, kSaveError);
        return;
    } else {
        path = platform::joinPath(list.path(), list.fileName());
    }
    if (const platform::WriteResult written = WriteGameState(path, *state_, handOver_); !written) {
        box.show(kNotWritten + written.error.message(), kSaveError);
        return;
    }
    frame("framesave").setVisible(false);
    PostNews("Game saved");
}

void GameForm::cancelSave() {
    playSound("sound1.wav");
    frame("framesave").setVisible(false);
    showOptionsFrame();
}

}  // namespace game
