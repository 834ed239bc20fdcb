/*
 * Reads and writes the comma-separated number items of the game's text files. formatNumber writes
 * whole values digit by digit and others in 15-digit general form with an upper-case exponent.
 * parseNumber checks an item's shape first and only then converts it with from_chars, so forms
 * that from_chars also accepts, such as inf or nan, are refused. ItemReader splits the stream at
 * commas and line ends, and records the first failure in its status.
 */
#include "simulation/text_items.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <ios>

namespace game {

namespace {

constexpr int kSignificantDigits = 15;
constexpr double kPlainWholeLimit = 1e15;  // whole values below this magnitude are written digit by digit
// No number the game writes comes near this length; a longer item is not read in full.
constexpr std::size_t kLongestItem = 64;

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Moves `at` over a run of digits; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    return at - start;
}

bool hasNumberShape(std::string_view item) {
    std::size_t at = 0;
    if (at < item.size() && item[at] == '-') ++at;
    std::size_t digits = skipDigits(item, at);
    if (at < item.size() && item[at] == '.') {
        ++at;
        digits += skipDigits(item, at);
    }
    // A lone "-" or "." has no digits and is refused; "5." and ".5" pass with one digit each.
    if (digits == 0) return false;
    if (at < item.size() && (item[at] == 'E' || item[at] == 'e')) {
        ++at;
        if (at < item.size() && (item[at] == '+' || item[at] == '-')) ++at;
        if (skipDigits(item, at) == 0) return false;
    }
    return at == item.size();
}

}  // namespace

std::string formatNumber(double value) {
    if (value == 0) return "0";  // no "-0"
    char text[32];
    // Example: 1713.0 is whole and below the limit, so it is written "1713"; 0.5 takes the general
    // path and gives "0.5".
    if (std::trunc(value) == value && std::fabs(value) < kPlainWholeLimit) {
        const auto end = std::to_chars(std::begin(text), std::end(text), static_cast<long long>(value)).ptr;
        return std::string(text, end);
    }
    const auto end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, kSignificantDigits).ptr;
    std::string number(text, end);
    for (char& c : number)
        if (c == 'e') c = 'E';
    return number;
}

double roundHalfToEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    // Only an exact half moves to the even neighbour. For 2.5, value/2 = 1.25 rounds to 1, giving
    // 2; for 3.5, 1.75 rounds to 2, giving 4.
    if (std::fabs(nearest - value) != 0.5) return nearest;
    return 2 * std::round(value / 2);
}

std::optional<double> parseNumber(std::string_view item) {
    if (item.size() > kLongestItem || !hasNumberShape(item)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc{} || end != item.data() + item.size()) return std::nullopt;
    return value;
}

bool ItemReader::nextItem(std::string& item) {
    item.clear();
    std::streambuf& in = *in_.rdbuf();
    using Traits = std::char_traits<char>;
    // At the end of the text no item remains, unless the last character taken was a comma; in that
    // case one more empty item is still given.
    if (Traits::eq_int_type(in.sgetc(), Traits::eof()) && !afterComma_) return false;
    afterComma_ = false;
    for (auto c = in.sbumpc(); !Traits::eq_int_type(c, Traits::eof()); c = in.sbumpc()) {
        const char ch = Traits::to_char_type(c);
        if (ch == ',') {
            afterComma_ = true;
            return true;
        }
        if (ch == '\n') return true;
        if (ch == '\r') {  // CR LF is one line end; a lone CR ends a line too
            if (Traits::eq_int_type(in.sgetc(), Traits::to_int_type('\n'))) in.sbumpc();
            return true;
        }
        // Characters past the limit are dropped, so the kept text is at most one character longer
        // than kLongestItem, and parseNumber then refuses it.
        if (item.size() <= kLongestItem) item += ch;
    }
    return true;
}

std::optional<std::optional<double>> ItemReader::nextNumber() {
    if (status_ != ReadStatus::Read) return std::nullopt;
    std::string item;
    bool got = false;
    try {
        got = nextItem(item);
    } catch (const std::ios_base::failure&) {
        status_ = ReadStatus::Failed;
        return std::nullopt;
    }
    if (!got) {
        status_ = ReadStatus::Short;
        return std::nullopt;
    }
    // An empty item is an absent value, not a failure; each take overload decides whether that
    // means 0 or no value.
    if (item.empty()) return std::optional<double>{};
    if (const auto number = parseNumber(item)) return number;
    status_ = ReadStatus::BadItem;
    return std::nullopt;
}

}  // namespace game
