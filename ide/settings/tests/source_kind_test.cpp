/*
 * Checks that only a final .asm extension, in upper, lower or mixed case, marks an assembler
 * source, even when nothing precedes the dot.
 */
#include "source_kind.h"

#include <gtest/gtest.h>

TEST(SourceKind, AnAsmEndingInAnyCaseMakesAnAssemblerSource)
{
    EXPECT_TRUE(is_assembler_source("MAIN.ASM"));
    EXPECT_TRUE(is_assembler_source("dir/start.Asm"));
    EXPECT_TRUE(is_assembler_source(".asm"));
    EXPECT_FALSE(is_assembler_source("main.c"));
    EXPECT_FALSE(is_assembler_source("asm"));
    EXPECT_FALSE(is_assembler_source("main.asm.c"));
    EXPECT_FALSE(is_assembler_source("main.inc"));
}
