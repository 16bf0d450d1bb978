// Types are read whole and spelled in declarator syntax; repeat codes name argument positions.
#include "type_decoder.h"

#include <gtest/gtest.h>

namespace {

// Checks the type decoder at three levels: whole types from a table, argument lists with repeat
// codes, and the cursor's own reading of repeat numbers. The helper accepts a text only when
// decode_type succeeds and leaves nothing behind it, so a valid prefix with extra characters gives
// nullopt. The list tests call decode_arguments directly, because they choose the starting
// positions and the closer themselves.
std::optional<std::string> spelled_type(std::string_view encoded)
{
    MangledText in(encoded);
    std::optional<TypeText> type = decode_type(in);
    if (!type || !in.at_end())
        return std::nullopt;
    return type->spelled();
}

const struct {
    const char* encoded;
    const char* spelled;  // null: not a type
} kTypes[] = {
    {"i", "int"},
    {"Ul", "unsigned long"},
    {"CVUs", "const volatile unsigned short"},
    {"Sc", "signed char"},
    {"3Foo", "Foo"},
    {"Q2_3Out2In", "Out::In"},
    {"Q23Out2In", "Out::In"},  // the "_" after a one-digit count may be left out
    {"PCc", "const char*"},
    {"CPc", "char* const"},
    {"CPCc", "const char* const"},
    {"PPv", "void**"},
    {"RC3Foo", "const Foo&"},
    {"A10_i", "int[10]"},
    {"A2_A3_c", "char[2][3]"},
    {"PA10_i", "int (*)[10]"},
    {"A4_PFv_i", "int (*[4])()"},
    {"Fic_v", "void(int, char)"},
    {"PFi_v", "void (*)(int)"},
    {"CPFi_v", "void (* const)(int)"},
    {"PPFi_v", "void (**)(int)"},
    {"RA3_i", "int (&)[3]"},
    {"PFi_PFc_v", "void (*(*)(int))(char)"},
    {"M3Fooi", "int Foo::*"},
    {"M3FooFv_v", "void (Foo::*)()"},
    {"PFiT1_v", "void (*)(int, int)"},  // a function type counts its own positions
    {"Uf", nullptr},
    {"U3Foo", nullptr},
    {"e", nullptr},
    {"A_i", nullptr},
    {"F_v", nullptr},
    {"Fi", nullptr},
    {"T1", nullptr},
    {"Q1_", nullptr},
    {"3F*o", nullptr},
};

TEST(TypeDecoder, SpellsEachTypeForm)
{
    for (const auto& c : kTypes) {
        SCOPED_TRACE(c.encoded);
        // Stays nullopt for a null row, so accepted and rejected texts go through the same
        // comparison.
        std::optional<std::string> expected;
        if (c.spelled)
            expected = c.spelled;
        EXPECT_EQ(spelled_type(c.encoded), expected);
    }
}

TEST(TypeDecoder, RepeatCodesNamePositionsAfterTheGivenOnes)
{
    // Foo already holds position 1, so "i" becomes position 2. T1 then adds Foo as 3, T2 adds int
    // as 4, and N23 adds two copies of position 3.
    MangledText in("iT1T2N23");
    ArgumentPositions positions = {TypeText{"Foo", "", TypeText::Shape::Plain}};
    EXPECT_EQ(decode_arguments(in, positions, '\0'), "int, Foo, int, Foo, Foo");
}

TEST(TypeDecoder, RepeatNumbersOfTwoDigitsEndWithAnUnderscore)
{
    const struct {
        const char* text;
        std::size_t value;
        const char* rest;
    } cases[] = {
        {"3", 3, ""},
        {"31", 3, "1"},
        {"12_", 12, ""},
        {"12_3", 12, "3"},
        {"123Foo", 1, "23Foo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        MangledText in(c.text);
        EXPECT_EQ(in.repeat_number(), c.value);
        EXPECT_EQ(in.rest(), c.rest);
    }
}

TEST(TypeDecoder, ArgumentListOfAFunctionTypeMustBeClosed)
{
    // The text ends before the "_" that this caller demands, so the two readable arguments do not
    // count.
    MangledText open_list("ic");
    EXPECT_EQ(decode_arguments(open_list, {}, '_'), std::nullopt);
    MangledText closed("ic_v");
    EXPECT_EQ(decode_arguments(closed, {}, '_'), "int, char");
    // The closer is consumed with the list, which leaves the cursor on the function's result type.
    EXPECT_EQ(closed.rest(), "v");
}

}  // namespace
