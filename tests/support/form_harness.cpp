/*
 * Implements the harness's time and input helpers on top of the headless machine's virtual clock
 * and the toolkit application. Mouse calls send a MouseMove first whenever the target differs from
 * the recorded pointer, so the pointer the game reads follows every press and release.
 * Control-based calls turn a form control into a screen point from its layout, then reuse the
 * pixel-based calls. Time calls step the clock and run the application's due timers.
 */
#include "tests/support/form_harness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/files.h"
#include "toolkit/layout.h"
#include "toolkit/png.h"

namespace test_support {

using platform::InputEvent;

// app is built from services, so services must stay declared before app, since members initialise
// in declaration order.
FormHarness::FormHarness(int, std::string programFolder)
    : services(servicesFor(std::move(programFolder))), app(services) {}

void FormHarness::advance(std::int64_t ms) {
    const std::int64_t target = clock.nowMs() + ms;
    while (true) {
        const auto due = app.nextDue();
        // Stops when nothing is due or the next tick lies past the target; otherwise each due tick
        // runs at its own time, so a 25 ms timer over 1000 ms fires 40 times.
        if (!due || *due > target) break;
        // An overdue timer runs at the current time instead of moving the clock back.
        if (*due > clock.nowMs()) clock.set(*due);
        app.runDueTimers();
    }
    clock.set(target);
}

// A single run of due timers after one clock move, so ticks that fell inside the jump collapse
// into one.
void FormHarness::jump(std::int64_t ms) {
    clock.advance(ms);
    app.runDueTimers();
}

void FormHarness::send(InputEvent::Kind kind, int x, int y, int button) {
    InputEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = static_cast<platform::MouseButton>(button);
    app.dispatch(event);
}

void FormHarness::moveTo(int x, int y) {
    pointer.at = {x, y};
    send(InputEvent::Kind::MouseMove, x, y, 0);
}

void FormHarness::press(int x, int y, int button) {
    // No extra MouseMove when the pointer is already here, so repeated presses at one spot send
    // only button events.
    if (!(pointer.at == platform::Point{x, y})) moveTo(x, y);
    send(InputEvent::Kind::MouseDown, x, y, button);
}

void FormHarness::release(int x, int y, int button) {
    if (!(pointer.at == platform::Point{x, y})) moveTo(x, y);
    send(InputEvent::Kind::MouseUp, x, y, button);
}

void FormHarness::click(int x, int y, int button) {
    press(x, y, button);
    release(x, y, button);
}

platform::Point FormHarness::screenPoint(toolkit::Form& form, std::string_view name, int index,
                                         std::optional<LocalPoint> at) {
    const toolkit::Control& control = form.control(name, index);
    // With a local point the result is the client area's origin plus the offset, even where that
    // part is hidden.
    if (at) {
        const toolkit::Rect client = toolkit::Layout::clientScreenArea(control);
        return {client.x + at->x, client.y + at->y};
    }
    // Without one, the centre of the visible area: {100, 200, 50, 20} gives (125, 210); a control
    // with nothing visible throws.
    const toolkit::Rect shown = toolkit::Layout::visibleArea(control);
    if (shown.empty()) throw std::logic_error(std::string(name) + " cannot be seen on the screen");
    return {shown.x + shown.w / 2, shown.y + shown.h / 2};
}

void FormHarness::moveTo(toolkit::Form& form, std::string_view name, int index, std::optional<LocalPoint> at) {
    const auto p = screenPoint(form, name, index, at);
    moveTo(p.x, p.y);
}

void FormHarness::press(toolkit::Form& form, std::string_view name, int index, int button,
                        std::optional<LocalPoint> at) {
    const auto p = screenPoint(form, name, index, at);
    press(p.x, p.y, button);
}

void FormHarness::release(toolkit::Form& form, std::string_view name, int index, int button,
                          std::optional<LocalPoint> at) {
    const auto p = screenPoint(form, name, index, at);
    release(p.x, p.y, button);
}

void FormHarness::click(toolkit::Form& form, std::string_view name, int index, int button,
                        std::optional<LocalPoint> at) {
    const auto p = screenPoint(form, name, index, at);
    click(p.x, p.y, button);
}

void FormHarness::type(const std::string& text) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = text;
    app.dispatch(event);
}

void FormHarness::key(platform::Key key) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.key = key;
    app.dispatch(event);
}

void FormHarness::quit() { send(InputEvent::Kind::Quit, pointer.at.x, pointer.at.y, 0); }

const toolkit::Picture& FormHarness::frame() { return app.composeFrame(); }

toolkit::Pixel FormHarness::screenPixel(int x, int y) { return frame().at(x, y); }

std::string savePictureIn(const toolkit::Picture& picture, const std::string& folder, const std::string& fileName) {
    const std::string path = platform::joinPath(folder, fileName);
    // A failed write marks the test failed but still returns the path.
    EXPECT_TRUE(toolkit::savePng(picture, path)) << "could not write " << path;
    return path;
}

}  // namespace test_support
