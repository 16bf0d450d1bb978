// A name keeps its first value in the table while the assembler uses its later ones, so a
// name defined more than once, or by SET, or built from such a name, is no constant; and a
// name defined more than once stands for no one value.
#include "symbols.h"

#include <gtest/gtest.h>

namespace optimizer {

namespace {

TEST(OptimizerSymbols, AnEquateDefinedOnceIsAConstant)
{
    SymbolTable symbols;
    symbols.add_equate("X", false, true, 5, false, {});
    symbols.finish_definitions();
    int32_t value = 0;
    EXPECT_TRUE(symbols.is_constant("X", value));
    EXPECT_EQ(value, 5);
    EXPECT_FALSE(symbols.is_redefined("X"));
}

TEST(OptimizerSymbols, RedefinedAndSetNamesAreNoConstants)
{
    SymbolTable symbols;
    symbols.add_equate("TWICE", true, true, 1, false, {});
    symbols.add_equate("TWICE", true, true, 2, false, {});
    symbols.add_equate("ONCE_BY_SET", true, true, 4, false, {});
    symbols.add_equate("LABEL_TOO", false, true, 3, false, {});
    symbols.add_definition("LABEL_TOO", false);
    symbols.add_equate("IN_REGION_TOO", false, true, 3, false, {});
    symbols.add_definition("IN_REGION_TOO", true);
    symbols.finish_definitions();
    int32_t value = 0;
    for (const char* name : {"TWICE", "ONCE_BY_SET", "LABEL_TOO", "IN_REGION_TOO"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(symbols.is_constant(name, value));
    }
    EXPECT_TRUE(symbols.is_redefined("TWICE"));
    EXPECT_FALSE(symbols.is_redefined("ONCE_BY_SET"));
}

TEST(OptimizerSymbols, AnEquateBuiltOnAnUnsteadyNameIsNoConstant)
{
    SymbolTable symbols;
    symbols.add_equate("Y", true, true, 1, false, {});
    symbols.add_equate("X", false, true, 2, false, {"Y"});
    symbols.add_equate("Z", false, true, 3, false, {"X"});
    symbols.finish_definitions();
    int32_t value = 0;
    EXPECT_FALSE(symbols.is_constant("X", value));
    EXPECT_FALSE(symbols.is_constant("Z", value));
    EXPECT_FALSE(symbols.is_redefined("X"));  // its text still names one value
}

TEST(OptimizerSymbols, RegisterEquatesAndNamesBuiltOnThemAreAliases)
{
    SymbolTable symbols;
    symbols.add_equate("P", false, false, 0, true, {});
    symbols.add_equate("Q", false, false, 0, false, {"P"});
    symbols.finish_definitions();
    EXPECT_TRUE(symbols.is_register_alias("P"));
    EXPECT_TRUE(symbols.is_register_alias("Q"));
    EXPECT_FALSE(symbols.is_register_alias("NONE"));
}

}  // namespace

}  // namespace optimizer
