#include "toolkit/utf8.h"

namespace toolkit::utf8 {
namespace {

constexpr char32_t kFirstPrintable = 0x20, kDelete = 0x7F, kLastC1Control = 0x9F;
constexpr unsigned char kContinuationLow = 0x80, kContinuationHigh = 0xBF;
constexpr unsigned char kPayloadMask = 0x3F;  // the six bits a continuation byte carries

// What a lead byte promises: the sequence's length and the range its second byte must lie in (which rules
// out overlong forms, surrogates and code points past U+10FFFF). Length 0: no sequence starts here.
struct Lead {
    std::size_t length;
    unsigned char secondLow, secondHigh;
    unsigned char payloadMask;  // the bits of the lead byte that belong to the code point
};

Lead leadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, 0, 0x7F};
    if (b >= 0xC2 && b <= 0xDF) return {2, kContinuationLow, kContinuationHigh, 0x1F};
    if (b == 0xE0) return {3, 0xA0, kContinuationHigh, 0x0F};
    if (b == 0xED) return {3, kContinuationLow, 0x9F, 0x0F};
    if (b >= 0xE1 && b <= 0xEF) return {3, kContinuationLow, kContinuationHigh, 0x0F};
    if (b == 0xF0) return {4, 0x90, kContinuationHigh, 0x07};
    if (b >= 0xF1 && b <= 0xF3) return {4, kContinuationLow, kContinuationHigh, 0x07};
    if (b == 0xF4) return {4, kContinuationLow, 0x8F, 0x07};
    return {0, 0, 0, 0};
}

bool inRange(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

}  // namespace

Character characterAt(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const Character malformed{first, 1, false};
    const Lead lead = leadOf(first);
    if (lead.length == 0 || text.size() - at < lead.length) return malformed;
    char32_t codePoint = first & lead.payloadMask;
    for (std::size_t k = 1; k < lead.length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        const bool fits = k == 1 ? inRange(b, lead.secondLow, lead.secondHigh)
                                 : inRange(b, kContinuationLow, kContinuationHigh);
        if (!fits) return malformed;
        codePoint = (codePoint << 6) | (b & kPayloadMask);
    }
    return {codePoint, lead.length, true};
}

std::size_t nextBoundary(std::string_view text, std::size_t at) {
    return at < text.size() ? at + characterAt(text, at).length : at;
}

// Characters are told apart only reading forward, so the boundary before is found from the start.
std::size_t previousBoundary(std::string_view text, std::size_t at) {
    std::size_t before = 0;
    for (std::size_t i = 0; i < at; i = nextBoundary(text, i)) before = i;
    return before;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i = nextBoundary(text, i)) ++count;
    return count;
}

bool isControl(char32_t codePoint) {
    return codePoint < kFirstPrintable || (codePoint >= kDelete && codePoint <= kLastC1Control);
}

std::string printableCharacters(std::string_view text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        const Character c = characterAt(text, i);
        if (c.wellFormed && !isControl(c.codePoint)) kept.append(text.substr(i, c.length));
        i += c.length;
    }
    return kept;
}

}  // namespace toolkit::utf8
