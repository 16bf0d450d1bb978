/*
 * Checks how command-line arguments become options and how a run ends when the arguments or the
 * files they name cannot be used. The first tests call read_arguments alone, through read(); the
 * later ones run the whole translation on real files in a temporary folder. Every failing case
 * expects result 3, so the number of the log record is what tells one cause from another.
 */
#include "arguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "translate_fixture.h"

namespace ecpp {
namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty, so
// a source that was removed fails the comparison too.
std::string folder_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes the arguments by value because argv needs writable characters. The strings die on return,
// yet the tests look at the options and the log's records afterwards, so neither may point into
// them. No null entry ends argv: the count alone bounds it.
std::optional<ConvertOptions> read(std::vector<std::string> args, MessageLog& log)
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    return read_arguments(static_cast<int>(argv.size()), argv.data(), log);
}

TEST(Arguments, ReadsTheHostsVector)
{
    MessageLog log;
    // The empty first entry stands where the program's name would. The ";" that ends the -I list
    // must not add an empty folder.
    auto options = read({"", "/p/a.cpp", "-BE:NONE", "--ecpp_dbg", "-I/inc;/more;", "-O:/out",
                         "-NOHASH", "-CCNOPREPROCESS", "-LLINK:/p/proj"}, log);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->source, "/p/a.cpp");
    EXPECT_EQ(options->include_dirs, (std::vector<std::string>{"/inc", "/more"}));
    EXPECT_EQ(options->output_dir, "/out");
    EXPECT_EQ(options->link_stem, "/p/proj");
    EXPECT_TRUE(options->line_markers && options->no_back_end && options->no_hash &&
                options->no_c_preprocess);
    EXPECT_TRUE(log.records().empty());
}

// Each bad vector fails the run with 3 and one record naming the offending argument.
TEST(Arguments, BadVectorsFailWithARecord)
{
    // With no source there is no argument to name, and the record's file must then be an empty
    // string and not null, which EXPECT_STREQ tells apart.
    const struct { std::vector<std::string> args; int number; const char* named; } kCases[] = {
        {{"", "a.cpp", "-X"}, 2, "-X"},
        {{"", "a.cpp", "b.cpp"}, 2, "b.cpp"},
        {{"", "-NOHASH"}, 1, ""},
        {{""}, 1, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.named);
        MessageLog log;
        EXPECT_FALSE(read(c.args, log));
        EXPECT_EQ(log.result(), 3);
        ASSERT_EQ(log.records().size(), 1u);
        EXPECT_EQ(log.records()[0].number, c.number);
        EXPECT_STREQ(log.records()[0].file, c.named);
    }
}

TEST(Arguments, UnreadableSourceAndUnwritableFolderFailTheRun)
{
    testing::TempFolder folder;
    // Each case spoils one side only: a missing source with a good folder, then a good source with
    // a folder that does not exist.
    const struct { std::vector<std::string> args; int number; } kCases[] = {
        {{"", folder.path() + "/missing.cpp", "-O:" + folder.path()}, 3},
        {{"", folder.write("a.cpp", "int a;\n"), "-O:" + folder.path() + "/nowhere"}, 4},
    };
    for (const auto& c : kCases) {
        std::vector<std::string> args = c.args;
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        ConvertRun run;
        translate(run, static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(run.log.result(), 3);
        ASSERT_EQ(run.log.records().size(), 1u);
        EXPECT_EQ(run.log.records()[0].number, c.number);
    }
}

// The translation of x.c into its own folder would be x.c itself, and of a source that
// includes "b.c" into the folder of b.c would be b.c: the run is refused and both stay as they
// were, whether the source translates cleanly or not (a failed run removes an older output).
TEST(Arguments, OutputThatIsAnInputIsRefused)
{
    testing::TempFolder folder;
    const std::string plain = "int a;\n";
    const std::string failing = "int f(int a = 1);\n";
    std::string inc = folder.path() + "/inc";
    std::filesystem::create_directory(inc);
    std::string b = folder.write("inc/b.c", "int b;\n");
    const struct {
        std::string source;
        std::string text;
        std::string output_dir;
        std::string refused;
    } kCases[] = {
        {"x.c", plain, folder.path(), folder.path() + "/x.c"},
        {"y.c", failing, ".", ""},
        {"b.cpp", "#include \"b.c\"\nint c;\n", inc, inc + "/b.c"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        std::string source = folder.write(c.source, c.text);
        // The sources are given by relative name, so the run has to start in their folder; "x.c"
        // and the output's full path then spell the same file differently. The old directory is
        // restored before the assertions, because a failing ASSERT leaves the test at once.
        std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        std::unique_ptr<ConvertRun> run =
            testing::translate_args({"", c.source, "-O:" + c.output_dir, "-I" + inc});
        std::filesystem::current_path(previous);
        EXPECT_EQ(run->log.result(), 3);
        ASSERT_FALSE(run->log.records().empty());
        // The refusal is looked for in the last record and the records are not counted, so
        // messages about the source itself may come before it.
        EXPECT_EQ(run->log.records().back().number, 6);
        EXPECT_EQ(folder_text(source), c.text);
        EXPECT_EQ(folder_text(b), "int b;\n");
        if (!c.refused.empty()) {
            EXPECT_STREQ(run->log.records().back().file, c.refused.c_str());
        }
    }
}

}  // namespace
}  // namespace ecpp
