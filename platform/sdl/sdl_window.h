#pragma once
#include <memory>

#include "platform/display.h"
#include "platform/letterbox.h"
#include "platform/pointer.h"
#include "platform/window.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace platform::sdl {

// The borderless full-screen window: the 800 x 600 screen scaled evenly to the desktop with black bars,
// the pointer confined to it. Also answers where the pointer is, in screen pixels.
class SdlWindow final : public Window, public Pointer {
public:
    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    std::optional<InputEvent> waitEvent(int timeoutMs) override;
    void present(const std::uint32_t* pixels) override;
    Point position() const override;

private:
    std::optional<InputEvent> translate(const SDL_Event& event);
    Letterbox letterbox() const;
    void render();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

// Reads the desktop's mode. Applying one only records it: the scaled full-screen window already shows
// 800 x 600 while the program runs, and a real mode change would outlive a crash.
class SdlDisplay final : public Display {
public:
    DisplayMode current() const override;
    bool apply(const DisplayMode& mode) override;

private:
    std::optional<DisplayMode> applied_;
};

}  // namespace platform::sdl
