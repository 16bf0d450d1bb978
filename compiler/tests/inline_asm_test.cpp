// Inline assembly compiled whole: the statements of blocks and lines between their markers,
// the line markers, and the SET equates that name the C locals and parameters.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "output/module_output.h"
#include "parse/parser.h"
#include "parse/unit_output.h"

namespace {

constexpr uint32_t kEquateParameters = 1u << 0;

std::string function_text(CompileFixture& f, std::string_view body, uint32_t optimize_flags = 0)
{
    CompileRun& run = f.open("#line 1 \"u.c\"\n" + std::string(body) + "\n");
    run.params.optimizeFlags = optimize_flags;
    parse_unit(run);
    if (run.output.assembly.empty())
        write_module(run);
    const std::string& text = run.output.assembly;
    std::size_t start = text.find("@INLINE_START");
    std::size_t end = text.rfind("@INLINE_END\n");
    return start == std::string::npos || end == std::string::npos ? text
                                                                   : text.substr(start, end + 12 - start);
}

struct Inline {
    const char* body;       // the statements after the asm keyword, on line 2
    const char* expected;   // from the start marker to the end marker
};

TEST(InlineAssembly, StatementsEndAtSemicolonsAndLineEnds)
{
    const Inline kCases[] = {
        {"{ MOV R0,#1; MOV R1,#2 }", "@INLINE_START\n\tMOV R0,#1\n@2\n\tMOV R1,#2 \n@INLINE_END\n"},
        {"{ MOV R0,#1; MOV R1,#2}", "@INLINE_START\n\tMOV R0,#1\n@2\n\tMOV R1,#2\n@INLINE_END\n"},
        // A brace right after a semicolon writes the marker alone.
        {"{ NOP; }", "@INLINE_START\n\tNOP\n@2\n@INLINE_END\n"},
        // Lines of a block end statements and carry their line's marker.
        {"{\n  MOV R0,#1\n  NOP\n}", "@INLINE_START\n@2\n@3\n\tMOV R0,#1\n@4\n\tNOP\n@5\n@INLINE_END\n"},
        // Quotes keep ";" and "}" in a block's statement; a line splits at every ";".
        {"{ DB \"a;}\" }", "@INLINE_START\n@2\n\tDB \"a;}\" \n@INLINE_END\n"},
        {"DB \"a;b\"", "@INLINE_START\n\tDB \"a\n@2\n\tb\"\n@INLINE_END\n"},
        // Statements beginning with "@" stay in the first column.
        {"{ @7; NOP }", "@INLINE_START\n@7\n@2\n\tNOP \n@INLINE_END\n"},
    };
    for (const Inline& c : kCases) {
        CompileFixture f;
        std::string text = function_text(f, "void f(void)\n{ asm " + std::string(c.body) + "\n}");
        EXPECT_EQ(text, c.expected) << c.body;
        EXPECT_EQ(f.host.numbers(), std::vector<int>{}) << c.body;
    }
}

TEST(InlineAssembly, LinesAfterABlockKeepTheirNumbers)
{
    CompileFixture f;
    CompileRun& run = f.open("#line 1 \"u.c\"\nvoid f(void)\n{ asm {\nNOP\n}\n  asm NOP\n}\n");
    parse_unit(run);
    write_module(run);
    EXPECT_NE(run.output.assembly.find("@INLINE_START\n@5\n\tNOP\n@INLINE_END\n"), std::string::npos)
        << run.output.assembly;
}

TEST(InlineAssembly, OverlongStatementIsCutOnceAndTheBlockGoesOn)
{
    CompileFixture f;
    std::string text = function_text(f, "void f(void)\n{ asm { DB " + std::string(300, '1') + "; NOP }\n}");
    // The statement keeps its first 256 characters, the blank before "DB" included.
    EXPECT_EQ(f.host.numbers(), std::vector<int>{311});
    EXPECT_NE(text.find("\tDB " + std::string(252, '1') + "\n@2\n\tNOP \n"), std::string::npos) << text;
}

TEST(InlineAssembly, LocalsAndParametersAreEquatedOnce)
{
    const char* kSource =
        "void f(int p)\n{ int x; register int r; static int s;\n"
        "  asm { MOV R0,x }\n  asm { MOV R1,x }\n}";
    CompileFixture with;
    std::string text = function_text(with, kSource, kEquateParameters);
    // Newest first: the parameter, then the locals from the innermost declared.
    std::size_t first_end = text.find("@INLINE_END");
    std::string first = text.substr(0, first_end);
    EXPECT_NE(first.find("p\tSET\t?FS1"), std::string::npos) << text;
    EXPECT_NE(first.find("x\tSET\t"), std::string::npos) << text;
    EXPECT_NE(first.find("r\tSET\tError\n"), std::string::npos) << text;
    EXPECT_NE(first.find("s\tSET\ts_f_"), std::string::npos) << text;
    // The second block equates nothing again.
    EXPECT_EQ(text.substr(first_end).find("SET"), std::string::npos) << text;

    CompileFixture without;
    text = function_text(without, kSource);
    EXPECT_EQ(text.find("p\tSET"), std::string::npos) << text;
    EXPECT_NE(text.find("x\tSET\t"), std::string::npos) << text;
}

}  // namespace
