#pragma once
// What every control has: its name and index in the form's design, a place in its container, Visible and
// Enabled. A control belongs to one load of its form: after the form is unloaded every use of it is a
// programming error and throws std::logic_error (the next load makes new controls).

#include <string>
#include <vector>

#include "toolkit/design.h"
#include "toolkit/rect.h"

namespace toolkit {

class Canvas;
class Form;

class Control {
public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& form() const;

    // Place in the container's pixels (a picture box's children: pixels of its image).
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top);
    void move(int left, int top, int width, int height);

    bool visible() const;
    void setVisible(bool v);
    bool enabled() const;
    void setEnabled(bool v);

    // The container this control stands in; nullptr for the form itself.
    Control* container() const;

protected:
    Control(Form& form, const ControlDesign& design);

    // Throws std::logic_error when the control's form was unloaded since it was made.
    void checkAlive() const;
    // Asks for a new frame.
    void changed();

    virtual void placeChanged() {}
    virtual void enabledChanged() {}

private:
    friend class Form;
    friend class Application;
    friend class Layout;

    // Drawing and hit testing, used by the form's layout.
    virtual void draw(Canvas& canvas, const Rect& box) const = 0;
    // The part of its box, placed at `box` on the screen, that the control's drawing paints over completely,
    // whatever lies under it. Nothing by default.
    virtual Rect opaqueArea(const Rect& /*box*/) const { return {}; }
    virtual bool takesMouse() const { return true; }
    virtual bool isContainer() const { return false; }
    // The area children stand in, relative to the control's own top-left.
    virtual Rect clientArea() const { return {0, 0, width_, height_}; }

    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* container_ = nullptr;
    std::vector<Control*> children_;  // in design order
    int left_, top_, width_, height_;
    bool visible_;
    bool enabled_;
    bool alive_ = true;
};

}  // namespace toolkit
