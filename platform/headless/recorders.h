#pragma once
// Stand-ins for the machine that remember what the game asked of them.

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/music.h"
#include "platform/pointer.h"
#include "platform/sound.h"

namespace platform::headless {

class RecordingSound final : public SoundPlayer {
public:
    void play(const std::string& fileName) override { played.push_back(fileName); }
    std::vector<std::string> played;
};

// Records the device commands as "close", "open <path>" and "play".
class RecordingMusic final : public MusicDevice {
public:
    void close() override { commands.push_back("close"); }
    bool open(const std::string& path) override {
        commands.push_back("open " + path);
        return true;
    }
    void play() override { commands.push_back("play"); }
    std::vector<std::string> commands;
};

class RecordingDisplay final : public Display {
public:
    explicit RecordingDisplay(DisplayMode mode = {1024, 768, 32, 60}) : mode_(mode) {}
    DisplayMode current() const override { return mode_; }
    bool apply(const DisplayMode& mode) override {
        applied.push_back(mode);
        mode_ = mode;
        return true;
    }
    std::vector<DisplayMode> applied;

private:
    DisplayMode mode_;
};

class SettablePointer final : public Pointer {
public:
    Point position() const override { return at; }
    Point at;
};

// Records every message; when a box to pass them on to is set, shows them there as well.
class RecordingMessageBox final : public MessageBox {
public:
    void show(const std::string& text, const std::string& title) override {
        shown.push_back({text, title});
        if (passOnTo) passOnTo->show(text, title);
    }
    struct Message {
        std::string text, title;
    };
    std::vector<Message> shown;
    MessageBox* passOnTo = nullptr;
};

}  // namespace platform::headless
