#pragma once
// Where a form's controls stand on the screen: drawing them in z-order (children above their container
// and clipped to it) and finding the control under a screen pixel.

#include <vector>

#include "toolkit/picture.h"
#include "toolkit/rect.h"

namespace toolkit {

class Canvas;
class Control;
struct Covers;
class Form;

class Layout {
public:
    // The control's box in screen pixels.
    static Rect screenBox(const Control& control);
    // The screen pixel of the control's own (0, 0): inside the border of a picture box.
    static Rect clientScreenArea(const Control& control);
    // The part of the control's box that can be seen on the screen (empty when a container hides it).
    static Rect visibleArea(const Control& control);
    // The form's rectangle on the screen.
    static Rect formArea(const Form& form);

    // Draws the visible forms, bottom to top, with black where none lies. Nothing is painted where something
    // drawn later paints over it completely.
    static void drawForms(const std::vector<Form*>& forms, Picture& screen);

    // The control that takes the mouse at a screen pixel of the form: the topmost visible one, or, when
    // it or a container of it is disabled, the container of the outermost disabled one. nullptr: the form.
    static Control* hit(const Form& form, int x, int y);

private:
    static void childOrigin(const Control* container, const Form& form, int& x, int& y);
    static Rect childBox(const Control& child, int originX, int originY);
    // Where one of a row of controls or forms paints over completely, by its place in the row.
    struct OpaqueArea {
        std::size_t index;
        Rect area;
    };
    // The areas the visible children paint over completely within `clip`, in their order.
    static std::vector<OpaqueArea> opaqueAreas(const std::vector<Control*>& children, const Rect& clip, int originX,
                                               int originY);
    // The parts within `within` of the areas of the row's places from `first` on.
    static std::vector<Rect> partsWithin(const std::vector<OpaqueArea>& areas, std::size_t first, const Rect& within);
    // What the children cover within `clip`, over `outer`.
    static Covers coversOf(const std::vector<Control*>& children, const Rect& clip, int originX, int originY,
                           const Covers* outer);
    static void drawForm(const Form& form, const Canvas& canvas);
    static void drawChildren(const std::vector<Control*>& children, const Canvas& canvas, int originX, int originY);
    static Control* hitChildren(const std::vector<Control*>& children, const Rect& clip, int originX, int originY,
                                int x, int y);
};

}  // namespace toolkit
