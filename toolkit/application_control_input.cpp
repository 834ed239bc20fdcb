// What controls do themselves with the player's input: a press focuses a text box, selects a file or
// scrolls a file list, or drops a combo box's list; a click ticks a check box; typed text and editing
// keys go to the focused text box.
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"

namespace toolkit {

bool Application::shown(const Target& t) const {
    return reachable(t) && t.control && t.form->visible() && !Layout::visibleArea(*t.control).empty();
}

bool Application::hasFocus(const Control& control) const { return focus_.control == &control && alive(focus_); }

void Application::leftPress(const Target& t, int x, int y) {
    if (focus_.form) requestFrame();  // the caret goes
    focus_ = {};
    if (!reachable(t) || !t.control) return;
    Control& c = *t.control;
    const Rect client = Layout::clientScreenArea(c);
    switch (c.kind()) {
        case ControlKind::TextBox:
            focus_ = t;
            requestFrame();
            static_cast<TextBox&>(c).placeCaret(x - client.x);
            break;
        case ControlKind::FileListBox: static_cast<FileListBox&>(c).press(x - client.x, y - client.y); break;
        case ControlKind::ComboBox: dropDown(t); break;
        default: break;
    }
}

void Application::leftClick(const Target& t) {
    const ControlKind kind = t.control ? t.control->kind() : ControlKind::Frame;
    // Lists click when an entry is chosen, not when their box is clicked.
    if (kind == ControlKind::ComboBox || kind == ControlKind::FileListBox) return;
    if (kind == ControlKind::CheckBox) static_cast<CheckBox*>(t.control)->toggle();
    else t.form->raiseClick(t.control);
}

TextBox* Application::focusedTextBox() const {
    return shown(focus_) ? static_cast<TextBox*>(focus_.control) : nullptr;
}

void Application::typeText(const std::string& utf8) {
    if (TextBox* box = focusedTextBox()) box->type(utf8);
}

void Application::pressKey(platform::Key key) {
    if (TextBox* box = focusedTextBox()) box->pressKey(key);
}

}  // namespace toolkit
