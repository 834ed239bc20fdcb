#pragma once
// The application: the forms and their order on screen, the mouse, the timers and the composed screen.
// All work happens on one thread, inside input events and timer events. The real program hands it the
// window and calls run(); the tests drive dispatch(), runDueTimers() and the virtual clock through the
// harness in tests/support.

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pointer.h"
#include "platform/services.h"
#include "platform/window.h"
#include "toolkit/picture.h"
#include "toolkit/rect.h"

namespace toolkit {

class ComboBox;
class Control;
class Form;
class TextBox;
class Timer;

class Application {
public:
    explicit Application(const platform::Services& services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const platform::Services& services() const { return services_; }
    std::int64_t now() const { return services_.clock.nowMs(); }

    // Runs until the last loaded form is unloaded or the window asks to quit: waits for the next input
    // event or the next due timer, whichever comes first, and shows a new frame only when something
    // changed.
    void run(platform::Window& window);
    // True once the last loaded form was unloaded, or a Quit event arrived.
    bool ended() const { return ended_; }

    // Hands one input event to the form on top; typed text and editing keys go to the text box that has
    // the focus. A left press on an enabled text box gives it the focus, a left press anywhere else
    // takes it away.
    void dispatch(const platform::InputEvent& event);
    // A message with one OK button, drawn over every form. While one is up it takes all the input: a
    // click on OK, Return or Escape closes it, and nothing reaches the forms; timers go on. A message
    // shown meanwhile waits its turn.
    void showMessage(const std::string& text, const std::string& title);
    bool messageShown() const { return !messages_.empty(); }

    // Where the toolkit last saw the pointer, in screen pixels.
    platform::Point pointer() const { return pointer_; }
    // Whether `control` is the text box that has the focus.
    bool hasFocus(const Control& control) const;

    // Fires every timer that is due now, in due-time order (ties in creation order).
    void runDueTimers();
    // When something is next due: a timer tick or the showing of a tooltip. Nothing: no timer runs.
    std::optional<std::int64_t> nextDue() const;

    // The 800 x 600 screen as it stands now.
    const Picture& composeFrame();
    bool frameWanted() const { return dirty_; }
    void requestFrame() { dirty_ = true; }

    // Forms from bottom to top, loaded and visible ones only.
    std::vector<Form*> visibleForms() const;
    // The visible form on top, or nullptr.
    Form* topForm() const;

    // A picture from the program's folder, decoded once; nullptr when it is missing (reported once on
    // stderr).
    const Picture* designPicture(const std::string& fileName);

private:
    friend class Form;
    friend class Timer;

    // Where a mouse event goes: a control, or the form's background (control nullptr), of one load of
    // a form.
    struct Target {
        Form* form = nullptr;
        Control* control = nullptr;
        std::uint64_t generation = 0;
        bool operator==(const Target&) const = default;
    };

    // Marks the time a handler runs. Controls dropped by an unload stay in memory until the outermost
    // handler returns, and whether the program has ended is decided then.
    struct HandlerScope {
        explicit HandlerScope(Application& app) : app_(app) { ++app_.handlerDepth_; }
        ~HandlerScope() {
            if (--app_.handlerDepth_ == 0) app_.afterHandlers();
        }
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        Application& app_;
    };

    void addForm(Form& form);
    void removeForm(Form& form);
    void formLoaded(Form& form);
    void formShown(Form& form);
    void formUnloaded(Form& form);
    void afterHandlers();
    std::uint64_t nextCreationOrder() { return ++creationCounter_; }
    bool inHandler() const { return handlerDepth_ > 0; }

    Target targetAt(int x, int y) const;
    bool alive(const Target& t) const;
    bool reachable(const Target& t) const;
    // A control that is reachable and can be seen on a visible form.
    bool shown(const Target& t) const;
    void mouseMove(int x, int y, bool inScreen);
    void mouseDown(int x, int y, int button, bool inScreen);
    void mouseUp(int x, int y, int button, bool inScreen);
    void hover(const Target& hovered);
    void hideTooltip();
    void showTooltipWhenDue();
    void drawTooltip(Picture& screen);

    // What a control does itself with the left button, before its form's handlers hear of it.
    void leftPress(const Target& t, int x, int y);
    void leftClick(const Target& t);

    // Focus and typing.
    TextBox* focusedTextBox() const;
    void typeText(const std::string& utf8);
    void pressKey(platform::Key key);

    // The list a combo box drops: it lies above every form until an entry is chosen or the mouse is
    // pressed elsewhere, and takes the mouse meanwhile.
    // The combo box whose list is down; a list whose box has gone (unloaded, hidden, disabled) is
    // forgotten.
    ComboBox* droppedCombo();
    Rect dropDownArea(const ComboBox& combo) const;
    void dropDown(const Target& combo);
    void closeDropDown();
    void dropDownPress(int x, int y);
    void dropDownHover(int x, int y);
    void drawDropDown(Picture& screen);

    // The message on top of everything.
    struct Message {
        std::string text, title;
    };
    void messageInput(const platform::InputEvent& event);
    void closeMessage();
    void drawMessage(Picture& screen);

    const platform::Services services_;
    std::vector<Form*> forms_;   // every form made, in creation order
    std::vector<Form*> zOrder_;  // loaded forms, bottom to top by the time they were last shown
    std::map<std::string, std::optional<Picture>> pictureCache_;

    platform::Point pointer_;
    int buttonsDown_ = 0;
    Target captured_;  // the target of the first press, until every button is released

    Target tip_;  // the label whose tooltip is pending or shown
    std::int64_t tipDue_ = 0;
    bool tipShown_ = false;
    platform::Point tipAt_;

    Target focus_;    // the text box that takes typing
    Target dropped_;  // the combo box whose list is down
    int droppedHover_ = -1;  // the entry of the dropped list under the pointer

    std::deque<Message> messages_;  // the first is shown
    bool okHeld_ = false;           // the left button went down on the message's OK

    std::uint64_t creationCounter_ = 0;
    int handlerDepth_ = 0;
    bool endCheckPending_ = false;
    bool ended_ = false;
    bool dirty_ = true;
    Picture frame_;
};

}  // namespace toolkit
