#pragma once
// UTF-8 text taken a character (a code point) at a time. A byte that does not begin a well-formed sequence
// (a stray continuation byte, a cut-off or overlong sequence, a surrogate, a code point past U+10FFFF) is
// malformed and makes a character of its own, so a boundary never falls inside a well-formed sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit::utf8 {

struct Character {
    char32_t codePoint;  // a malformed byte stands for its own value
    std::size_t length;  // in bytes
    bool wellFormed;
};

// The character that starts at byte `at` (< text.size()) of `text`.
Character characterAt(std::string_view text, std::size_t at);

// The character boundary after and before the boundary `at`, in bytes; `at` itself at either end.
std::size_t nextBoundary(std::string_view text, std::size_t at);
std::size_t previousBoundary(std::string_view text, std::size_t at);

std::size_t characterCount(std::string_view text);

// C0 controls (below U+0020), DEL (U+007F) and the C1 controls (U+0080..U+009F).
bool isControl(char32_t codePoint);

// The well-formed characters of `text` that are not control characters, in order; malformed bytes and
// controls are dropped.
std::string printableCharacters(std::string_view text);

}  // namespace toolkit::utf8
