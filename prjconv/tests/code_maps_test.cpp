/*
 * Runs the five functions that turn a code from the old file into a choice number over one table
 * of known pairs, fallback cases included.
 */
#include "code_maps.h"

#include <gtest/gtest.h>

namespace {

using Map = std::int32_t (*)(std::uint32_t);

// Code 0 gives choice 0 for the chip but 2 for the data model, so the maps don't share one
// fallback.
const struct {
    const char* map_name;
    Map map;
    std::uint32_t code;
    std::int32_t choice;
} kCases[] = {
    {"chip", chip_choice, 1, 0}, {"chip", chip_choice, 2, 1}, {"chip", chip_choice, 3, 2},
    {"chip", chip_choice, 0, 0}, {"chip", chip_choice, 4, 0},
    {"code model", code_model_choice, 2, 0}, {"code model", code_model_choice, 5, 2},
    {"code model", code_model_choice, 3, 1}, {"code model", code_model_choice, 4, 1},
    {"data model", data_model_choice, 1, 0}, {"data model", data_model_choice, 5, 4},
    {"data model", data_model_choice, 4, 3}, {"data model", data_model_choice, 0, 2},
    {"registers", registers_choice, 8, 0}, {"registers", registers_choice, 16, 1},
    {"registers", registers_choice, 12, 0},
    {"format", abs_format_choice, 1, 1}, {"format", abs_format_choice, 3, 2},
    {"format", abs_format_choice, 2, 0},
};

TEST(CodeMaps, GiveThePageChoiceOrTheFallback)
{
    for (const auto& c : kCases) {
        // Names a failing row, such as "data model 0"; EXPECT_EQ then lets the remaining rows run.
        SCOPED_TRACE(std::string(c.map_name) + " " + std::to_string(c.code));
        EXPECT_EQ(c.map(c.code), c.choice);
    }
}

}  // namespace
