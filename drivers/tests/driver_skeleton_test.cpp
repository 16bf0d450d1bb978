// Start-up, help and argument classification shared by the console drivers.
#include "driver_skeleton.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Checks the start-up that the console drivers share, from one argument's kind to the exit code of
// a whole run. start_driver gives an exit code when the run is already over and no value when
// there is work to do; parse_arguments then hands the arguments in turn to a handler until one is
// refused, and returns that one. The tests build their argument lists with argv_of and watch the
// calls through RecordingHandler.
const DriverTexts kTexts{"BANNER", "second", "Use x /? or /h for help.", "usage text\n"};

TEST(DriverSkeleton, ClassifiesArguments)
{
    // A capital letter after "/" or "-" makes a switch, so /home/a.c and /x are file names, as are
    // a lone "-" and "/". Only the empty argument is wrong.
    const struct {
        const char* arg;
        ArgumentKind kind;
    } cases[] = {
        {"/Gcm:s", ArgumentKind::Switch},   {"-Gcm:s", ArgumentKind::Switch},
        {"/Lprint", ArgumentKind::Switch},  {"/home/a.c", ArgumentKind::FileName},
        {"/x", ArgumentKind::FileName},     {"prog.asm", ArgumentKind::FileName},
        {"-", ArgumentKind::FileName},      {"/", ArgumentKind::FileName},
        {"", ArgumentKind::Wrong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(classify_argument(c.arg), c.kind);
    }
}

TEST(DriverSkeleton, HelpRequests)
{
    // The letter h counts in either case, but it must be the whole argument after "/" or "-":
    // /help and /Hx are no requests.
    for (const char* arg : {"/h", "/H", "/?", "-h", "-?"})
        EXPECT_TRUE(is_help_request(arg)) << arg;
    for (const char* arg : {"/help", "/x", "h", "/Hx"})
        EXPECT_FALSE(is_help_request(arg)) << arg;
}

// The pointers lead into the strings of `words`, which must outlive the result and stay unchanged
// while it is used. No null pointer is added at the end.
std::vector<char*> argv_of(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    return argv;
}

TEST(DriverSkeleton, StartPrintsBannerAndHelpOrHint)
{
    std::vector<std::string> none;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(start_driver({}, kTexts), DRIVER_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "BANNER\nsecond\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Use x /? or /h for help.\n");

    std::vector<std::string> help{"/H"};
    auto argv = argv_of(help);
    testing::internal::CaptureStdout();
    EXPECT_EQ(start_driver(argv, kTexts), DRIVER_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "BANNER\nsecond\nusage text\n");

    std::vector<std::string> work{"a.asm"};
    argv = argv_of(work);
    testing::internal::CaptureStdout();
    EXPECT_EQ(start_driver(argv, kTexts), std::nullopt);
    // Ends the capture begun above and drops its text; an open capture would make a later
    // CaptureStdout fail.
    testing::internal::GetCapturedStdout();
}

// Notes each call before answering it, so a refused argument is still the last entry of `seen`. It
// refuses the switch Q and names that do not end in .asm, whatever their case.
struct RecordingHandler : ArgumentHandler {
    std::vector<std::string> seen;
    bool on_switch(char letter, std::string_view rest) override
    {
        seen.push_back(std::string(1, letter) + ":" + std::string(rest));
        return letter != 'Q';
    }
    bool on_file(std::string_view name) override
    {
        seen.push_back(std::string(name));
        return ends_with_nocase(name, ".asm");
    }
};

TEST(DriverSkeleton, ParsesArgumentsUntilTheFirstWrongOne)
{
    std::vector<std::string> words{"-Lprint", "/home/x/A.ASM", "/Q", "b.asm"};
    auto argv = argv_of(words);
    RecordingHandler handler;
    // "-Lprint" arrives as letter L with the rest "print", and A.ASM passes without regard to
    // case. /Q is refused and returned, so b.asm is not reached.
    EXPECT_EQ(parse_arguments(argv, handler), "/Q");
    EXPECT_EQ(handler.seen, (std::vector<std::string>{"L:print", "/home/x/A.ASM", "Q:"}));

    std::vector<std::string> bad{"x.c"};
    argv = argv_of(bad);
    // The handler still holds the entries of the first run, so only the returned argument is
    // compared here.
    EXPECT_EQ(parse_arguments(argv, handler), "x.c");
}

// After the first "--" every argument is a file name, whatever it begins with; a second "--"
// is a file name too, and an argument taken whole is still taken whole.
TEST(DriverSkeleton, ArgumentsAfterTheEndOfSwitchesAreFileNames)
{
    std::vector<std::string> words{"/Lprint", "--", "/Xyz/a.asm", "-Lprint.asm", "--", "b.asm"};
    auto argv = argv_of(words);
    RecordingHandler handler;
    // The first "--" does not reach the handler. The second does, as a name without .asm, so it is
    // refused and b.asm is not reached.
    EXPECT_EQ(parse_arguments(argv, handler), "--");
    EXPECT_EQ(handler.seen,
              (std::vector<std::string>{"L:print", "/Xyz/a.asm", "-Lprint.asm", "--"}));
}

TEST(DriverSkeleton, WrongParameterLine)
{
    // The message puts a dash before the argument as given, so -Notes.c shows as --Notes.c. The
    // line about "--" is expected for /Xyz/a.asm and -Notes.c but not for /Gfoo, although that too
    // begins with a slash and a capital.
    const struct {
        const char* arg;
        const char* err;
    } kCases[] = {
        {"/x", "Wrong parameter -/x\n"},
        {"/Gfoo", "Wrong parameter -/Gfoo\n"},
        {"a.cpp", "Wrong parameter -a.cpp\n"},
        {"/Xyz/a.asm",
         "Wrong parameter -/Xyz/a.asm\n"
         "A name that begins with \"/\" or \"-\" and a capital letter is read as a switch; after "
         "\"--\" every argument is a file name: -- /Xyz/a.asm\n"},
        {"-Notes.c",
         "Wrong parameter --Notes.c\n"
         "A name that begins with \"/\" or \"-\" and a capital letter is read as a switch; after "
         "\"--\" every argument is a file name: -- -Notes.c\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.arg);
        testing::internal::CaptureStderr();
        EXPECT_EQ(wrong_parameter(c.arg), DRIVER_WRONG_PARAMETER);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
    }
}

TEST(DriverSkeleton, ExitCodeFollowsTheWorstStep)
{
    StepTally tally;
    tally.add(0, 0, 0);
    // A result of 1 with three warnings still counts as a success.
    tally.add(1, 0, 3);
    EXPECT_EQ(tally.exit_code(), DRIVER_OK);
    tally.add(2, 4, 0);
    // A success after the failed step must not bring the exit code back to DRIVER_OK.
    tally.add(0, 0, 0);
    EXPECT_EQ(tally.exit_code(), DRIVER_STEP_FAILED);
    EXPECT_EQ(tally.errors(), 4u);
    EXPECT_EQ(tally.warnings(), 3u);
}

}  // namespace
