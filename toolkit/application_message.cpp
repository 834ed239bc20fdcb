// The message on top of every form: while it is up the mouse and the keys are its alone. A left press
// and release on OK closes it, as do Return and Escape; any other input is swallowed.
#include "toolkit/application.h"
#include "toolkit/events.h"
#include "toolkit/message_panel.h"

namespace toolkit {
namespace {

MessagePanel panelOf(const std::string& text, const std::string& title) {
    return MessagePanel::of(text, title, platform::kScreenWidth, platform::kScreenHeight);
}

}  // namespace

void Application::showMessage(const std::string& text, const std::string& title) {
    messages_.push_back({text, title});
    if (messages_.size() > 1) return;
    // What the forms were in the middle of ends here: a press in progress, a tooltip, a dropped list.
    captured_ = {};
    hideTooltip();
    tip_ = {};
    closeDropDown();
    okHeld_ = false;
    requestFrame();
}

void Application::messageInput(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    const int button = static_cast<int>(event.button);
    const auto onOk = [&] {
        const Message& m = messages_.front();
        return event.inScreen && panelOf(m.text, m.title).ok.contains(event.x, event.y);
    };
    switch (event.kind) {
        case Kind::MouseMove:
            pointer_ = {event.x, event.y};
            if (okHeld_) requestFrame();  // OK looks pressed only under the pointer
            break;
        case Kind::MouseDown:
            // Buttons pressed now are not counted as held, so their release after the message is ignored.
            pointer_ = {event.x, event.y};
            if (button == kLeftButton && onOk()) {
                okHeld_ = true;
                requestFrame();
            }
            break;
        case Kind::MouseUp:
            pointer_ = {event.x, event.y};
            buttonsDown_ &= ~button;
            if (button != kLeftButton || !okHeld_) break;
            okHeld_ = false;
            requestFrame();
            if (onOk()) closeMessage();
            break;
        case Kind::Key:
            if (event.key == platform::Key::Return || event.key == platform::Key::Escape) closeMessage();
            break;
        case Kind::Text:
        case Kind::Quit: break;
    }
}

void Application::closeMessage() {
    messages_.pop_front();
    okHeld_ = false;
    requestFrame();
}

void Application::drawMessage(Picture& screen) {
    if (messages_.empty()) return;
    const Message& m = messages_.front();
    const MessagePanel panel = panelOf(m.text, m.title);
    panel.draw(screen, okHeld_ && panel.ok.contains(pointer_.x, pointer_.y));
}

}  // namespace toolkit
