// The handlers of the music list, the statistics panel and the preferences and options panels.
// SAVE GAME and LOAD GAME belong to the saved-game panels, which register their own.

#include "board/game_form.h"
#include "toolkit/controls.h"

namespace game {

void GameForm::registerPanelHandlers() {
    onClick("Combo1", [this](int) { chooseMusic(); });
    onTimer("Timer100", [this](int) { musicTick(); });

    onClick("Statusreport", [this](int) { openStatistics(); });
    onClick("statusclose", [this](int) { closeStatistics(); });
    onClick("taxrateminus", [this](int) { changeTaxRate(-1); });
    onClick("taxrateplus", [this](int) { changeTaxRate(1); });

    onClick("Command5", [this](int) { openPreferences(); });
    onClick("command7", [this](int) { frame("showpref").setVisible(false); });
    onClick("gamespeedminus", [this](int) { slowerGame(); });
    onClick("gamespeedplus", [this](int) { fasterGame(); });
    onClick("scrollspeedminus", [this](int) { toggleSoundEffects(); });

    onClick("gmmenu", [this](int) { openOptions(); });
    onClick("Command17", [this](int) { frame("gamemenu").setVisible(false); });
    onClick("Command19", [this](int) { quitGame(); });
}

}  // namespace game
