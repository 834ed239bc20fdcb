#pragma once
// The kinds of control a form is built from. Every setter that changes what is shown asks for a new
// frame; setting a property to the value it already has changes nothing.

#include <cstdint>
#include <string>
#include <vector>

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
    Alignment alignment() const;
    const Font& font() const;
    void setFont(Font f);
    const std::string& toolTipText() const;
    void setToolTipText(std::string text);

private:
    void draw(Canvas& canvas, const Rect& box) const override;

    std::string caption_;
    Pixel foreColor_, backColor_;
    bool transparent_, bordered_, flat_;
    Alignment alignment_;
    Font font_;
    std::string toolTip_;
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

    std::string caption_;
    Font font_;
    Pixel backColor_;
    bool graphical_, flat_;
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

// A list of entries with one selected. Setting the text to an entry selects it and raises Click, every
// time, also when the entry was already selected; other text is refused and changes nothing. The design
// state has no selection.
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
