// Fambry's command line: accepted inputs, "TO", and wrong parameters.
#include "fambry_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds whole command lines to the argument parser and checks the options, the exit code and the
// exact error text that come back. The helper takes its words by value, because the parser wants
// pointers to writable characters and those must stay valid for the whole call. It also captures
// and drops what goes to stderr, so a test that needs the message does its own capture. The last
// test checks the file name predicates directly, without a command line.
FambryParse parse(std::vector<std::string> words)
{
    std::vector<char*> argv;
    // The loop takes references: pointers into per-iteration copies would dangle before the parser
    // reads them.
    for (auto& w : words)
        argv.push_back(w.data());
    testing::internal::CaptureStderr();
    FambryParse parsed = parse_fambry_arguments(argv);
    testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(FambryOptions, ObjectsLibrariesAndOutputName)
{
    FambryParse p = parse({"a.obj", "b.OBJ", "x.lib", "y.LBJ"});
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->objects, (std::vector<std::string>{"a.obj", "b.OBJ"}));
    EXPECT_EQ(p.options->libraries, (std::vector<std::string>{"x.lib", "y.LBJ"}));
    // With no TO, the output name comes from the first object without its extension: "a.obj" gives
    // "a", and "b.OBJ" plays no part.
    EXPECT_EQ(p.options->output_base, "a");

    p = parse({"/Fhex", "-Lprint", "/GALGO", "/Gcaseno", "/Gdup", "/Goverlap", "/Gamake",
               "/home/u/a.obj", "TO", "prog"});
    ASSERT_TRUE(p.options);
    // This refers into p, so it is read only before p is assigned again below.
    const FambryOptions& o = *p.options;
    EXPECT_TRUE(o.hex_output && o.full_map && o.best_fit && o.case_insensitive &&
                o.warn_duplicates && o.overlap && o.auto_make);
    EXPECT_EQ(o.output_base, "prog");

    p = parse({"a.obj", "TO", "/Fhex"});  // whatever follows TO is the output name
    ASSERT_TRUE(p.options);
    EXPECT_EQ(p.options->output_base, "/Fhex");
    // The word after TO is used up as a name, so it must not also act as a switch.
    EXPECT_FALSE(p.options->hex_output);
}

TEST(FambryOptions, WrongParametersEndWithOne)
{
    // The text is matched whole, newline included. A line of acceptable words that names no object
    // is refused too, and the message then shows its last word.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"TO", "prog", "a.obj"}, "Wrong parameter -TO\n"},
        {{"a.obj", "TO", "prog", "b.obj"}, "Wrong parameter -b.obj\n"},
        {{"a.obj", "TO"}, "TO without parameter\n"},
        {{"a.obj", "/Fbin"}, "Wrong parameter -/Fbin\n"},
        {{"a.obj", "/Xhex"}, "Wrong parameter -/Xhex\n"},
        {{"a.c"}, "Wrong parameter -a.c\n"},
        {{"a.obj", ""}, "Wrong parameter -\n"},
        {{"x.lib"}, "Wrong parameter -x.lib\n"},      // nothing to link
        {{"/Fhex"}, "Wrong parameter -/Fhex\n"},
        {{"to", "a.obj"}, "Wrong parameter -to\n"},    // "TO" is compared exactly
        {{}, "Wrong parameter -\n"},                    // an empty line, read before nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // The table is const, so each row is copied to get the writable characters that argv
        // needs.
        std::vector<std::string> words = c.args;
        std::vector<char*> argv;
        for (auto& w : words)
            argv.push_back(w.data());
        testing::internal::CaptureStderr();
        FambryParse p = parse_fambry_arguments(argv);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.exit_code, 1);
    }
}

TEST(FambryOptions, LinkInputNames)
{
    for (const char* name : {"a.obj", "A.OBJ", "x.lib", "x.LIB", "x.lbj", "x.oij", ".obj"})
        EXPECT_TRUE(is_link_input(name)) << name;
    // Names shorter than a suffix are refused by their length, never read before their start.
    for (const char* name : {"", "b", "ob", "a.ob", "obj", "lib", "a.abs", "a.objx", "a_obj"})
        EXPECT_FALSE(is_link_input(name)) << name;
    // An object file is the narrower test: "a.lbj" has a library suffix and is refused here,
    // though "x.lbj" passes as link input.
    EXPECT_TRUE(is_object_file("a.OBJ"));
    EXPECT_FALSE(is_object_file("a.lbj"));
}

}  // namespace
