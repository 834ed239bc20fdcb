/*
 * Shows the game's 800 x 600 frame in a full-screen desktop window and turns SDL events into
 * InputEvents. present() copies a frame into a streaming texture, and render() scales it into the
 * letterboxed view, again whenever the window is exposed. waitEvent() loops over SDL events,
 * dropping those translate() has no InputEvent for, until one maps or the time runs out. Mouse
 * positions go through a Letterbox fitted to the window size; the picture goes through one fitted
 * to the renderer's output size.
 */
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::sdl {
namespace {

// Other buttons map to None, which translate() drops.
MouseButton buttonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

Key keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Both Enter keys count as Return.
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        default: return Key::None;
    }
}

}  // namespace

SdlWindow::SdlWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    // Set before the texture is created, as the scale quality is taken then; nearest keeps scaled
    // pixels sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("Hamlet", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kScreenWidth,
                               kScreenHeight, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // RGB888 stores 0x00RRGGBB in 32 bits, the layout present() is given.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                 kScreenHeight);
    if (!texture_) throw std::runtime_error(std::string("cannot make the screen texture: ") + SDL_GetError());
    SDL_SetWindowGrab(window_, SDL_TRUE);
    SDL_ShowCursor(SDL_ENABLE);
    // Without this no SDL_TEXTINPUT events arrive.
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    SDL_StopTextInput();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Window size, not renderer output size, because mouse coordinates come in window units.
Letterbox SdlWindow::letterbox() const {
    int w = kScreenWidth, h = kScreenHeight;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h);
}

std::optional<InputEvent> SdlWindow::translate(const SDL_Event& event) {
    // Fitted anew for each event, so a changed window size is followed.
    const Letterbox box = letterbox();
    InputEvent out;
    switch (event.type) {
        case SDL_QUIT:
            out.kind = InputEvent::Kind::Quit;
            return out;
        case SDL_MOUSEMOTION: {
            const Point p = box.toScreen(event.motion.x, event.motion.y);
            out.kind = InputEvent::Kind::MouseMove;
            out.x = p.x;
            out.y = p.y;
            // A point in the bars still gets screen coordinates; inScreen tells it apart.
            out.inScreen = box.onScreen(event.motion.x, event.motion.y);
            return out;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const MouseButton button = buttonOf(event.button.button);
            // Returning nothing makes waitEvent() keep waiting.
            if (button == MouseButton::None) return std::nullopt;
            const Point p = box.toScreen(event.button.x, event.button.y);
            out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
            out.x = p.x;
            out.y = p.y;
            out.button = button;
            out.inScreen = box.onScreen(event.button.x, event.button.y);
            return out;
        }
        case SDL_TEXTINPUT:
            out.kind = InputEvent::Kind::Text;
            out.text = event.text.text;
            return out;
        case SDL_KEYDOWN: {
            const Key key = keyOf(event.key.keysym.sym);
            if (key == Key::None) return std::nullopt;
            out.kind = InputEvent::Kind::Key;
            out.key = key;
            return out;
        }
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlWindow::waitEvent(int timeoutMs) {
    // The deadline is fixed once, so untranslated events don't extend the wait: with 100 ms and a
    // dropped event at 30 ms, the next wait is 70 ms.
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
    for (;;) {
        SDL_Event event;
        const Uint64 now = SDL_GetTicks64();
        // A timeoutMs of 0 gives a wait of 0, a single poll.
        const int wait = timeoutMs < 0 ? -1 : static_cast<int>(deadline > now ? deadline - now : 0);
        const int got = wait < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, wait);
        // Timeout or error.
        if (!got) return std::nullopt;
        if (auto translated = translate(event)) return translated;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) render();
        if (timeoutMs >= 0 && SDL_GetTicks64() >= deadline) return std::nullopt;
    }
}

void SdlWindow::present(const std::uint32_t* pixels) {
    // Pitch: 800 pixels of 4 bytes, 3200 bytes per row.
    SDL_UpdateTexture(texture_, nullptr, pixels, kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
    render();
}

// Shows the texture's last frame; the window asks for this again whenever it is uncovered.
void SdlWindow::render() {
    int outW = kScreenWidth, outH = kScreenHeight;
    // Output size in pixels, which can differ from the window size on scaled desktops.
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const Letterbox box = Letterbox::fit(outW, outH);
    const SDL_Rect view{box.viewX, box.viewY, box.viewWidth, box.viewHeight};
    // Clearing to black paints the bars.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &view);
    SDL_RenderPresent(renderer_);
}

Point SdlWindow::position() const {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return letterbox().toScreen(x, y);
}

DisplayMode SdlDisplay::current() const {
    if (applied_) return *applied_;
    SDL_DisplayMode mode{};
    // Without the desktop's mode, the screen's own 800 x 600 at 32 bits and 60 Hz is reported.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {kScreenWidth, kScreenHeight, 32, 60};
    return {mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate};
}

bool SdlDisplay::apply(const DisplayMode& mode) {
    // Records only and always reports success; current() returns this from now on.
    applied_ = mode;
    return true;
}

}  // namespace platform::sdl
