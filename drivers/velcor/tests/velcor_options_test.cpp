// Velcor's command line: switches, sub-words and sources.
#include "velcor_options.h"

#include <gtest/gtest.h>

#include "driver_skeleton.h"

namespace {

// No program name goes in front, so the first word is already an argument. The words come by value
// because the parser gets pointers to modifiable characters, which string literals could not give.
VelcorParse parse(std::vector<std::string> words)
{
    std::vector<char*> argv;
    // The loop must go by reference: a pointer into a copy would dangle after each pass.
    for (auto& w : words)
        argv.push_back(w.data());
    return parse_velcor_arguments(argv);
}

TEST(VelcorOptions, DefaultsWithoutSwitches)
{
    VelcorParse parsed = parse({"a.c"});
    // An assertion rather than an expectation, since the next line dereferences the options.
    ASSERT_TRUE(parsed.options);
    const VelcorOptions& o = *parsed.options;
    EXPECT_EQ(o.chip, CHIP_XAG3);
    EXPECT_EQ(o.code_model, CODE_LARGE);
    EXPECT_EQ(o.data_model, DATA_MEDIUM);
    EXPECT_TRUE(o.ansi_promotion && o.extensions && o.preprocess && o.object && o.optimize);
    EXPECT_FALSE(o.word_sfr || o.overlap || o.registers_16 || o.ignore_warnings ||
                 o.sfr_static || o.source_priority || o.listing);
}

TEST(VelcorOptions, EverySwitchSetsItsOption)
{
    // Every value here differs from its default, so a switch that was ignored would show. The
    // mixed case and the one "-" prefix are part of the test.
    VelcorParse parsed = parse({"/ASFR16", "/Aoverlap", "/Ar16", "/Cnoansi", "/Ccm:s", "/Cdm:h",
                                "/GNOCEXT", "/Gigw", "/Gnocpp", "/Gstat", "/Gspri", "/GXAS3",
                                "/Lprint", "/Onoobj", "-PNOOPT", "a.c"});
    ASSERT_TRUE(parsed.options);
    const VelcorOptions& o = *parsed.options;
    EXPECT_TRUE(o.word_sfr && o.overlap && o.registers_16);
    EXPECT_FALSE(o.ansi_promotion);
    EXPECT_EQ(o.code_model, CODE_SMALL);
    EXPECT_EQ(o.data_model, DATA_HUGE);
    EXPECT_FALSE(o.extensions || o.preprocess || o.object || o.optimize);
    EXPECT_TRUE(o.ignore_warnings && o.sfr_static && o.source_priority && o.listing);
    EXPECT_EQ(o.chip, CHIP_XAS3);
}

TEST(VelcorOptions, ModelChoices)
{
    // Each row gives both models, so a switch that also changed the other one would fail. The rows
    // for "/Ccm:l" and "/Cdm:m" equal the defaults and show only that the word is accepted.
    const struct {
        const char* word;
        int code_model;
        int data_model;
    } cases[] = {
        {"/Ccm:s", CODE_SMALL, DATA_MEDIUM}, {"/Ccm:l", CODE_LARGE, DATA_MEDIUM},
        {"/Ccm:h", CODE_HUGE, DATA_MEDIUM},  {"/Cdm:t", CODE_LARGE, DATA_TINY},
        {"/Cdm:s", CODE_LARGE, DATA_SMALL},  {"/Cdm:m", CODE_LARGE, DATA_MEDIUM},
        {"/Cdm:l", CODE_LARGE, DATA_LARGE},  {"/Cdm:h", CODE_LARGE, DATA_HUGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        VelcorParse parsed = parse({c.word, "a.c"});
        ASSERT_TRUE(parsed.options);
        EXPECT_EQ(parsed.options->code_model, c.code_model);
        EXPECT_EQ(parsed.options->data_model, c.data_model);
    }
}

TEST(VelcorOptions, SourcesDefinitionsAndIncludePaths)
{
    // "/home/dev/A.C" starts like a switch but counts as a source, and a bare ".c" does too.
    VelcorParse parsed = parse({"b.c", "/DSize=4", "/home/dev/A.C", "/IInc", "/Ilib;", "/Iup",
                                "-DName", ".c"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->sources, (std::vector<std::string>{"b.c", "/home/dev/A.C", ".c"}));
    EXPECT_EQ(parsed.options->definitions, (std::vector<std::string>{"Size=4", "Name"}));
    // The ";" that ends "lib;" serves as the separator before "up" and is not doubled.
    EXPECT_EQ(parsed.options->include_path, "Inc;lib;up");
}

// The /C sub-words are taken only as written (lower case); the others in any case.
TEST(VelcorOptions, WrongParametersEndWithExitCodeOne)
{
    const char* cases[] = {"a.cpp", "a.h", "a", "ac", "/Ccm:S", "/CCM:s", "/CNOANSI", "/Cdm:x",
                           "/Gfoo", "/Gcm:s", "/Anoapp", "/Lprnt", "/Onoobjx", "/Pnoop", "/x",
                           ""};
    for (const char* wrong : cases) {
        SCOPED_TRACE(wrong);
        testing::internal::CaptureStderr();
        // The wrong word stands between two good sources, which must not save the parse.
        VelcorParse parsed = parse({"a.c", wrong, "b.c"});
        // The word keeps its own prefix after the dash: "/x" gives "Wrong parameter -/x", and the
        // empty word leaves nothing after the dash.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Wrong parameter -" + std::string(wrong) + "\n");
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exit_code, DRIVER_WRONG_PARAMETER);
    }
}

}  // namespace
