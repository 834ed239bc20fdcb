#pragma once
#include <string>

namespace platform {

// A modal message with one OK button.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

}  // namespace platform
