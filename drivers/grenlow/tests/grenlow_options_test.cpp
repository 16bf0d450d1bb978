// Grenlow's command line: switches, sub-words and sources.
#include "grenlow_options.h"

#include <gtest/gtest.h>

#include "driver_skeleton.h"
#include "scratch_dir.h"

namespace {

// The words stand without a program name, as main passes them on. They are destroyed on return,
// which the result survives because GrenlowOptions holds strings of its own.
GrenlowParse parse(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    return parse_grenlow_arguments(argv);
}

// A switch between the sources does not disturb their order. "/home/dev/A.ASM" begins with "/" and
// is still a source, and ".asm" is the shortest name accepted, with nothing before the dot.
TEST(GrenlowOptions, SourcesInCommandLineOrder)
{
    GrenlowParse parsed = parse({"b.asm", "-Lprint", "/home/dev/A.ASM", "x.AsM", ".asm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->sources,
              (std::vector<std::string>{"b.asm", "/home/dev/A.ASM", "x.AsM", ".asm"}));
    EXPECT_TRUE(parsed.options->listing);
}

TEST(GrenlowOptions, SubWordsAreComparedInLowerCase)
{
    GrenlowParse parsed = parse({"/GCASENO", "/Gcm:S", "/GDM:h", "/AR16", "/ONOOBJ", "a.asm"});
    ASSERT_TRUE(parsed.options);
    EXPECT_FALSE(parsed.options->case_sensitive);
    EXPECT_EQ(parsed.options->code_model, CODE_SMALL);
    EXPECT_EQ(parsed.options->data_model, DATA_HUGE);
    EXPECT_TRUE(parsed.options->registers_16);
    EXPECT_FALSE(parsed.options->object);
}

TEST(GrenlowOptions, DefinitionsAndIncludePathsKeepTheirText)
{
    GrenlowParse parsed =
        parse({"/DSize=4", "/D", "-DName=\"Ab\"", "/IInc", "/Ilib;", "/I../Common", "a.asm"});
    ASSERT_TRUE(parsed.options);
    // A bare /D is no error: it leaves an empty text in its place between the other two.
    EXPECT_EQ(parsed.options->definitions,
              (std::vector<std::string>{"Size=4", "", "Name=\"Ab\""}));
    // The separator is not doubled after "lib;".
    EXPECT_EQ(parsed.options->include_path, "Inc;lib;../Common");
}

TEST(GrenlowOptions, WrongParametersEndWithExitCodeOne)
{
    // The near misses matter most: a letter too many ("/Onoobjx", "prog.asmx"), a sub-word without
    // its letter ("/Gdm:") and an empty argument are all refused.
    const char* cases[] = {"prog.a51", "prog.asmx", "prog", "/Gfoo", "/Lprnt", "/Q",
                           "/Anoap",   "/Onoobjx",  "/x",   "",      "/Gcm:x", "/Gdm:",
                           "/a"};
    for (const char* wrong : cases) {
        SCOPED_TRACE(wrong);
        testing::internal::CaptureStderr();
        // The wrong word stands between two good sources, so one bad argument has to discard the
        // options as a whole.
        GrenlowParse parsed = parse({"a.asm", wrong, "b.asm"});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Wrong parameter -" + std::string(wrong) + "\n");
        EXPECT_FALSE(parsed.options);
        EXPECT_EQ(parsed.exit_code, DRIVER_WRONG_PARAMETER);
    }
}

// The end of the existing path alone decides whether a ";" goes in, and an empty path gets none.
// The added text is not looked at for a leading one, hence "a" with ";b" gives "a;;b".
TEST(GrenlowOptions, IncludePathJoining)
{
    const struct {
        const char* before;
        const char* added;
        const char* after;
    } cases[] = {
        {"", "inc", "inc"}, {"a", "b", "a;b"}, {"a;", "b", "a;b"}, {"a", ";b", "a;;b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        std::string path = c.before;
        append_include_path(path, c.added);
        EXPECT_EQ(path, c.after);
    }
    // A folder whose name holds ";" is one folder, written quoted; an argument that names no
    // folder stays a list.
    ScratchDir folder;
    // "semi;colon" is created and "no;such" is not, which is what sets the two calls below apart:
    // the quotes depend on the folder being there, not on the ";" alone.
    std::filesystem::create_directory(folder / "semi;colon");
    const std::string named = (folder / "semi;colon").string();
    std::string path = "a";
    append_include_path(path, named);
    append_include_path(path, (folder / "no;such").string());
    EXPECT_EQ(path, "a;\"" + named + "\";" + (folder / "no;such").string());
}

}  // namespace
