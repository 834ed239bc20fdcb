#pragma once
// The character types of a Latin-1 locale for the life of the guard, as a player's system may set them:
// there the bytes 0x80..0x9F are control characters and 0xC0..0xDE capital letters, though in UTF-8 they
// are parts of characters. The locale is made with localedef in a scratch folder; where that cannot be
// done, ready() is false.

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace test_support {

class Latin1Characters {
public:
    Latin1Characters() : folder_("latin1_locale"), savedLocale_(std::setlocale(LC_CTYPE, nullptr)) {
        if (const char* path = std::getenv(kPathVariable)) savedPath_ = path;
        const std::string command =
            "localedef -i en_US -f ISO-8859-1 '" + folder_.file(kName) + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return;
        ::setenv(kPathVariable, folder_.string().c_str(), 1);
        ready_ = std::setlocale(LC_CTYPE, kName) != nullptr;
    }
    ~Latin1Characters() {
        std::setlocale(LC_CTYPE, savedLocale_.c_str());
        if (savedPath_) ::setenv(kPathVariable, savedPath_->c_str(), 1);
        else ::unsetenv(kPathVariable);
    }
    Latin1Characters(const Latin1Characters&) = delete;
    Latin1Characters& operator=(const Latin1Characters&) = delete;

    bool ready() const { return ready_; }

private:
    static constexpr const char* kName = "latin1";
    static constexpr const char* kPathVariable = "LOCPATH";  // where the C library looks for locales first

    ScratchFolder folder_;
    std::string savedLocale_;
    std::optional<std::string> savedPath_;
    bool ready_ = false;
};

}  // namespace test_support
