// Numbers and items in the game's text files.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>
#include <vector>

#include "simulation/text_items.h"
#include "tests/files/file_fixture.h"

namespace game {
namespace {

// Fifteen significant digits at most: 0.1 + 0.2 comes out as "0.3", and 2.0 / 3 as
// "0.666666666666667". The fifteen-digit 123456789012345 stays plain, while 1e15 and 1e-20 switch
// to the "1E+15" exponent form. Negative zero is written as "0".
TEST(NumberText, WholeValuesHaveNoPointAndFractionsAtMostFifteenDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},          {-0.0, "0"},           {15, "15"},
        {1713, "1713"},    {-40, "-40"},          {0.5, "0.5"},
        {-0.25, "-0.25"},  {1234.5, "1234.5"},    {0.1 + 0.2, "0.3"},
        {2.0 / 3, "0.666666666666667"},           {123456789012345, "123456789012345"},
        {1e15, "1E+15"},   {-2.5e20, "-2.5E+20"}, {0.0001, "0.0001"},
        {1e-20, "1E-20"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

// Accepted: an optional leading '-', digits on either side of the point (but not a point alone),
// and an exponent with an optional sign. Rejected: a '+' sign, spaces, a decimal comma, quotes,
// hex, inf and nan, and a value such as 1E+400 that overflows a double.
TEST(NumberText, ReaderTakesPlainDecimalsAndExponentsOnly) {
    const struct {
        const char* item;
        double value;
    } numbers[] = {
        {"0", 0},     {"-40", -40},    {"1713", 1713},  {".5", 0.5},       {"-.5", -0.5},  {"0.5", 0.5},
        {"5.", 5},    {"1E+15", 1e15}, {"1.5e-3", 1.5e-3}, {"2E5", 2e5}, {"-2.5E+20", -2.5e20},
    };
    for (const auto& c : numbers) EXPECT_EQ(parseNumber(c.item), c.value) << c.item;

    for (const char* item : {"", "+5", " 5", "5 ", "1,5", "abc", "1e", "-", ".", "1.2.3", "inf", "nan", "0x10",
                             "1E+400", "\"5\"", "5-"})
        EXPECT_FALSE(parseNumber(item).has_value()) << item;
}

// Each slot starts at 99.0, so a take that leaves its item alone shows up as 99. The status is
// read only after all `count` takes.
std::vector<std::optional<double>> takeAll(const std::string& text, int count, ReadStatus& status) {
    std::istringstream in(text);
    ItemReader reader(in);
    std::vector<std::optional<double>> items(count, 99.0);
    for (auto& item : items) reader.take(item);
    status = reader.status();
    return items;
}

// "\r\n", "\n" and a lone "\r" each end one item, just as a comma does. So this text holds seven
// items, and ",," gives an empty one, read as nullopt.
TEST(ItemReading, LineEndsOfEveryKindSeparateLikeCommas) {
    ReadStatus status{};
    const auto items = takeAll("1,2\r\n3\n4\r5,,7", 7, status);
    EXPECT_EQ(status, ReadStatus::Read);
    EXPECT_EQ(items, (std::vector<std::optional<double>>{1, 2, 3, 4, 5, std::nullopt, 7}));
}

TEST(ItemReading, EmptyLinesAndTrailingCommasAreEmptyItems) {
    ReadStatus status{};
    EXPECT_EQ(takeAll(",\r\n\r\n,", 4, status), (std::vector<std::optional<double>>(4, std::nullopt)));
    EXPECT_EQ(status, ReadStatus::Read);
}

// The text runs out after two items. The two takes after that leave their 99.0 untouched and turn
// the status to Short.
TEST(ItemReading, EndOfTextBeforeTheLastItemIsShortAndStopsTaking) {
    ReadStatus status{};
    const auto items = takeAll("1,2\r\n", 4, status);
    EXPECT_EQ(status, ReadStatus::Short);
    EXPECT_EQ(items, (std::vector<std::optional<double>>{1, 2, 99.0, 99.0}));
}

// A fraction in a whole value is rounded to the nearest whole number, halves to the even one; only then
// must it fit the value's range.
TEST(ItemReading, WholeValuesTakeTheNearestWholeNumberInTheirRange) {
    // Each value starts at 7, so the BadItem cases show that a rejected item leaves the value
    // unchanged. Rounding comes before the range check. "-32768.5" rounds to the even -32768 and
    // fits, while "32767.5" rounds to 32768 and does not. An empty item (",") gives 0.
    const struct {
        const char* text;
        ReadStatus status;
        std::int16_t value;
    } cases[] = {
        {"12", ReadStatus::Read, 12},          {",", ReadStatus::Read, 0},
        {"15.0", ReadStatus::Read, 15},        {"1E+2", ReadStatus::Read, 100},
        {"-32768", ReadStatus::Read, -32768},  {"8.5", ReadStatus::Read, 8},
        {"9.5", ReadStatus::Read, 10},         {"-2.5", ReadStatus::Read, -2},
        {"-0.5", ReadStatus::Read, 0},         {"37.4999", ReadStatus::Read, 37},
        {"0.6", ReadStatus::Read, 1},          {"1.5E+1", ReadStatus::Read, 15},
        {"32767.49", ReadStatus::Read, 32767}, {"-32768.5", ReadStatus::Read, -32768},
        {"32767.5", ReadStatus::BadItem, 7},   {"-32768.51", ReadStatus::BadItem, 7},
        {"32768", ReadStatus::BadItem, 7},     {"x", ReadStatus::BadItem, 7},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        ItemReader reader(in);
        std::int16_t value = 7;
        reader.take(value);
        EXPECT_EQ(reader.status(), c.status) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// 4503599627370497 is 2^52 + 1. It, like 1e300, is already whole and must come back exactly as it
// went in.
TEST(ItemReading, RoundingHalvesGoToTheEvenNeighbour) {
    const struct {
        double value, rounded;
    } cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},     {3.5, 4},  {-1.5, -2}, {-2.5, -2}, {2.4999, 2},
        {2.5001, 3}, {-7.2, -7}, {1e300, 1e300}, {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.rounded) << c.value;
}

// A stream whose source reports an error after `good` characters, the way a file's stream does on a read
// error: by throwing out of the buffer.
class FailingBuffer : public std::streambuf {
public:
    // `good` is how many characters are served before the next underflow throws. The same failure
    // is thrown whether or not the text has ended by then.
    FailingBuffer(std::string text, std::size_t good) : text_(std::move(text)), good_(good) {}

protected:
    int_type underflow() override {
        // The error check comes before the end-of-text check. So with `good` at the text's length
        // or more, the stream still fails instead of ending cleanly.
        if (next_ >= good_) throw std::ios_base::failure("read error");
        if (next_ >= text_.size()) return traits_type::eof();
        // A get area one character long sends every character through underflow, so the throw
        // comes exactly after `good` characters.
        setg(&text_[next_], &text_[next_], &text_[next_] + 1);
        ++next_;
        return traits_type::to_int_type(text_[next_ - 1]);
    }

private:
    std::string text_;
    std::size_t good_;
    std::size_t next_ = 0;
};

TEST(ItemReading, AReadErrorFailsTheReadingAndGoesNoFurther) {
    // Each item with its comma takes three characters. With good = 4, only "11," is whole, so one
    // item is taken. With good = 7, "11,22," is whole but "3" is cut off, so two items are taken.
    for (const std::size_t good : {std::size_t{0}, std::size_t{1}, std::size_t{4}, std::size_t{7}}) {
        SCOPED_TRACE(good);
        FailingBuffer buffer("11,22,33\r\n", good);
        std::istream in(&buffer);
        ItemReader reader(in);
        std::vector<double> values(3, 99.0);
        int taken = 0;
        // The exception from the buffer must not get out of take(). The reader catches it and
        // records Failed instead.
        EXPECT_NO_THROW(for (double& v : values) reader.take(v));
        for (double v : values) taken += v != 99.0;
        EXPECT_EQ(reader.status(), ReadStatus::Failed);
        // Only the items wholly read before the error came through; later takes leave their values.
        EXPECT_EQ(taken, static_cast<int>(good / 3));
    }
}

TEST(ItemReading, AFolderInPlaceOfAFileFailsTheReading) {
    const testing::ScratchFolder folder("items_folder");
    // Opening a folder as a file stream gives a stream that cannot be read. The reader must report
    // anything but Read and leave the value at 5.
    std::ifstream in(folder.string(), std::ios::binary);
    ItemReader reader(in);
    double value = 5;
    EXPECT_NO_THROW(reader.take(value));
    EXPECT_NE(reader.status(), ReadStatus::Read);
    EXPECT_EQ(value, 5);
}

TEST(ItemReading, AnOverlongItemIsNotANumber) {
    // The hundred 1s would make a finite double, yet the reader rejects them for their length
    // alone.
    std::istringstream in(std::string(100, '1') + ",2");
    ItemReader reader(in);
    double value = 0;
    reader.take(value);
    EXPECT_EQ(reader.status(), ReadStatus::BadItem);
}

// Empty optionals write nothing between their commas. No comma comes before a line end, and an
// int16 is written in the same number text as a double.
TEST(LineWriting, ItemsJoinedByCommasAndLinesEndedByCrLf) {
    LineWriter writer;
    writer.item(std::optional<double>{});
    writer.item(std::optional<double>{});
    writer.item(3);
    writer.item(-0.5);
    writer.endLine();
    writer.item(std::int16_t{1});
    writer.endLine();
    EXPECT_EQ(writer.text(), ",,3,-0.5\r\n1\r\n");
}

}  // namespace
}  // namespace game
