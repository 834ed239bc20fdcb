#pragma once
#include <stdexcept>
#include <string>

#include "platform/message_box.h"
#include "toolkit/application.h"

namespace toolkit {

// The machine's message box answered by the toolkit: the message is drawn over the forms of the
// application, in the game's look, where no other window can hide it. The program makes it before the
// application, which takes it among the services, and points it at the application once that exists.
class ScreenMessageBox final : public platform::MessageBox {
public:
    void showOn(Application& app) { app_ = &app; }

    void show(const std::string& text, const std::string& title) override {
        if (!app_) throw std::logic_error("a message was shown before the application was made");
        app_->showMessage(text, title);
    }

private:
    Application* app_ = nullptr;
};

}  // namespace toolkit
