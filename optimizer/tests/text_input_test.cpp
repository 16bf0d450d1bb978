/*
 * Checks the text conversion on strings in memory and the empty result for unreadable paths.
 */
#include "text_input.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(OptimizerTextInput, DropsCarriageReturnsBeforeLineFeedsAndEndsAtControlZ)
{
    EXPECT_EQ(text_mode("a\r\nb\rc\n"), "a\nb\rc\n");
    EXPECT_EQ(text_mode(std::string("ab\x1A" "cd", 5)), "ab");
    // Just the carriage return directly before the line feed goes.
    EXPECT_EQ(text_mode("\r\r\n"), "\r\n");
}

TEST(OptimizerTextInput, MissingFilesAndFoldersCannotBeRead)
{
    EXPECT_FALSE(read_text_file("/no/such/file.asm"));
    EXPECT_FALSE(read_text_file(std::filesystem::temp_directory_path().c_str()));
}
