/*
 * Keeps every form made, the order in which loaded forms lie on screen, and the loop that drives
 * them. Forms report being loaded, shown and unloaded through the friend hooks below; each hook
 * edits zOrder_ and asks for a new frame. An unload also clears any capture or tooltip on that
 * form and sets a pending end check. afterHandlers settles that check once no handler is running,
 * and the program ends if no loaded form remains. run() repeats three steps: fire due timers,
 * present a frame only when one was requested, then wait for one input event no longer than the
 * next due time.
 */
#include "toolkit/application.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "platform/files.h"
#include "toolkit/form.h"
#include "toolkit/layout.h"
#include "toolkit/png.h"

namespace toolkit {

Application::Application(const platform::Services& services)
    : services_(services), frame_(platform::kScreenWidth, platform::kScreenHeight) {}

Application::~Application() = default;

void Application::addForm(Form& form) { forms_.push_back(&form); }

void Application::removeForm(Form& form) {
    // Every Target that points at the form is reset as well, so alive() never reads through a
    // pointer to a form that is gone.
    std::erase(forms_, &form);
    std::erase(zOrder_, &form);
    if (captured_.form == &form) captured_ = {};
    if (tip_.form == &form) tip_ = {};
    if (focus_.form == &form) focus_ = {};
    if (dropped_.form == &form) dropped_ = {};
}

void Application::formLoaded(Form& form) {
    zOrder_.push_back(&form);
    requestFrame();
}

void Application::formShown(Form& form) {
    // Erasing before pushing keeps one entry per form and moves it to the top: with A, B, C on
    // screen, showing A gives B, C, A.
    std::erase(zOrder_, &form);
    zOrder_.push_back(&form);
    requestFrame();
}

void Application::formUnloaded(Form& form) {
    std::erase(zOrder_, &form);
    if (captured_.form == &form) captured_ = {};
    if (tip_.form == &form) {
        hideTooltip();
        tip_ = {};
    }
    requestFrame();
    // Inside a handler the end check waits for the outermost handler to return, so an unload
    // followed by a load in the same handler does not end the program.
    endCheckPending_ = true;
    if (!inHandler()) afterHandlers();
}

void Application::afterHandlers() {
    for (Form* f : forms_)
        if (f->loaded_) f->retired_.clear();
    if (endCheckPending_) {
        endCheckPending_ = false;
        if (zOrder_.empty()) ended_ = true;
    }
}

std::vector<Form*> Application::visibleForms() const {
    std::vector<Form*> out;
    for (Form* f : zOrder_)
        if (f->visible()) out.push_back(f);
    return out;
}

Form* Application::topForm() const {
    // The back of zOrder_ is the top of the screen, so the scan runs from the end.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if ((*it)->visible()) return *it;
    return nullptr;
}

const Picture& Application::composeFrame() {
    // Each layer is painted over the one before, so a message covers dropped lists and tooltips,
    // and those cover the forms.
    Layout::drawForms(visibleForms(), frame_);
    drawDropDown(frame_);
    drawTooltip(frame_);
    drawMessage(frame_);
    dirty_ = false;
    return frame_;
}

const Picture* Application::designPicture(const std::string& fileName) {
    auto it = pictureCache_.find(fileName);
    if (it == pictureCache_.end()) {
        auto picture = loadPng(platform::joinPath(services_.programFolder, fileName));
        if (!picture) std::cerr << "picture " << fileName << " is missing from the program's folder\n";
        // A missing file is cached as an empty optional, so it is reported and looked for only
        // once.
        it = pictureCache_.emplace(fileName, std::move(picture)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void Application::run(platform::Window& window) {
    // With nothing loaded, run() returns at once instead of waiting for events.
    if (zOrder_.empty()) return;
    while (!ended_) {
        runDueTimers();
        // A timer handler may have unloaded the last form; the loop stops before drawing or
        // waiting.
        if (ended_) break;
        if (dirty_) window.present(composeFrame().pixels().data());
        int timeout = -1;
        if (const auto due = nextDue()) {
            // For a tick due at 1200 with now 1150, the wait is 50 ms. An overdue tick gives 0,
            // and a very long wait is capped at the int maximum. With nothing due, the timeout
            // stays -1.
            const std::int64_t wait = std::max<std::int64_t>(0, *due - now());
            timeout = static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
        }
        if (const auto event = window.waitEvent(timeout)) dispatch(*event);
    }
}

}  // namespace toolkit
