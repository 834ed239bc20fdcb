/*
 * Builds a form's controls from its design table at each load, finds them by name and index, and
 * passes the application's events to handlers registered by control name. load resets position,
 * size and back colour from the design, makes the controls, marks the form loaded, counts the load
 * and tells the application. It then runs onLoad and schedules timers only after onLoad returns.
 * unload does not free the controls: it marks them dead and moves them to retired_, which is
 * cleared only by a later load begun outside any handler. Accessors throw std::logic_error rather
 * than loading the form, and each raise method returns quietly when the form is unloaded or the
 * control is dead.
 */
#include "toolkit/form.h"

#include <stdexcept>

#include "toolkit/application.h"

namespace toolkit {
namespace {

// Builds the id used in error messages: form "Main" and name "Command1" give "Main.Command1" with
// kNoIndex, or "Main.Command1(3)" with index 3.
std::string describe(const std::string& form, std::string_view name, int index) {
    std::string id = form + "." + std::string(name);
    if (index != kNoIndex) id += "(" + std::to_string(index) + ")";
    return id;
}

// Kind names for the wrong-kind message; "?" is reached only by a value outside the listed
// enumerators.
const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return "Label";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::Frame: return "Frame";
        case ControlKind::PictureBox: return "PictureBox";
        case ControlKind::Image: return "Image";
        case ControlKind::Line: return "Line";
        case ControlKind::ComboBox: return "ComboBox";
        case ControlKind::Timer: return "Timer";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::FileListBox: return "FileListBox";
    }
    return "?";
}

}  // namespace

Form::Form(Application& app, FormDesign design)
    : app_(&app),
      design_(std::move(design)),
      left_(design_.left),
      top_(design_.top),
      width_(design_.width),
      height_(design_.height),
      backColor_(design_.backColor) {
    // The form is known to the application from construction until destruction, whether or not it
    // is loaded.
    app_->addForm(*this);
}

Form::~Form() { app_->removeForm(*this); }

void Form::load() {
    // Loading a loaded form does nothing, so show() can call load() every time.
    if (loaded_) return;
    // Controls of earlier loads are freed only when no handler is running; a load made from inside
    // a handler keeps them for a later one.
    if (!app_->inHandler()) retired_.clear();
    // Design values come back at each load, so a move() or setBackColor() made during an earlier
    // load does not carry over.
    left_ = design_.left;
    top_ = design_.top;
    width_ = design_.width;
    height_ = design_.height;
    backColor_ = design_.backColor;
    makeControls();
    loaded_ = true;
    ++generation_;
    app_->formLoaded(*this);
    {
        // Timers enabled during Load start their phase when Load has returned.
        struct Loading {
            explicit Loading(Form& f) : form(f) { form.loading_ = true; }
            ~Loading() { form.loading_ = false; }
            Form& form;
        } loading(*this);
        Application::HandlerScope scope(*app_);
        onLoad();
    }
    // If onLoad unloaded the form, its controls are already dead and no timer is scheduled.
    if (!loaded_) return;  // unloaded by its own Load
    // Scheduling happens after onLoad, in design order, so a timer enabled during Load starts its
    // interval only now.
    for (const auto& c : controls_)
        if (c->kind_ == ControlKind::Timer) static_cast<Timer&>(*c).schedule();
}

void Form::show() {
    // If the form's own Load unloads it, show stops here: the form stays hidden and the
    // application is not told it was shown.
    load();
    if (!loaded_) return;
    visible_ = true;
    app_->formShown(*this);
}

void Form::hide() {
    // Hiding a hidden form asks for no frame.
    if (!visible_) return;
    visible_ = false;
    app_->requestFrame();
}

void Form::setVisible(bool v) {
    if (v) show();
    else hide();
}

void Form::unload() {
    if (!loaded_) return;
    // loaded_ drops first, so raise methods already ignore the form; the handlers stay registered
    // for the next load.
    loaded_ = false;
    visible_ = false;
    dropControls();
    app_->formUnloaded(*this);
}

// All four values are stored as given and a frame is requested; the next load restores the design
// values.
void Form::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    app_->requestFrame();
}

void Form::setBackColor(Pixel colour) {
    backColor_ = colour;
    app_->requestFrame();
}

void Form::makeControls() {
    // Rows are processed in design order, and a container is found only if its row came earlier.
    for (const ControlDesign& row : design_.controls) {
        std::unique_ptr<Control> c;
        // Rows without a picture name pass nullptr to the picture box or image.
        const Picture* picture = row.picture.empty() ? nullptr : app_->designPicture(row.picture);
        switch (row.kind) {
            case ControlKind::Label: c = std::make_unique<Label>(*this, row); break;
            case ControlKind::CommandButton: c = std::make_unique<CommandButton>(*this, row); break;
            case ControlKind::Frame: c = std::make_unique<Frame>(*this, row); break;
            case ControlKind::PictureBox: c = std::make_unique<PictureBox>(*this, row, picture); break;
            case ControlKind::Image: c = std::make_unique<Image>(*this, row, picture); break;
            case ControlKind::Line: c = std::make_unique<Line>(*this, row); break;
            case ControlKind::ComboBox: c = std::make_unique<ComboBox>(*this, row); break;
            // Each timer takes the application's next creation order number, at every load.
            case ControlKind::Timer: c = std::make_unique<Timer>(*this, row, app_->nextCreationOrder()); break;
            case ControlKind::CheckBox: c = std::make_unique<CheckBox>(*this, row); break;
            case ControlKind::TextBox: c = std::make_unique<TextBox>(*this, row); break;
            case ControlKind::FileListBox: c = std::make_unique<FileListBox>(*this, row); break;
        }
        const Key key{row.name, row.index};
        // On a duplicate name and index the new control is destroyed with c; controls made earlier
        // remain in controls_ while loaded_ stays false.
        if (byName_.count(key)) throw std::logic_error("design of " + describe(name(), row.name, row.index) + " twice");
        if (row.container.empty()) {
            topLevel_.push_back(c.get());
        } else {
            Control* parent = find(row.container, row.containerIndex);
            // The container must already be made and must report isContainer().
            if (!parent || !parent->isContainer())
                throw std::logic_error("container " + describe(name(), row.container, row.containerIndex) +
                                       " of " + row.name + " is not a frame or picture box listed before it");
            // The child is linked both ways, and children_ keeps design order, which is also its
            // drawing order among siblings.
            c->container_ = parent;
            parent->children_.push_back(c.get());
        }
        // byName_, topLevel_ and children_ hold plain pointers; controls_ owns.
        byName_[key] = c.get();
        controls_.push_back(std::move(c));
    }
}

// Each control is marked dead and handed to retired_ instead of being destroyed, so a pointer
// still held to it does not dangle; the raise methods skip any control whose alive_ is false.
void Form::dropControls() {
    for (auto& c : controls_) {
        c->alive_ = false;
        retired_.push_back(std::move(c));
    }
    // controls_ holds only moved-from pointers now, so it is emptied.
    controls_.clear();
    byName_.clear();
    topLevel_.clear();
}

// The match is exact on both parts: a control designed with index 0 is not found with kNoIndex.
Control* Form::find(std::string_view name, int index) const {
    const auto it = byName_.find(Key{std::string(name), index});
    return it == byName_.end() ? nullptr : it->second;
}

template <typename T>
T& Form::typed(std::string_view name, int index, ControlKind kind) {
    // control() throws first for an unloaded form or an unknown control; the kind test then makes
    // the static_cast below only ever reach the matching class, e.g. button("Label1") throws
    // "Main.Label1 is a Label, not a CommandButton".
    Control& c = control(name, index);
    if (c.kind_ != kind)
        throw std::logic_error(describe(this->name(), name, index) + " is a " + kindName(c.kind_) + ", not a " +
                               kindName(kind));
    return static_cast<T&>(c);
}

Control& Form::control(std::string_view name, int index) {
    // An unloaded form throws even for a control name its design holds.
    if (!loaded_)
        throw std::logic_error("form " + this->name() + " is not loaded: " + describe(this->name(), name, index));
    Control* c = find(name, index);
    if (!c) throw std::logic_error("no control " + describe(this->name(), name, index));
    return *c;
}

Label& Form::label(std::string_view name, int index) { return typed<Label>(name, index, ControlKind::Label); }
CommandButton& Form::button(std::string_view name, int index) {
    return typed<CommandButton>(name, index, ControlKind::CommandButton);
}
Frame& Form::frame(std::string_view name, int index) { return typed<Frame>(name, index, ControlKind::Frame); }
PictureBox& Form::picture(std::string_view name, int index) {
    return typed<PictureBox>(name, index, ControlKind::PictureBox);
}
Image& Form::image(std::string_view name, int index) { return typed<Image>(name, index, ControlKind::Image); }
Line& Form::line(std::string_view name, int index) { return typed<Line>(name, index, ControlKind::Line); }
ComboBox& Form::combo(std::string_view name, int index) {
    return typed<ComboBox>(name, index, ControlKind::ComboBox);
}
Timer& Form::timer(std::string_view name, int index) { return typed<Timer>(name, index, ControlKind::Timer); }
CheckBox& Form::check(std::string_view name, int index) {
    return typed<CheckBox>(name, index, ControlKind::CheckBox);
}
TextBox& Form::textBox(std::string_view name, int index) {
    return typed<TextBox>(name, index, ControlKind::TextBox);
}
FileListBox& Form::fileList(std::string_view name, int index) {
    return typed<FileListBox>(name, index, ControlKind::FileListBox);
}

// Registering again for a name replaces only that event's handler; names are not checked against
// the design.
void Form::onClick(std::string name, ClickHandler handler) { handlers_[std::move(name)].click = std::move(handler); }
void Form::onMouseDown(std::string name, MouseHandler handler) {
    handlers_[std::move(name)].mouseDown = std::move(handler);
}
void Form::onMouseUp(std::string name, MouseHandler handler) {
    handlers_[std::move(name)].mouseUp = std::move(handler);
}
void Form::onMouseMove(std::string name, MouseHandler handler) {
    handlers_[std::move(name)].mouseMove = std::move(handler);
}
void Form::onTimer(std::string name, TimerHandler handler) { handlers_[std::move(name)].timer = std::move(handler); }

const Form::Handlers* Form::handlersFor(const std::string& name) const {
    const auto it = handlers_.find(name);
    // nullptr when no handler of any event was registered under the name.
    return it == handlers_.end() ? nullptr : &it->second;
}

void Form::raiseClick(Control* control) {
    // A null control stands for the form background and is looked up by the form's name.
    if (!loaded_ || (control && !control->alive_)) return;
    const Handlers* h = handlersFor(control ? control->name_ : name());
    if (!h || !h->click) return;
    const ClickHandler handler = h->click;  // the handler may register others while it runs
    Application::HandlerScope scope(*app_);
    // One handler serves every member of a control array and gets its index; the background and
    // single controls give kNoIndex.
    handler(control ? control->index_ : kNoIndex);
}

// which selects the mouseDown, mouseUp or mouseMove member; the guards match raiseClick, and the
// handler gets args without an index.
void Form::raiseMouse(Control* control, MouseHandler Handlers::*which, const MouseArgs& args) {
    if (!loaded_ || (control && !control->alive_)) return;
    const Handlers* h = handlersFor(control ? control->name_ : name());
    if (!h || !(h->*which)) return;
    const MouseHandler handler = h->*which;
    Application::HandlerScope scope(*app_);
    handler(args);
}

void Form::raiseTimer(Timer& timer) {
    if (!loaded_ || !timer.alive_) return;
    const Handlers* h = handlersFor(timer.name_);
    if (!h || !h->timer) return;
    const TimerHandler handler = h->timer;
    Application::HandlerScope scope(*app_);
    // The timer handler gets the timer's index, kNoIndex for a single timer.
    handler(timer.index_);
}

}  // namespace toolkit
