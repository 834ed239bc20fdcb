#pragma once
// The kinds of control a form is built from. Every setter that changes what is shown asks for a new
// frame; setting a property to the value it already has changes nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/picture.h"
#include "toolkit/text.h"

namespace toolkit {

// Text in a box: word-wrapped within its width, clipped below. Transparent labels show what lies under
// them. A disabled label draws its text greyed, whatever its ForeColor.
class Label final : public Control {
public:
    Label(Form& form, const ControlDesign& design);

    const std::string& caption() const;
    void setCaption(std::string text);
    Pixel foreColor() const;
    void setForeColor(Pixel colour);
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    bool transparent() const;
    bool bordered() const;
    void setBordered(bool on);  // BorderStyle: fixed single (true) or none
    Alignment alignment() const;
    const Font& font() const;
    void setFont(Font f);
    const std::string& toolTipText() const;
    void setToolTipText(std::string text);

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    Rect opaqueArea(const Rect& box) const override { return transparent_ ? Rect{} : box; }

    std::string caption_;
    Pixel foreColor_, backColor_;
    bool transparent_, bordered_, flat_;
    Alignment alignment_;
    Font font_;
    std::string toolTip_;
    mutable TextBoxCache text_;  // the caption as the last frame drew it
};

// A push button: standard (the desktop's face colour) or graphical (its BackColor shows), raised or flat.
class CommandButton final : public Control {
public:
    CommandButton(Form& form, const ControlDesign& design);

    const std::string& caption() const;
    void setCaption(std::string text);
    const Font& font() const;
    void setFont(Font f);
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    bool graphical() const;
    bool flat() const;

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    Rect opaqueArea(const Rect& box) const override { return box; }

    std::string caption_;
    Font font_;
    Pixel backColor_;
    bool graphical_, flat_;
    mutable TextBoxCache text_;  // the caption as the last frame drew it
};

// A container with a caption on its border; borderless frames show neither border nor caption.
// Children are placed relative to the frame's top-left and move with it.
class Frame final : public Control {
public:
    Frame(Form& form, const ControlDesign& design);

    const std::string& caption() const;
    void setCaption(std::string text);
    const Font& font() const;
    void setFont(Font f);
    Pixel foreColor() const;
    void setForeColor(Pixel colour);
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    bool bordered() const;

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    Rect opaqueArea(const Rect& box) const override { return box; }
    bool isContainer() const override { return true; }

    std::string caption_;
    Font font_;
    Pixel foreColor_, backColor_;
    bool bordered_;
};

// A persistent 32-bit image the size of the box's inner area. Resizing the box keeps the overlap and
// fills the new area with BackColor. The composed frame always shows the current image; Refresh only asks
// for a new frame. Hidden picture boxes serve as picture stores. Children (labels, lines) are drawn over
// the image, placed in its pixels.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, const ControlDesign& design, const Picture* designPicture);

    Picture& image();
    const Picture& image() const;
    // Shows `picture`: an AutoSize box takes its size and the image becomes a copy of it; any other box
    // keeps its size and its image is BackColor with the picture at the top-left. Not counted as a
    // block transfer.
    void setPicture(const Picture& picture);
    bool autoSize() const;
    bool bordered() const;
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    void cls();      // fills the image with BackColor (BackColor set by code takes effect here)
    void refresh();  // asks for a new frame

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    Rect opaqueArea(const Rect& box) const override;
    bool isContainer() const override { return true; }
    Rect clientArea() const override;
    void placeChanged() override;
    int borderWidth() const;

    Picture image_;
    Pixel backColor_;
    bool autoSize_, bordered_, flat_ = false;
};

// A picture shown at the control's place, clipped to its size.
class Image final : public Control {
public:
    Image(Form& form, const ControlDesign& design, const Picture* designPicture);

    const Picture& picture() const;
    void setPicture(const Picture& picture);

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    Rect opaqueArea(const Rect& box) const override {
        return Rect{box.x, box.y, picture_.width(), picture_.height()}.intersect(box);
    }

    Picture picture_;
};

// A straight line between two points of its container. It never takes the mouse.
class Line final : public Control {
public:
    Line(Form& form, const ControlDesign& design);

    int x1() const;
    int y1() const;
    int x2() const;
    int y2() const;
    void setX1(int v);
    void setY1(int v);
    void setX2(int v);
    void setY2(int v);
    void setEnds(int x1, int y1, int x2, int y2);
    Pixel borderColor() const;
    void setBorderColor(Pixel colour);
    int borderWidth() const;
    void setBorderWidth(int width);

private:
    void draw(Canvas& canvas, const Rect& box) const override;
    bool takesMouse() const override { return false; }

    int x1_, y1_, x2_, y2_;
    Pixel borderColor_;
    int borderWidth_;
};

// A drop-down list of entries with one selected. Setting the text to an entry selects it and raises Click,
// every time, also when the entry was already selected; other text is refused and changes nothing. The
// design state has no selection. A press on the box drops its list over everything below it; choosing an
// entry there with the mouse is setting the text to it (so it clicks also when it was selected already).
class ComboBox final : public Control {
public:
    ComboBox(Form& form, const ControlDesign& design);

    const std::string& text() const;
    // Returns whether the text was an entry (and so was taken).
    bool setText(const std::string& text);
    int listCount() const;
    const std::string& list(int i) const;
    int listIndex() const;  // -1: nothing selected
    const Font& font() const;

private:
    void draw(Canvas& canvas, const Rect& box) const override;

    std::vector<std::string> items_;
    int selected_ = -1;
    std::string text_;
    Font font_;
    Pixel backColor_;
};

// A box to tick, with its caption on the right. A click of the player turns Value over (1 to 0, 0 to 1)
// and raises Click. Setting Value by code to another value raises Click too, at once, inside the setter;
// setting the value it has changes nothing. A disabled box greys its caption and takes no clicks.
class CheckBox final : public Control {
public:
    CheckBox(Form& form, const ControlDesign& design);

    int value() const;  // 1 checked, 0 not
    void setValue(int v);  // 0 or 1; anything else throws std::logic_error
    const std::string& caption() const;
    void setCaption(std::string text);
    const Font& font() const;
    void setFont(Font f);
    Pixel foreColor() const;
    void setForeColor(Pixel colour);
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    bool transparent() const;

private:
    friend class Application;

    void draw(Canvas& canvas, const Rect& box) const override;
    void toggle();  // the player's click

    int value_;
    std::string caption_;
    Font font_;
    Pixel foreColor_, backColor_;
    bool transparent_;
};

// One line of text the player can type into once a press has given it the focus. The text is UTF-8 and a
// character is a code point: the typed characters go in at the caret (control characters and malformed
// bytes are dropped); Backspace and Delete take one whole character out; Left, Right, Home and End move the
// caret, never into a character's bytes; Return changes nothing. Text longer than the box scrolls to keep
// the caret in view. A disabled box takes neither the focus nor typing and draws its text greyed.
class TextBox final : public Control {
public:
    TextBox(Form& form, const ControlDesign& design);

    const std::string& text() const;
    void setText(std::string text);  // the caret goes to the end
    int selStart() const;            // the caret: the number of characters before it
    const Font& font() const;
    void setFont(Font f);
    Pixel foreColor() const;
    void setForeColor(Pixel colour);
    Pixel backColor() const;
    void setBackColor(Pixel colour);
    bool bordered() const;

private:
    friend class Application;

    void draw(Canvas& canvas, const Rect& box) const override;
    Rect textArea(const Rect& box) const;
    int scroll(const Rect& area) const;  // pixels of text hidden left of the area
    void type(std::string_view input);
    void pressKey(platform::Key key);
    void placeCaret(int x);  // at the character boundary nearest to x, in the control's pixels

    std::string text_;
    std::size_t caret_;
    Font font_;
    Pixel foreColor_, backColor_;
    bool bordered_;
};

// The names of the files of a folder that match a pattern (compared case-insensitively, sorted), one
// per row, read when the control is made and again on Refresh or a new Path or Pattern. Path starts as
// the program's working folder. A press on an entry selects it and raises Click; when the entries
// outnumber the rows a scroll bar at the right moves them a row (its arrows) or a page (its track).
class FileListBox final : public Control {
public:
    FileListBox(Form& form, const ControlDesign& design);

    const std::string& path() const;
    void setPath(std::string folder);  // reads the folder
    const std::string& pattern() const;
    void setPattern(std::string wildcards);  // reads the folder
    // Reads the folder again. Nothing is selected afterwards and the list shows its first entry.
    void refresh();
    const std::string& fileName() const;  // the selected entry; empty when none
    int listCount() const;
    const std::string& list(int i) const;
    int listIndex() const;       // -1: nothing selected
    void setListIndex(int i);    // -1 clears the selection; selecting an entry raises Click
    int topIndex() const;        // the entry in the first row
    const Font& font() const;
    void setFont(Font f);
    Pixel foreColor() const;
    Pixel backColor() const;

private:
    friend class Application;

    void draw(Canvas& canvas, const Rect& box) const override;
    void press(int x, int y);  // the player's press, in the control's pixels
    Rect inner() const;        // within the border, in the control's pixels
    int rows() const;          // whole rows the box shows
    bool scrolls() const;
    Rect rowsArea() const;     // the rows, left of the scroll bar
    Rect thumb() const;        // the scroll bar's thumb, in the control's pixels
    void scrollTo(int top);

    std::string path_, pattern_;
    std::vector<std::string> files_;
    int selected_ = -1;
    int top_ = 0;
    Font font_;
    Pixel foreColor_, backColor_;
    bool bordered_;
};

// Raises its Timer event every Interval milliseconds while Enabled and its form is loaded. Enabling a
// stopped timer starts its phase anew; enabling a running one keeps the phase. A one-shot timer is one
// whose handler disables it; it reads as enabled throughout its handler until then.
class Timer final : public Control {
public:
    Timer(Form& form, const ControlDesign& design, std::uint64_t creationOrder);

    int interval() const;
    void setInterval(int ms);  // restarts the phase of a running timer

private:
    friend class Application;
    friend class Form;

    void draw(Canvas&, const Rect&) const override {}
    bool takesMouse() const override { return false; }
    void enabledChanged() override;
    void schedule();

    int interval_;
    std::uint64_t creationOrder_;
    std::int64_t nextDue_ = 0;
    bool scheduled_ = false;
};

}  // namespace toolkit
