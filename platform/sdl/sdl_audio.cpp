/*
 * Opens one audio device shared by the sound effects and the music. SdlAudio opens it and records
 * whether that worked, and SdlSound and SdlMusic check available() before each mixer call, so
 * everything stays silent without a device. Both keep a reference to the SdlAudio and must be
 * destroyed before it.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>

#include "platform/files.h"

namespace platform::sdl {
namespace {

constexpr int kEffectChannel = 0;
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

void chooseSoundFont() {
    for (const char* path : kSoundFonts) {
        std::error_code ec;
        // An error from exists() counts as the file not being there.
        if (std::filesystem::exists(path, ec)) {
            Mix_SetSoundFonts(path);
            return;
        }
    }
    std::fprintf(stderr, "no General MIDI soundfont found; the music stays silent\n");
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "no audio device (%s); playing silently\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MID);
    // One channel only, so playing on channel 0 cuts whatever sound is on it.
    Mix_AllocateChannels(1);
    chooseSoundFont();
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlSound::SdlSound(const SdlAudio& audio, std::string programFolder)
    : audio_(audio), folder_(std::move(programFolder)) {}

SdlSound::~SdlSound() {
    // Halted first so that no chunk still playing is freed.
    if (audio_.available()) Mix_HaltChannel(kEffectChannel);
    for (auto& [name, chunk] : loaded_)
        if (chunk) Mix_FreeChunk(chunk);
}

void SdlSound::play(const std::string& fileName) {
    if (!audio_.available()) return;
    auto it = loaded_.find(fileName);
    // A failed load is cached as null too, so a missing file is tried only once.
    if (it == loaded_.end()) it = loaded_.emplace(fileName, Mix_LoadWAV(joinPath(folder_, fileName).c_str())).first;
    if (!it->second) return;  // a missing sound plays nothing
    Mix_PlayChannel(kEffectChannel, it->second, 0);
}

SdlMusic::SdlMusic(const SdlAudio& audio) : audio_(audio) {}

SdlMusic::~SdlMusic() { close(); }

void SdlMusic::close() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlMusic::open(const std::string& path) {
    // The old music goes even when the new one fails to load.
    close();
    if (!audio_.available()) return false;
    music_ = Mix_LoadMUS(path.c_str());
    return music_ != nullptr;
}

void SdlMusic::play() {
    if (music_) Mix_PlayMusic(music_, 1);
}

}  // namespace platform::sdl
