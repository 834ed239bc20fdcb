/*
 * Sets the hand-over defaults that every menu load restores before loadProgress reads config.dat.
 */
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

}  // namespace game
