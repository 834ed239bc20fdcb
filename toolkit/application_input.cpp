// The mouse: which control an event goes to, capture from press to release, Click, and tooltips.
#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/units.h"

namespace toolkit {
namespace {

constexpr int kTooltipDelayMs = 500;
constexpr int kTooltipBelowPointer = 20;
constexpr int kTooltipPadX = 3;
constexpr int kTooltipPadY = 2;
const Font kTooltipFont{"MS Sans Serif", 8.25, false};

}  // namespace

void Application::dispatch(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    // A message on screen takes all the input; the window's Quit still ends the program.
    if (messageShown() && event.kind != Kind::Quit) {
        messageInput(event);
        return;
    }
    const int button = static_cast<int>(event.button);
    switch (event.kind) {
        case Kind::Quit: ended_ = true; break;
        case Kind::MouseMove: mouseMove(event.x, event.y, event.inScreen); break;
        case Kind::MouseDown: mouseDown(event.x, event.y, button, event.inScreen); break;
        case Kind::MouseUp: mouseUp(event.x, event.y, button, event.inScreen); break;
        case Kind::Text: typeText(event.text); break;
        case Kind::Key: pressKey(event.key); break;
    }
}

Application::Target Application::targetAt(int x, int y) const {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        Form* f = *it;
        // The first visible form from the top that contains the point wins. Its current generation
        // is recorded, so a target kept from an earlier load of the form later fails alive().
        if (f->visible() && Layout::formArea(*f).contains(x, y)) return {f, Layout::hit(*f, x, y), f->generation_};
    }
    return {};
}

bool Application::alive(const Target& t) const {
    // Alive means the form is loaded, in the same load as when it was targeted, and the control,
    // if any, has not been dropped.
    return t.form && t.form->loaded_ && t.form->generation_ == t.generation && (!t.control || t.control->alive_);
}

// Alive, and neither the control nor a container of it is disabled (it may have been disabled since the
// press).
bool Application::reachable(const Target& t) const {
    if (!alive(t)) return false;
    // A disabled container makes everything inside it unreachable.
    for (const Control* c = t.control; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

namespace {

MouseArgs argsFor(Form& form, Control* control, int x, int y, int button) {
    const Rect origin = control ? Layout::clientScreenArea(*control) : Layout::formArea(form);
    MouseArgs args;
    args.index = control ? control->index() : kNoIndex;
    args.button = button;
    // Coordinates are made relative to the control's client area, or to the form when there is no
    // control: a point at (120, 90) over a client area at (100, 80) gives (20, 10).
    args.x = static_cast<float>(x - origin.x);
    args.y = static_cast<float>(y - origin.y);
    return args;
}

}  // namespace

void Application::mouseMove(int x, int y, bool inScreen) {
    pointer_ = {x, y};
    if (droppedCombo()) {
        dropDownHover(x, y);
        return;
    }
    // While any button is held, moves go to the captured target wherever the pointer is, and
    // tooltips stay off. Without a held button, the target is hit-tested, and a pointer in the
    // letterbox bars reaches nothing.
    const Target t = buttonsDown_ ? captured_ : (inScreen ? targetAt(x, y) : Target{});
    hover(buttonsDown_ ? Target{} : t);
    if (reachable(t))
        t.form->raiseMouse(t.control, &Form::Handlers::mouseMove, argsFor(*t.form, t.control, x, y, buttonsDown_));
}

void Application::mouseDown(int x, int y, int button, bool inScreen) {
    pointer_ = {x, y};
    hideTooltip();
    tip_ = {};
    const bool first = buttonsDown_ == 0;
    if (droppedCombo()) {
        // The press belongs to the dropped list, not to what lies under it.
        if (first) captured_ = {};
        // buttonsDown_ is a bit mask of held buttons, so a second button adds its bit.
        buttonsDown_ |= button;
        if (button == kLeftButton && inScreen) dropDownPress(x, y);
        else closeDropDown();
        return;
    }
    // Presses in the letterbox bars reach no control, nor do the buttons pressed while one is held there.
    if (first) captured_ = inScreen ? targetAt(x, y) : Target{};
    buttonsDown_ |= button;
    const Target t = captured_;
    // Only a left button that starts a press focuses, selects or drops a list; a left press made
    // while another button is held does not.
    if (first && button == kLeftButton) leftPress(t, x, y);
    if (reachable(t))
        t.form->raiseMouse(t.control, &Form::Handlers::mouseDown, argsFor(*t.form, t.control, x, y, button));
}

void Application::mouseUp(int x, int y, int button, bool inScreen) {
    pointer_ = {x, y};
    // A release whose press was never recorded is ignored.
    if (!(buttonsDown_ & button)) return;  // pressed before the program saw it
    buttonsDown_ &= ~button;
    const Target t = captured_;
    // Capture lasts until the last held button is released.
    if (buttonsDown_ == 0) captured_ = {};
    if (reachable(t))
        t.form->raiseMouse(t.control, &Form::Handlers::mouseUp, argsFor(*t.form, t.control, x, y, button));
    // Click: the left button pressed and released over the same control.
    if (button == kLeftButton && inScreen && reachable(t) && targetAt(x, y) == t) leftClick(t);
}

void Application::hover(const Target& hovered) {
    const bool hasTip = alive(hovered) && hovered.control && hovered.control->kind() == ControlKind::Label &&
                        !static_cast<const Label*>(hovered.control)->toolTipText().empty();
    // Staying on the same label keeps its delay running; any other target restarts the 500 ms
    // delay.
    if (hasTip && hovered == tip_) return;
    hideTooltip();
    tip_ = hasTip ? hovered : Target{};
    tipDue_ = now() + kTooltipDelayMs;
}

void Application::hideTooltip() {
    if (!tipShown_) return;
    tipShown_ = false;
    requestFrame();
}

void Application::showTooltipWhenDue() {
    if (!tip_.form || tipShown_ || now() < tipDue_) return;
    if (!alive(tip_)) {
        tip_ = {};
        return;
    }
    tipShown_ = true;
    // The tooltip stays where the pointer was when it appeared, even if the pointer moves on.
    tipAt_ = pointer_;
    requestFrame();
}

void Application::drawTooltip(Picture& screen) {
    if (!tipShown_ || !alive(tip_)) return;
    const std::string& text = static_cast<const Label*>(tip_.control)->toolTipText();
    const int w = textWidth(kTooltipFont, text) + 2 * kTooltipPadX;
    const int h = lineHeight(kTooltipFont) + 2 * kTooltipPadY;
    // x is clamped so the box fits on screen. The box sits 20 pixels below the pointer unless that
    // would pass the bottom edge, in which case it goes just above the pointer.
    const int x = std::clamp(tipAt_.x, 0, std::max(0, screen.width() - w));
    int y = tipAt_.y + kTooltipBelowPointer;
    if (y + h > screen.height()) y = tipAt_.y - h;
    Canvas canvas(screen, {0, 0, screen.width(), screen.height()});
    canvas.fill({x, y, w, h}, kTooltipBack);
    canvas.outline({x, y, w, h}, kBlack);
    canvas.text(x + kTooltipPadX, y + kTooltipPadY, kTooltipFont, text, kTooltipText);
}

}  // namespace toolkit
