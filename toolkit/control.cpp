/*
 * Holds the state every control shares: its design identity, position, size, Visible and Enabled,
 * all copied from the design row at construction. Each public accessor first calls checkAlive,
 * which throws once alive_ is false, so a control kept past its form's unload fails loudly instead
 * of reading stale state. Setters that change something call the subclass hooks placeChanged or
 * enabledChanged and then ask the application for a new frame through changed.
 */
#include "toolkit/control.h"

#include <stdexcept>

#include "toolkit/application.h"
#include "toolkit/form.h"

namespace toolkit {

Control::Control(Form& form, const ControlDesign& design)
    : form_(&form),
      kind_(design.kind),
      name_(design.name),
      index_(design.index),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      visible_(design.visible),
      enabled_(design.enabled) {}

void Control::checkAlive() const {
    if (!alive_) {
        std::string id = name_;
        // Example: member 0 of the array seer on form frmMain reads frmMain.seer(0); a control
        // outside an array reads frmMain.seer.
        if (index_ != kNoIndex) id += "(" + std::to_string(index_) + ")";
        throw std::logic_error("control " + form_->name() + "." + id + " used after its form was unloaded");
    }
}

// Goes through the form to its application and does not check alive_ itself.
void Control::changed() { form_->app().requestFrame(); }

Form& Control::form() const {
    checkAlive();
    return *form_;
}

int Control::left() const {
    checkAlive();
    return left_;
}
int Control::top() const {
    checkAlive();
    return top_;
}
int Control::width() const {
    checkAlive();
    return width_;
}
int Control::height() const {
    checkAlive();
    return height_;
}

// Each single-value setter reads at least one value through a getter, so checkAlive runs before
// the other fields are read directly; all of them end in the four-value move.
void Control::setLeft(int v) { move(v, top(), width_, height_); }
void Control::setTop(int v) { move(left(), v, width_, height_); }
void Control::setWidth(int v) { move(left(), top_, v, height_); }
void Control::setHeight(int v) { move(left(), top_, width_, v); }
void Control::move(int left, int top) { move(left, top, width(), height_); }

void Control::move(int left, int top, int width, int height) {
    checkAlive();
    // Setting the current place is a no-op and asks for no frame.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Only a change of size reaches placeChanged; a pure move does not.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (resized) placeChanged();
    changed();
}

bool Control::visible() const {
    checkAlive();
    return visible_;
}

void Control::setVisible(bool v) {
    checkAlive();
    if (v == visible_) return;
    visible_ = v;
    changed();
}

bool Control::enabled() const {
    checkAlive();
    return enabled_;
}

void Control::setEnabled(bool v) {
    checkAlive();
    if (v == enabled_) return;
    enabled_ = v;
    // The hook runs after enabled_ is stored, so a subclass reacting to it already reads the new
    // value.
    enabledChanged();
    changed();
}

Control* Control::container() const {
    checkAlive();
    return container_;
}

}  // namespace toolkit
