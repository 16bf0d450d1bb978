// Whole compile runs through the entry's path: the files a run makes and removes, the limits
// and the fatal path as the host sees them, and the bracket balance at the end of the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "compile.h"
#include "compile_fixture.h"
#include "fifo_reader.h"
#include "source/compile_files.h"
#include "kernel/tool_entry.h"

namespace {

constexpr std::string_view kStart = "#line 1 \"a.c\"\n";

std::string with_start(std::string_view body)
{
    return std::string(kStart) + std::string(body);
}

std::vector<std::string> temp_files(const ScratchDir& dir)
{
    std::vector<std::string> names = dir.entries();
    std::erase_if(names, [](const std::string& n) { return n.rfind("nemrath_", 0) != 0; });
    return names;
}

TEST(CompileRun, CleanSourceReturns0AndLeavesNoTemporaryFile)
{
    CompileFixture f;
    f.dir.write_text("tmp1.$$$", "someone else's");
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    EXPECT_EQ(f.errors, 0u);
    EXPECT_TRUE(temp_files(f.dir).empty());
    EXPECT_EQ(f.dir.read_text("tmp1.$$$"), "someone else's");
}

// A second compile in the same folder, made while the first is running (from its progress
// call at the end of the input), neither shares nor removes the first one's temporary file.
CompileFixture* g_outer = nullptr;
std::vector<std::string> g_seen_during_inner;

int compile_again(char*, long, int, int, int, int, int percent)
{
    if (percent == 100 && g_outer) {
        CompileFixture* outer = std::exchange(g_outer, nullptr);
        CompileFileSetStruct inner = outer->record();
        std::string asm2 = (outer->dir / "b.asm").string();
        std::string dbg2 = (outer->dir / "b.dbg").string();
        inner.asmFile = asm2.c_str();
        inner.debugFile = dbg2.c_str();
        inner.update = nullptr;
        unsigned e = 0, w = 0;
        EXPECT_EQ(kernel::run_entry<CompileRun>(inner, &e, &w, compile), 0);
        g_seen_during_inner = temp_files(outer->dir);
    }
    return 0;
}

TEST(CompileRun, TwoCompilesInOneFolderKeepTheirOwnTemporaryFiles)
{
    CompileFixture f;
    f.record().update = compile_again;
    g_outer = &f;
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    EXPECT_EQ(g_seen_during_inner.size(), 1u);   // the outer run's file, still there
    EXPECT_TRUE(temp_files(f.dir).empty());
}

TEST(CompileRun, EveryCallStartsFromAFreshState)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(with_start("/* open")), 3);
    f.host.messages.clear();
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.errors, 0u);
}

TEST(CompileRun, FatalPathMakesItsProgressCallWithThePercentRead)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(with_start("int x; /* open")), 3);
    // The end of the input, met inside the comment, and then the fatal path.
    ASSERT_EQ(f.host.progress.size(), 2u);
    EXPECT_EQ(f.host.progress[0].fatal_flag, 0);
    EXPECT_EQ(f.host.progress[1].fatal_flag, 1);
    EXPECT_EQ(f.host.progress[1].percent, 100);
    EXPECT_TRUE(temp_files(f.dir).empty());
}

// Warnings past their limit mute the run; an error after that is neither sent nor counted,
// so the run must not end as one with warnings only.
TEST(CompileRun, MutedByWarningsTheRunStillFails)
{
    CompileFixture f;
    f.record().generalFlags = 1;   // strict ANSI: each __data is warning 529
    f.record().maxWarnings = 2;
    EXPECT_EQ(f.compile(with_start("__data __data __data __data n\xC1\n")), 3);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{529, 529, 529}));
}

TEST(CompileRun, IgnoredWarningsNeitherReachTheHostNorCount)
{
    CompileFixture f;
    f.record().generalFlags = 1 | 4;
    EXPECT_EQ(f.compile(with_start("__data x;\n")), 0);
    EXPECT_TRUE(f.host.messages.empty());
    EXPECT_EQ(f.warnings, 0u);
}

const struct {
    const char* name;
    std::string_view body;
    std::vector<int> messages;
    int result;
} kBracketCases[] = {
    // The parser reports each damaged declaration (101, then 102 from the error production
    // that absorbs it) before the end of the input shows the imbalance.
    {"unclosed parenthesis at file level", "int f(;\n", {101, 102, 112, 102}, 3},
    {"unclosed square bracket", "void f() { a[ ; }\n", {116, 101}, 2},
    {"surplus closing brace", "int x; }\n", {101, 102, 113}, 3},
    {"unclosed brace", "void f() {\n", {114}, 2},
    {"balanced", "int f(int a[2]) { return a[0]; }\n", {}, 0},
};

TEST(CompileRun, BracketBalance)
{
    for (const auto& c : kBracketCases) {
        SCOPED_TRACE(c.name);
        CompileFixture f;
        EXPECT_EQ(f.compile(with_start(c.body)), c.result);
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

TEST(CompileRun, CannotOpenTheAssemblyOutput)
{
    CompileFixture f;
    std::string bad = (f.dir / "no/such/dir/a.asm").string();
    f.record().asmFile = bad.c_str();
    EXPECT_EQ(f.compile(with_start("int x;\n")), 3);
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "cannot open " + bad + " file ");
    EXPECT_TRUE(f.host.progress.empty());
}

// An assembly output that is a pipe or a device is written directly: renaming a finished file
// over it swapped the device itself for that file (as root, /dev/null). The run's temporary
// code file goes to the system's temporary folder then, never beside the device.
TEST(CompileRun, APipeOrDeviceAsTheAssemblyOutputIsWrittenDirectly)
{
    CompileFixture f;
    std::filesystem::create_directory(f.dir / "pipes");
    FifoReader pipe(f.dir / "pipes" / "a.asm");
    std::string asm_path = pipe.path().string();
    EXPECT_EQ(CompileFiles::temp_folder(asm_path), std::filesystem::temp_directory_path());
    EXPECT_EQ(CompileFiles::temp_folder((f.dir / "a.asm").string()), f.dir.path());

    f.record().asmFile = asm_path.c_str();
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    ASSERT_TRUE(pipe.still_a_pipe());  // else /dev/null is not tried below
    EXPECT_NE(pipe.take().find("\nx:\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir / "pipes"),
                            std::filesystem::directory_iterator()), 1);

    f.record().asmFile = "/dev/null";
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// The module name stands after NAME in the assembly text, where the assembler must read it as
// one word. Without a name from the host it is made of the source's file name; a name the host
// gives that is no such word ends the run with a message naming it.
TEST(CompileRun, ModuleNameOfTheSourceIsMadeOneWord)
{
    const struct {
        std::string_view source;
        std::string_view name;
    } cases[] = {
        {"uart-driver.i", "uart_driver"}, {"1st.i", "_1st"},      {"main.v2.i", "main_v2"},
        {"my prog.i", "my_prog"},         {"a(1).i", "a_1_"},     {"plain_Name7.i", "plain_Name7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        CompileFixture f;
        f.write_source(with_start("int x;\n"), c.source);
        EXPECT_EQ(kernel::run_entry<CompileRun>(f.record(), &f.errors, &f.warnings, compile), 0);
        EXPECT_NE(f.dir.read_text("a.asm").find("\n\tNAME\t" + std::string(c.name) + "\n"),
                  std::string::npos);
    }
}

TEST(CompileRun, InvalidModuleNameFromTheHostIsRefusedByName)
{
    for (const char* given : {"my-module", "1st", "two words", "a.b"}) {
        SCOPED_TRACE(given);
        CompileFixture f;
        f.record().moduleName = given;
        EXPECT_EQ(f.compile(with_start("int x;\n")), 3);
        ASSERT_EQ(f.host.messages.size(), 1u);
        EXPECT_EQ(f.host.messages[0].number, 504);
        EXPECT_EQ(f.host.messages[0].text,
                  " fatal -  invalid module name \"" + std::string(given) + "\"");
    }
    CompileFixture f;
    f.record().moduleName = "?Given_2";
    EXPECT_EQ(f.compile(with_start("int x;\n")), 0);
    EXPECT_NE(f.dir.read_text("a.asm").find("\n\tNAME\t?Given_2\n"), std::string::npos);
}

}  // namespace
