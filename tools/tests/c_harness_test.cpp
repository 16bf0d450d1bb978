// The compiler through its harness and the hosts' loader: the record as the console driver
// fills it, the calls the library makes for odd records, and the progress and limits a host
// sees.
#include <gtest/gtest.h>

#include <sstream>

#include "c_harness.h"
#include "scratch_dir.h"

namespace {

class CHarness : public ::testing::Test {
protected:
    // argv points into args, which lives until the compiler has returned. A refused argument list
    // is recorded as a test failure and gives a value-initialized result.
    CHarnessResult run(std::vector<std::string> args)
    {
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        std::string error;
        auto options = parse_c_harness_arguments(argv, error);
        EXPECT_TRUE(options) << error;
        if (!options)
            return {};
        options->library_dir = XA_BIN_DIR;
        // Takes the printed text, which is dropped: these tests look at the collected messages and
        // progress calls.
        std::ostringstream out;
        return run_c_harness(*options, out);
    }
    // The file on disk is a.i; the names that messages and progress calls report come from the
    // #line directives inside the text.
    std::string source(const std::string& text) { return dir.write_text("a.i", text); }

    ScratchDir dir;
};

// Builds the record without compiling, so dir/x.i need not exist.
TEST_F(CHarness, FillsTheRecordAsTheConsoleDriver)
{
    std::vector<std::string> args = {"--maxErrors=3", "--generalFlags=0x5", "--null=listFile",
                                     "--moduleName=m", "dir/x.i"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    std::string error;
    auto options = parse_c_harness_arguments(argv, error);
    ASSERT_TRUE(options) << error;
    CompileFileSetStruct r = build_compile_record(*options);
    EXPECT_STREQ(r.sourceFile, "dir/x.i");
    // The output names are derived from the source: same folder and stem, new extension.
    EXPECT_STREQ(r.asmFile, "dir/x.asm");
    EXPECT_STREQ(r.debugFile, "dir/x.dbg");
    // --null gives a null pointer, not an empty string.
    EXPECT_EQ(r.listFile, nullptr);
    EXPECT_STREQ(r.moduleName, "m");
    EXPECT_EQ(r.maxErrors, 3);
    // Not set on the command line above, so this and the models and stack segment name below are
    // defaults.
    EXPECT_EQ(r.maxWarnings, 100);
    EXPECT_EQ(r.generalFlags, 5u);
    EXPECT_EQ(r.codeModel, 4);
    EXPECT_EQ(r.dataModel, 3);
    EXPECT_STREQ(r.stackSegName, "?STACK");
    EXPECT_FALSE(parse_c_harness_arguments(std::vector<char*>{}, error));
}

// The source itself is valid, so the null name alone causes the 3. Nothing is reported or counted,
// which leaves the result as the one sign of failure.
TEST_F(CHarness, NullDebugFileReturns3WithoutAnyCall)
{
    CHarnessResult r = run({"--null=debugFile", source("#line 1 \"a.c\"\n")});
    EXPECT_EQ(r.result, 3);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(r.progress.empty());
    EXPECT_EQ(r.errors, 0u);
}

// The message is of kind MSG_ERROR although the result is 3, and not even a final progress call is
// made, unlike the fatal error 531 below.
TEST_F(CHarness, UnreadableSourceIsOneError530)
{
    std::string missing = (dir / "missing.i").string();
    CHarnessResult r = run({missing});
    EXPECT_EQ(r.result, 3);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, MSG_ERROR);
    EXPECT_EQ(r.messages[0].number, 530);
    EXPECT_EQ(r.messages[0].text, "cannot open " + missing + " file ");
    EXPECT_TRUE(r.progress.empty());
    EXPECT_EQ(r.errors, 1u);
}

TEST_F(CHarness, FirstLineOtherThanLineIsFatal531)
{
    CHarnessResult r = run({source("#pragma once\nint x;\n")});
    EXPECT_EQ(r.result, 3);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].number, 531);
    // No file name is known yet: the preprocessor did not run.
    EXPECT_EQ(r.messages[0].kind, MSG_FATAL);
    // The compared prefix is exactly 32 characters long; the message may go on after it.
    EXPECT_EQ(r.messages[0].text.substr(0, 32), "Preprocessing was not performed!");
    ASSERT_EQ(r.progress.size(), 1u);   // the fatal path's last call
}

TEST_F(CHarness, ProgressEvery55LinesAtTheEndOfInputAndAtTheEnd)
{
    std::string text = "#line 1 \"a.c\"\n";
    // The directive plus 109 declarations make 110 physical lines. Repeating "int x;" is legal at
    // file scope in C, where each is a tentative definition, so the result stays 0.
    for (int i = 2; i <= 110; ++i)
        text += "int x;\n";
    CHarnessResult r = run({source(text)});
    EXPECT_EQ(r.result, 0);
    // Physical lines 55 and 110 are C lines 54 and 109, since C line 1 is the second line.
    ASSERT_EQ(r.progress.size(), 4u);
    EXPECT_EQ(r.progress[0].line, 54);
    EXPECT_EQ(r.progress[1].line, 109);
    EXPECT_EQ(r.progress[2].line, 110);   // the end of the input
    EXPECT_EQ(r.progress[2].percent, 100);
    EXPECT_EQ(r.progress[3].percent, -1);  // the end of the run
    for (const CHarnessProgress& p : r.progress) {
        EXPECT_EQ(p.file, "a.c");
        EXPECT_EQ(p.pass, -1);
    }
}

TEST_F(CHarness, FinalProgressAnswerGives4)
{
    CHarnessResult r = run({"--stop-at=2", source("#line 1 \"a.c\"\nint x;\n")});
    EXPECT_EQ(r.result, 4);
    EXPECT_TRUE(r.messages.empty());
}

// Characters above 127 in a name are each one error 108.
TEST_F(CHarness, The26thErrorIsSentAndLaterOnesAreNot)
{
    std::string text = "#line 1 \"a.c\"\n";
    // 30 bad names exceed the limit by four; those four are neither sent nor counted.
    for (int i = 0; i < 30; ++i)
        text += "n\xC1 ";
    CHarnessResult r = run({source(text)});
    EXPECT_EQ(r.messages.size(), 26u);
    EXPECT_EQ(r.errors, 26u);
    EXPECT_EQ(r.result, 3);
}

TEST_F(CHarness, LineDirectiveSetsFileAndLineOfMessages)
{
    CHarnessResult r = run({source("#line 1 \"a.c\"\nint\n#line 12 \"b.h\"\nn\xC1;\n")});
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].number, 108);
    EXPECT_EQ(r.messages[0].file, "b.h");
    EXPECT_EQ(r.messages[0].line, 12);
    // An ordinary error gives 2; reaching the error limit in the test above gives 3.
    EXPECT_EQ(r.result, 2);
}

}  // namespace
