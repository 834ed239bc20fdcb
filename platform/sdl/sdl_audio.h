#pragma once
#include <map>
#include <string>

#include "platform/music.h"
#include "platform/sound.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

// The audio device shared by the sound effects and the music. Without a device everything stays silent.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool available() const { return open_; }

private:
    bool open_ = false;
};

// WAV effects on one channel: a new sound cuts the one playing.
class SdlSound final : public SoundPlayer {
public:
    SdlSound(const SdlAudio& audio, std::string programFolder);
    ~SdlSound() override;
    void play(const std::string& fileName) override;

private:
    const SdlAudio& audio_;
    std::string folder_;
    std::map<std::string, Mix_Chunk*> loaded_;
};

// MIDI through SDL_mixer's synthesiser with a General MIDI soundfont.
class SdlMusic final : public MusicDevice {
public:
    explicit SdlMusic(const SdlAudio& audio);
    ~SdlMusic() override;
    void close() override;
    bool open(const std::string& path) override;
    void play() override;

private:
    const SdlAudio& audio_;
    Mix_Music* music_ = nullptr;
};

}  // namespace platform::sdl
