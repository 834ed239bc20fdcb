#pragma once
// The four short sound effects, synthesised from noise bursts ringing through tuned resonators.

#include <cstdint>
#include <vector>

namespace audio {

constexpr int kEffectSampleRate = 44100;

std::vector<int16_t> woodenClick();  // sound1.wav: clicks on labels and buttons
std::vector<int16_t> lightTick();    // sound2.wav: toolbar choice, menu hover
std::vector<int16_t> hammerKnock();  // sound3.wav: a building goes up
std::vector<int16_t> crumble();      // sound4.wav: demolition

} // namespace audio
