#pragma once
// The game's text files (saved games, mission hand-over files, config.dat): each line is a row of items
// separated by ",", ending in CR LF. An item is a number in plain decimal with "." as the point, whatever
// the system's settings, or nothing at all for a value that has none. Readers take the items one after
// the other and treat a line end like a ",", so they never look at where the lines break.

#include <concepts>
#include <istream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace game {

constexpr std::string_view kLineEnd = "\r\n";

// How reading a file went. Anything but Read leaves the reader's caller as it was.
enum class ReadStatus {
    Read,     // every item it takes was there and fitted its value
    Missing,  // the file could not be opened
    Short,    // the file ended before the last item
    BadItem,  // an item is not a number, or not one its value can hold
    Failed,   // the file could not be read to its end: the system reported an error
};

// A number as the files hold it: whole values without a point (0, 15, 1713, -40), fractional ones with at
// most 15 significant digits and a 0 before the point ("0.5"), magnitudes from 1E+15 or below 1E-05 with
// an exponent ("1.5E+20").
std::string formatNumber(double value);

// The number an item holds: an optional "-", digits with or without a 0 before an optional "." and
// fraction, an optional exponent ("E", an optional sign, digits). Nothing else is a number.
std::optional<double> parseNumber(std::string_view item);

// The whole number nearest to `value`; of two equally near, the even one (2.5 gives 2, 3.5 gives 4).
double roundHalfToEven(double value);

// Builds the text of a file one line at a time.
class LineWriter {
public:
    template <std::integral T>
    void item(T value) {
        separate();
        text_ += std::to_string(static_cast<long long>(value));
    }
    void item(double value) {
        separate();
        text_ += formatNumber(value);
    }
    // A value that has none is an empty item.
    void item(const std::optional<double>& value) {
        separate();
        if (value) text_ += formatNumber(*value);
    }
    template <std::integral T>
    void item(const std::optional<T>& value) {
        if (value) {
            item(*value);
        } else {
            separate();
        }
    }
    void endLine() {
        text_ += kLineEnd;
        lineStarted_ = false;
    }
    const std::string& text() const { return text_; }

private:
    void separate() {
        if (lineStarted_) text_ += ',';
        lineStarted_ = true;
    }
    std::string text_;
    bool lineStarted_ = false;
};

// Takes the items of a text one after the other. The first failure sticks: every later take leaves its
// value alone and status() tells what went wrong. A stream that reports an error while it is read (a
// file's stream throws then) fails the reading like a damaged text; the error goes no further.
class ItemReader {
public:
    explicit ItemReader(std::istream& in) : in_(in) {}

    // An empty item gives 0.
    void take(double& value) {
        if (const auto number = nextNumber()) value = number->value_or(0);
    }
    // An empty item gives no value.
    void take(std::optional<double>& value) {
        if (const auto number = nextNumber()) value = *number;
    }
    // A fraction is rounded to the nearest whole number, halves to the even one; the result must lie within
    // the type's range. An empty item gives 0.
    template <std::integral T>
    void take(T& value) {
        const auto number = nextNumber();
        if (!number) return;
        const double whole = roundHalfToEven(number->value_or(0));
        if (whole < static_cast<double>(std::numeric_limits<T>::min()) ||
            whole > static_cast<double>(std::numeric_limits<T>::max())) {
            status_ = ReadStatus::BadItem;
            return;
        }
        value = static_cast<T>(whole);
    }

    ReadStatus status() const { return status_; }

private:
    // The next item as a number, or empty (no value); nothing once reading has failed.
    std::optional<std::optional<double>> nextNumber();
    // The text of the next item; false when the text has ended.
    bool nextItem(std::string& item);

    std::istream& in_;
    ReadStatus status_ = ReadStatus::Read;
    bool afterComma_ = false;  // an item follows a "," even at the very end of the text
};

}  // namespace game
