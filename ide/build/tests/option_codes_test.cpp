// Option positions become the codes the tools read; a position that names no choice gives 0
// (8 for the registers).
#include "option_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(OptionCodes, EachPositionAndThoseBeyond)
{
    const struct {
        int position;
        int chip, code_model, data_model, registers;
    } cases[] = {
        {0, 1, 2, 1, 8},  {1, 2, 4, 2, 16}, {2, 3, 5, 3, 8},
        {3, 0, 0, 4, 8},  {4, 0, 0, 5, 8},  {5, 0, 0, 0, 8}, {-1, 0, 0, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(chip_code(c.position), c.chip);
        EXPECT_EQ(code_model_code(c.position), c.code_model);
        EXPECT_EQ(data_model_code(c.position), c.data_model);
        EXPECT_EQ(register_count(c.position), c.registers);
    }
}

}  // namespace
