/*
 * Draws forms and their controls back to front and finds the control under a screen pixel.
 * drawForms paints each form inside its screen area minus what later forms cover; drawForm fills
 * the back colour except under opaque top-level controls; drawChildren draws each child minus the
 * opaque areas of later siblings, a container first without what its children cover, then its
 * children inside its client area. Each Covers chains to the outer one, so every level also skips
 * what lies above it. Hit testing runs the other way, from the last child back, descending into
 * containers.
 */
#include "toolkit/layout.h"

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/form.h"
#include "platform/window.h"

namespace toolkit {
namespace {
// The whole screen in pixels; form areas are clipped to it.
const Rect kScreen{0, 0, platform::kScreenWidth, platform::kScreenHeight};
}  // namespace

// The screen position of the origin of the place coordinates of a container's children.
void Layout::childOrigin(const Control* container, const Form& form, int& x, int& y) {
    // Top-level controls are placed from the form's top-left; a child is placed from its
    // container's client area, found by walking the container chain up through screenBox.
    if (!container) {
        x = form.left();
        y = form.top();
        return;
    }
    const Rect client = Layout::clientScreenArea(*container);
    x = client.x;
    y = client.y;
}

Rect Layout::childBox(const Control& child, int originX, int originY) {
    // A child at left 10, top 4 whose origin is (120, 50) gets the box (130, 54, width, height).
    return {originX + child.left_, originY + child.top_, child.width_, child.height_};
}

std::vector<Layout::OpaqueArea> Layout::opaqueAreas(const std::vector<Control*>& children, const Rect& clip,
                                                   int originX, int originY) {
    std::vector<OpaqueArea> areas;
    // Each area keeps the child's index in children, not its place in the result, so partsWithin
    // can select by position; invisible children and areas outside the clip are left out.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Control& c = *children[i];
        if (!c.visible_) continue;
        const Rect area = c.opaqueArea(childBox(c, originX, originY)).intersect(clip);
        if (!area.empty()) areas.push_back({i, area});
    }
    return areas;
}

std::vector<Rect> Layout::partsWithin(const std::vector<OpaqueArea>& areas, std::size_t first, const Rect& within) {
    std::vector<Rect> parts;
    for (const OpaqueArea& a : areas) {
        // first = i + 1 keeps only the siblings drawn after i, which lie over it.
        if (a.index < first) continue;
        const Rect part = a.area.intersect(within);
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

Covers Layout::coversOf(const std::vector<Control*>& children, const Rect& clip, int originX, int originY,
                        const Covers* outer) {
    // From 0 on: every visible child covers the area beneath.
    return {partsWithin(opaqueAreas(children, clip, originX, originY), 0, clip), outer};
}

// Each child is drawn without what its later siblings cover; a container's own drawing also without what
// its children cover.
void Layout::drawChildren(const std::vector<Control*>& children, const Canvas& canvas, int originX, int originY) {
    const std::vector<OpaqueArea> opaque = opaqueAreas(children, canvas.clip(), originX, originY);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Control& c = *children[i];
        if (!c.visible_) continue;
        const Rect box = childBox(c, originX, originY);
        // A line is placed by its ends, so only its container clips it.
        const Canvas placed = c.kind_ == ControlKind::Line ? canvas : canvas.within(box);
        // The later siblings' parts chain onto the covers the canvas already carries, so outer
        // coverings still apply.
        const Covers later{partsWithin(opaque, i + 1, placed.clip()), canvas.covers()};
        Canvas own = placed.coveredBy(later);
        if (!c.isContainer()) {
            c.draw(own, box);
            continue;
        }
        // The client area is given relative to the box and moved to screen pixels; the children
        // are clipped to it through inner.
        const Rect client = c.clientArea().moved(box.x, box.y);
        const Canvas inner = own.within(client);
        // Chained onto later, so the container's own drawing skips its children and its later
        // siblings alike.
        const Covers byChildren = coversOf(c.children_, inner.clip(), client.x, client.y, &later);
        Canvas underChildren = own.coveredBy(byChildren);
        c.draw(underChildren, box);
        // Children are drawn after their container, on top of it.
        drawChildren(c.children_, inner, client.x, client.y);
    }
}

Control* Layout::hitChildren(const std::vector<Control*>& children, const Rect& clip, int originX, int originY,
                             int x, int y) {
    // Walks from the last child back, since later children lie on top; invisible controls and
    // those that do not take the mouse are passed over, so the point falls through to what lies
    // below.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* c = *it;
        if (!c->visible_ || !c->takesMouse()) continue;
        const Rect box{originX + c->left_, originY + c->top_, c->width_, c->height_};
        const Rect shown = box.intersect(clip);
        if (!shown.contains(x, y)) continue;
        if (c->isContainer()) {
            const Rect client = c->clientArea().moved(box.x, box.y);
            // A child hit inside the client area wins; otherwise the container itself takes the
            // point.
            if (Control* inner = hitChildren(c->children_, shown.intersect(client), client.x, client.y, x, y))
                return inner;
        }
        return c;
    }
    return nullptr;
}

Rect Layout::formArea(const Form& form) { return {form.left_, form.top_, form.width_, form.height_}; }

Rect Layout::screenBox(const Control& control) {
    int x = 0, y = 0;
    childOrigin(control.container_, *control.form_, x, y);
    return {x + control.left_, y + control.top_, control.width_, control.height_};
}

Rect Layout::clientScreenArea(const Control& control) {
    const Rect box = screenBox(control);
    return control.clientArea().moved(box.x, box.y);
}

Rect Layout::visibleArea(const Control& control) {
    Rect area = screenBox(control);
    // An invisible control has no visible area whatever its box.
    if (!control.visible_) return {};
    // Every container up the chain must be visible and narrows the area to its box and client
    // area; the form's area and the screen limit it last.
    for (const Control* c = control.container_; c; c = c->container_) {
        if (!c->visible_) return {};
        area = area.intersect(screenBox(*c)).intersect(clientScreenArea(*c));
    }
    return area.intersect(formArea(*control.form_)).intersect(kScreen);
}

void Layout::drawForm(const Form& form, const Canvas& canvas) {
    const Rect area = formArea(form);
    // Only the back colour fill skips what top-level controls cover; the controls themselves are
    // drawn on the uncovered canvas with their own exclusions.
    const Covers byControls = coversOf(form.topLevel_, canvas.clip(), area.x, area.y, canvas.covers());
    Canvas underControls = canvas.coveredBy(byControls);
    underControls.fill(area, form.backColor_);
    drawChildren(form.topLevel_, canvas, area.x, area.y);
}

// A form paints its whole area: its back colour and its controls.
void Layout::drawForms(const std::vector<Form*>& forms, Picture& screen) {
    std::vector<OpaqueArea> areas;
    // The list runs bottom to top, and every form in it gets an area; visibility is not checked
    // here.
    for (std::size_t i = 0; i < forms.size(); ++i) areas.push_back({i, formArea(*forms[i]).intersect(kScreen)});
    const Canvas whole(screen, kScreen);
    const Covers byForms{partsWithin(areas, 0, kScreen)};
    Canvas underForms = whole.coveredBy(byForms);
    // Black is painted only where no form lies.
    underForms.fill(kScreen, kBlack);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        // Each form is clipped to its own area, minus the parts of forms after it.
        const Covers later{partsWithin(areas, i + 1, areas[i].area)};
        drawForm(*forms[i], whole.within(areas[i].area).coveredBy(later));
    }
}

Control* Layout::hit(const Form& form, int x, int y) {
    const Rect area = formArea(form).intersect(kScreen);
    Control* found = hitChildren(form.topLevel_, area, form.left_, form.top_, x, y);
    Control* outermostDisabled = nullptr;
    for (Control* c = found; c; c = c->container_)
        if (!c->enabled_) outermostDisabled = c;
    // A button in a disabled frame in an enabled picture box gives the picture box; when the
    // outermost disabled control is top-level its container_ is null, so the result is nullptr,
    // the form.
    return outermostDisabled ? outermostDisabled->container_ : found;
}

}  // namespace toolkit
