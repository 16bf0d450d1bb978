// Objects placed at fixed addresses: the ranges of each memory space for byte objects and
// bits, and the bit offset inside a byte.
#include <gtest/gtest.h>

#include "compile_fixture.h"

namespace {

int out_of_range_count(std::string_view body)
{
    CompileFixture f;
    f.compile("#line 1 \"a.c\"\n" + std::string(body) + "\n");
    std::vector<int> numbers = f.host.numbers();
    // Addresses above 32767 are long constants, warned as such (548).
    EXPECT_EQ(std::count_if(numbers.begin(), numbers.end(), [](int n) { return n != 261 && n != 548; }), 0)
        << testing::PrintToString(numbers);
    return static_cast<int>(std::count(numbers.begin(), numbers.end(), 261));
}

TEST(FixedAddress, RangesOfTheMemorySpaces)
{
    const struct { std::string_view body; int reports; } kCases[] = {
        {"sfr int a _at_ 1030;", 0},
        {"sfr int a _at_ 2048;", 1},
        {"sfr int a _at_ 1023;", 1},
        {"xdata int a _at_ 65535;", 0},
        {"xdata int a _at_ 65536;", 1},
        {"ddata int a _at_ 1024;", 1},
        {"ddata int a _at_ 0x10010;", 0},   // only the low 16 bits count in DATA
        {"bdata char a _at_ 40;", 0},
        {"bdata char a _at_ 64;", 1},
        {"data int a _at_ 99999;", 0},
        {"int a _at_ 16777216;", 1},
        {"bit b _at_ 300;", 0},
        {"bit b _at_ 100;", 1},
        {"sfr bit b _at_ 600;", 0},
        {"sfr bit b _at_ 400;", 1},
        {"bit b _at_ 32.7;", 0},
        {"bit b _at_ 64.0;", 1},
        {"sfr bit b _at_ 1030.2;", 0},
        {"sfr bit b _at_ 1100.2;", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(out_of_range_count(c.body), c.reports);
    }
}

// Bit offsets up to 597 passed; a byte has bits 0 to 7.
TEST(FixedAddress, BitOffsetBeyondSevenIsOutOfRange)
{
    EXPECT_EQ(out_of_range_count("bit b _at_ 32.8;"), 1);
    EXPECT_EQ(out_of_range_count("bit b _at_ 32.255;"), 1);
    // A byte and an offset both wrong are reported once each.
    EXPECT_EQ(out_of_range_count("bit b _at_ 64.9;"), 2);
}

}  // namespace
