#include "frontend/hand_over.h"

namespace game {

void resetMenuDefaults(HandOver& h) {
    h.openDifficulty = kDefaultDifficulty;
    h.mapSide = 24;
    h.fertility = 1;
    h.startGoldLevel = 2;
    h.loadOnly = 0;
    h.missionNo = kOpenPlayMission;
    h.soundOn = 1;
}

void chooseOpenPlay(HandOver& h) {
    h.missionNo = kOpenPlayMission;
    h.year = kStartYear;
    h.startMission = 0;
    h.freshMap = 1;
}

}  // namespace game
