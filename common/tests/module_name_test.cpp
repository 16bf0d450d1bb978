/*
 * Checks how a default module name is made from a source path and which names count as valid. The
 * names made from the table of paths are also put through the validity check, so the two functions
 * have to agree.
 */
#include "module_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ModuleName, DefaultIsOneWordMadeOfTheFileName)
{
    // The folder and the last extension go, and a byte that can't stand in a name becomes an
    // underscore: the two UTF-8 bytes of one letter give two. A leading digit gets an underscore
    // in front. A dot that starts the file name begins no extension, and dots in folders don't
    // count. The literal is split after BC because the b and e that follow would be read as more
    // hex digits.
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"dir/uart.c", "uart"},          {"uart-driver.c", "uart_driver"},
        {"1st.c", "_1st"},               {"main.v2.c", "main_v2"},
        {"my prog.c", "my_prog"},        {"a(1).c", "a_1_"},
        {"sub/\xC3\xBC" "ber.c", "__ber"}, {"?lib_2.asm", "?lib_2"},
        {"dir/.c", "_c"},                {"dir.v1/x", "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(default_module_name(c.path), c.name) << c.path;
        EXPECT_TRUE(is_valid_module_name(default_module_name(c.path))) << c.path;
    }
    // A name that is too long is cut to the limit, not refused.
    EXPECT_EQ(default_module_name(std::string(300, 'a') + ".c"),
              std::string(kMaxModuleNameLength, 'a'));
}

TEST(ModuleName, ValidNamesAreOneAssemblerWord)
{
    for (const char* name : {"uart", "_1st", "?C_MODULE", "a1_b2"})
        EXPECT_TRUE(is_valid_module_name(name)) << name;
    for (const char* name : {"", "1st", "my-module", "a.b", "two words", "\xC3\xBC"})
        EXPECT_FALSE(is_valid_module_name(name)) << name;
}

}  // namespace
