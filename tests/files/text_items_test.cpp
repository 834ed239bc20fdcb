// Numbers and items in the game's text files.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "simulation/text_items.h"

namespace game {
namespace {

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

std::vector<std::optional<double>> takeAll(const std::string& text, int count, ReadStatus& status) {
    std::istringstream in(text);
    ItemReader reader(in);
    std::vector<std::optional<double>> items(count, 99.0);
    for (auto& item : items) reader.take(item);
    status = reader.status();
    return items;
}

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

TEST(ItemReading, EndOfTextBeforeTheLastItemIsShortAndStopsTaking) {
    ReadStatus status{};
    const auto items = takeAll("1,2\r\n", 4, status);
    EXPECT_EQ(status, ReadStatus::Short);
    EXPECT_EQ(items, (std::vector<std::optional<double>>{1, 2, 99.0, 99.0}));
}

TEST(ItemReading, WholeValuesTakeOnlyWholeNumbersInTheirRange) {
    const struct {
        const char* text;
        ReadStatus status;
        std::int16_t value;
    } cases[] = {
        {"12", ReadStatus::Read, 12},        {",", ReadStatus::Read, 0},         {"15.0", ReadStatus::Read, 15},
        {"1E+2", ReadStatus::Read, 100},     {"-32768", ReadStatus::Read, -32768}, {"8.5", ReadStatus::BadItem, 7},
        {"32768", ReadStatus::BadItem, 7},   {"x", ReadStatus::BadItem, 7},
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

TEST(ItemReading, AnOverlongItemIsNotANumber) {
    std::istringstream in(std::string(100, '1') + ",2");
    ItemReader reader(in);
    double value = 0;
    reader.take(value);
    EXPECT_EQ(reader.status(), ReadStatus::BadItem);
}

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
