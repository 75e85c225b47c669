/*
 * Runs tables of samples through ParseDecimal and FormatDecimal, the first reading text into a
 * double and the second writing a number into a caller's buffer and returning the end of what it
 * wrote.
 */
#include "engine/core/StdCompat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

namespace {

TEST(StdCompat, DecimalTextReadsOnlyWholePlainNumbers) {
    const struct {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {"2", true, 2.0},  {"2.5", true, 2.5},  {".5", true, 0.5},  {"1e1", true, 10.0},
        {"", false, 0},    {" 1", false, 0},    {"1 ", false, 0},   {"-1", false, 0},
        {"+1", false, 0},  {"1s", false, 0},    {"0x10", false, 0}, {"inf", false, 0},
        {"nan", false, 0}, {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -7, so it shows whether a failed parse left out alone: "1e999" must
        // return false and still leave -7 here.
        double out = -7;
        EXPECT_EQ(engine::ParseDecimal(c.text, out), c.read) << '"' << c.text << '"';
        EXPECT_EQ(out, c.read ? c.value : -7) << '"' << c.text << '"';
    }
}

TEST(StdCompat, DecimalTextIsTheShortestThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-1234.5678, "-1234.5678"},
        {1e300, "1e+300"},
        {1.0 / 3, "0.3333333333333333"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
    };
    const auto format = [](double value) {
        // The returned end bounds the string, so the text needs no terminator.
        char text[32];
        return std::string(text, engine::FormatDecimal(text, text + sizeof text, value));
    };
    for (const auto& c : cases)
        EXPECT_EQ(format(c.value), c.text);
    const double max = std::numeric_limits<double>::max();
    // The largest double must come back exactly, hence no tolerance in the comparison.
    EXPECT_EQ(std::strtod(format(max).c_str(), nullptr), max);
    // A float is written as the float it is, not as the double it widens to.
    char text[32];
    EXPECT_EQ(std::string(text, engine::FormatDecimal(text, text + sizeof text, 1e38f)), "1e+38");
    EXPECT_EQ(std::string(text, engine::FormatDecimal(text, text + sizeof text, 0.1f)), "0.1");
}

}  // namespace
