#pragma once
// A form's design sheet as data: one row per control with its design properties. Every load of the form
// creates its controls from these rows, so each load starts from the design state.
//
//   FormDesign design{.name = "frmMain", .width = 800, .height = 600, .controls = {
//       pictureBox("picScroll").place(-592, -228, 1984, 1056).back(kBlack),
//       line("Line1", 0).in("picScroll").ends(0, 0, 30, 15).lineColor(rgb(0, 255, 0)).lineWidth(2),
//       frame("Frame6").place(twips(9360), twips(-240), twips(2670), twips(9270)).back(bgr(0xF2B38C)),
//       label("seer", 0).in("Frame6").place(...).caption("N").font({"Arial", 12, true}).bordered().centred(),
//       timer("Timer5").interval(25),
//       checkBox("Check1").in("Frame3").place(16, 48, 89, 17).caption("Medium").checked(),
//       textBox("txtsavename").in("framesave").place(24, 56, 145, 21),
//       fileListBox("File2").in("framesave").place(24, 112, 193, 97).pattern("*.sav"),
//   }};
//
// Rows are listed container first; within a container the order of the rows is the drawing order
// (later rows lie above earlier ones).

#include <optional>
#include <string>
#include <vector>

#include "toolkit/picture.h"
#include "toolkit/text.h"

namespace toolkit {

// A control that is not part of a control array has no index.
inline constexpr int kNoIndex = -1;

enum class ControlKind {
    Label,
    CommandButton,
    Frame,
    PictureBox,
    Image,
    Line,
    ComboBox,
    Timer,
    CheckBox,
    TextBox,
    FileListBox,
};

enum class Alignment { Left, Right, Center };

struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = kNoIndex;
    std::string container;  // empty: the form itself
    int containerIndex = kNoIndex;

    int left = 0, top = 0, width = 0, height = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line ends, in the container's pixels

    std::string caption;             // Label, CommandButton, Frame, CheckBox
    std::string text;                // TextBox
    std::vector<std::string> items;  // ComboBox entries
    std::optional<Pixel> foreColor;  // none: the kind's default
    std::optional<Pixel> backColor;
    Font font;
    bool visible = true;
    bool enabled = true;  // a Timer's Enabled: running
    bool transparent = false;  // Label, CheckBox: no back fill
    bool bordered = false;     // Label, Frame, PictureBox, TextBox, FileListBox: BorderStyle fixed single
                               // (Frame, TextBox, FileListBox: bordered by default)
    int value = 0;             // CheckBox: 1 checked, 0 not
    bool graphical = false;    // CommandButton: graphical style (its BackColor shows)
    bool flat = false;         // CommandButton, Label/PictureBox border: flat instead of 3D
    bool autoSize = false;     // PictureBox: the box takes the size of its picture
    Alignment alignment = Alignment::Left;
    std::string toolTip;
    std::string picture;  // PictureBox, Image: PNG file in the program's folder
    Pixel borderColor = kBlack;  // Line
    int borderWidth = 1;         // Line
    int interval = 0;            // Timer, milliseconds; 0 never fires
    std::string pattern = "*.*"; // FileListBox: the files listed ("*" and "?" wildcards)
};

struct FormDesign {
    std::string name;
    int left = 0, top = 0, width = 800, height = 600;
    Pixel backColor = kBlack;
    std::vector<ControlDesign> controls;
};

namespace design {

// A row of the design table, written as a chain: label("seer", 0).in("Frame6").caption("N")...
class Row {
public:
    Row(ControlKind kind, std::string name, int index);

    Row& in(std::string container, int containerIndex = kNoIndex);
    Row& at(int left, int top);
    Row& size(int width, int height);
    Row& place(int left, int top, int width, int height);
    Row& ends(int x1, int y1, int x2, int y2);
    Row& caption(std::string text);
    Row& items(std::vector<std::string> entries);
    Row& fore(Pixel colour);
    Row& back(Pixel colour);
    Row& font(Font f);
    Row& hidden();
    Row& disabled();
    Row& transparent();
    Row& bordered(bool on = true);
    Row& graphical();
    Row& flat();
    Row& autoSize();
    Row& align(Alignment a);
    Row& centred() { return align(Alignment::Center); }
    Row& tip(std::string text);
    Row& picture(std::string fileName);
    Row& lineColor(Pixel colour);
    Row& lineWidth(int width);
    Row& interval(int ms);
    Row& checked();
    Row& text(std::string s);
    Row& pattern(std::string wildcards);

    operator const ControlDesign&() const { return d_; }
    const ControlDesign& get() const { return d_; }

private:
    ControlDesign d_;
};

Row label(std::string name, int index = kNoIndex);
Row button(std::string name, int index = kNoIndex);
Row frame(std::string name, int index = kNoIndex);
Row pictureBox(std::string name, int index = kNoIndex);
Row image(std::string name, int index = kNoIndex);
Row line(std::string name, int index = kNoIndex);
Row comboBox(std::string name, int index = kNoIndex);
Row timer(std::string name, int index = kNoIndex);  // enabled unless .disabled()
Row checkBox(std::string name, int index = kNoIndex);
Row textBox(std::string name, int index = kNoIndex);      // bordered unless .bordered(false)
Row fileListBox(std::string name, int index = kNoIndex);  // bordered unless .bordered(false)

}  // namespace design
}  // namespace toolkit
