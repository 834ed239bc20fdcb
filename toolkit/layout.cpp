#include "toolkit/layout.h"

#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/form.h"
#include "platform/window.h"

namespace toolkit {
namespace {
const Rect kScreen{0, 0, platform::kScreenWidth, platform::kScreenHeight};
}  // namespace

// The screen position of the origin of the place coordinates of a container's children.
void Layout::childOrigin(const Control* container, const Form& form, int& x, int& y) {
    if (!container) {
        x = form.left();
        y = form.top();
        return;
    }
    const Rect client = Layout::clientScreenArea(*container);
    x = client.x;
    y = client.y;
}

void Layout::drawChildren(const std::vector<Control*>& children, Canvas& canvas, int originX, int originY) {
    for (const Control* c : children) {
        if (!c->visible_) continue;
        const Rect box{originX + c->left_, originY + c->top_, c->width_, c->height_};
        // A line is placed by its ends, so only its container clips it.
        Canvas own = c->kind_ == ControlKind::Line ? canvas : canvas.within(box);
        c->draw(own, box);
        if (c->isContainer()) {
            const Rect client = c->clientArea().moved(box.x, box.y);
            Canvas inner = own.within(client);
            drawChildren(c->children_, inner, client.x, client.y);
        }
    }
}

Control* Layout::hitChildren(const std::vector<Control*>& children, const Rect& clip, int originX, int originY,
                             int x, int y) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Control* c = *it;
        if (!c->visible_ || !c->takesMouse()) continue;
        const Rect box{originX + c->left_, originY + c->top_, c->width_, c->height_};
        const Rect shown = box.intersect(clip);
        if (!shown.contains(x, y)) continue;
        if (c->isContainer()) {
            const Rect client = c->clientArea().moved(box.x, box.y);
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
    if (!control.visible_) return {};
    for (const Control* c = control.container_; c; c = c->container_) {
        if (!c->visible_) return {};
        area = area.intersect(screenBox(*c)).intersect(clientScreenArea(*c));
    }
    return area.intersect(formArea(*control.form_)).intersect(kScreen);
}

void Layout::drawForm(const Form& form, Picture& screen) {
    const Rect area = formArea(form);
    Canvas canvas(screen, area.intersect(kScreen));
    canvas.fill(area, form.backColor_);
    drawChildren(form.topLevel_, canvas, area.x, area.y);
}

Control* Layout::hit(const Form& form, int x, int y) {
    const Rect area = formArea(form).intersect(kScreen);
    Control* found = hitChildren(form.topLevel_, area, form.left_, form.top_, x, y);
    Control* outermostDisabled = nullptr;
    for (Control* c = found; c; c = c->container_)
        if (!c->enabled_) outermostDisabled = c;
    return outermostDisabled ? outermostDisabled->container_ : found;
}

}  // namespace toolkit
