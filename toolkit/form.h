#pragma once
// A form: a C++ class built from its design table, created once and never freed. Its member variables
// keep their values from one load to the next; its controls are made anew from the design at every load.
//
//   class GameForm : public toolkit::Form {
//   public:
//       explicit GameForm(toolkit::Application& app) : Form(app, gameFormDesign()) {
//           onTimer("Timer5", [this](int) { cursorTick(); });
//           onClick("Command1", [this](int index) { chooseTool(index); });
//           onMouseDown("picScroll", [this](const toolkit::MouseArgs& m) { mapPress(m); });
//       }
//   protected:
//       void onLoad() override;   // the Load event
//   };
//
// Handlers are registered once, by control name, for every index, and serve every later load. A handler
// may unload its own form: it runs to its end, and no further event of that form is raised. Reaching a
// control of an unloaded form throws std::logic_error; it never loads the form.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/design.h"
#include "toolkit/events.h"

namespace toolkit {

class Application;

class Form {
public:
    Form(Application& app, FormDesign design);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return design_.name; }
    Application& app() const { return *app_; }

    // Loads the form when it is not loaded: makes its controls from the design, then runs onLoad().
    // The timers enabled by then start one interval after onLoad() returns.
    void load();
    // Loads when needed, makes the form visible and puts it on top of the other forms.
    void show();
    void hide();
    // Hides the form, stops its timers and drops its controls; the next load makes them anew.
    void unload();
    bool loaded() const { return loaded_; }
    bool visible() const { return loaded_ && visible_; }
    void setVisible(bool v);  // true: as show()

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    Pixel backColor() const { return backColor_; }
    void setBackColor(Pixel colour);

    // Typed access by name and index. Throws std::logic_error when the form is not loaded, the control
    // does not exist, or it is of another kind.
    Label& label(std::string_view name, int index = kNoIndex);
    CommandButton& button(std::string_view name, int index = kNoIndex);
    Frame& frame(std::string_view name, int index = kNoIndex);
    PictureBox& picture(std::string_view name, int index = kNoIndex);
    Image& image(std::string_view name, int index = kNoIndex);
    Line& line(std::string_view name, int index = kNoIndex);
    ComboBox& combo(std::string_view name, int index = kNoIndex);
    Timer& timer(std::string_view name, int index = kNoIndex);
    CheckBox& check(std::string_view name, int index = kNoIndex);
    TextBox& textBox(std::string_view name, int index = kNoIndex);
    FileListBox& fileList(std::string_view name, int index = kNoIndex);
    Control& control(std::string_view name, int index = kNoIndex);

    // Handlers by control name; the form's own name addresses the form's background.
    void onClick(std::string name, ClickHandler handler);
    void onMouseDown(std::string name, MouseHandler handler);
    void onMouseUp(std::string name, MouseHandler handler);
    void onMouseMove(std::string name, MouseHandler handler);
    void onTimer(std::string name, TimerHandler handler);

protected:
    // The Load event.
    virtual void onLoad() {}

private:
    friend class Application;
    friend class Control;
    friend class ComboBox;
    friend class CheckBox;
    friend class FileListBox;
    friend class Layout;
    friend class Timer;

    struct Handlers {
        ClickHandler click;
        MouseHandler mouseDown, mouseUp, mouseMove;
        TimerHandler timer;
    };
    using Key = std::pair<std::string, int>;

    void makeControls();
    void dropControls();
    Control* find(std::string_view name, int index) const;
    template <typename T>
    T& typed(std::string_view name, int index, ControlKind kind);
    const Handlers* handlersFor(const std::string& name) const;

    // Event entry points used by the application (they check that the control is still alive).
    void raiseClick(Control* control);
    void raiseMouse(Control* control, MouseHandler Handlers::*which, const MouseArgs& args);
    void raiseTimer(Timer& timer);

    Application* app_;
    FormDesign design_;
    std::map<std::string, Handlers, std::less<>> handlers_;

    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    int left_, top_, width_, height_;
    Pixel backColor_;

    std::vector<std::unique_ptr<Control>> controls_;  // design order
    std::map<Key, Control*> byName_;
    std::vector<Control*> topLevel_;                 // controls standing on the form itself
    std::vector<std::unique_ptr<Control>> retired_;  // controls of earlier loads, kept until it is safe
    std::uint64_t generation_ = 0;                   // counts the loads
};

}  // namespace toolkit
