// The harness: its flags become the record, and it calls the real library through the hosts'
// loader: a null source, a missing source, and an empty module read back by the dumper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "asm_harness.h"
#include "object_dump.h"
#include "scratch_dir.h"

namespace {

// The pointers in argv refer to the strings of the by-value args, so they are valid just until
// this function returns. A refused argument list gives an empty optional, with the reason in
// error.
std::optional<HarnessOptions> parse(std::vector<std::string> args, std::string& error)
{
    // Holds the arguments alone, with no program name in front and no null pointer behind.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    return parse_harness_arguments(argv, error);
}

class Harness : public ::testing::Test {
protected:
    // Returns the text the harness printed, or the parse error if the arguments were refused. The
    // fatal gtest assertions need a void function, hence EXPECT_TRUE followed by an explicit
    // return. On that early return *result stays untouched.
    std::string run(std::vector<std::string> args, HarnessResult* result = nullptr)
    {
        std::string error;
        auto options = parse(std::move(args), error);
        EXPECT_TRUE(options) << error;
        if (!options)
            return error;
        options->library_dir = XA_BIN_DIR;
        std::ostringstream out;
        HarnessResult r = run_harness(*options, out);
        if (result)
            *result = r;
        return out.str();
    }
    // The stream is a temporary, so the file is flushed and closed before its path is handed to
    // the assembler. The default text creates an empty file.
    std::string file(const std::string& name, const std::string& text = "")
    {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    ScratchDir dir;
};

TEST_F(Harness, FlagsFillTheRecord)
{
    std::string error;
    // Distinct values for -r and -R show which one lands in which byte of registerCount below.
    auto o = parse({"-o", "a.obj", "-l", "a.lst", "-g", "-s", "-c", "-x", "-r", "8", "-R", "16",
                    "-C", "5", "--seg-code=?MY", "a.asm"}, error);
    ASSERT_TRUE(o) << error;
    AsmFileSetStruct r = build_record(*o);
    EXPECT_STREQ(r.sourceFile, "a.asm");
    EXPECT_STREQ(r.objectFile, "a.obj");
    EXPECT_EQ(r.objectFlags, (1u << 3) | (1u << 1));
    EXPECT_EQ(r.listingFlags, (1u << 2) | (1u << 3));
    EXPECT_EQ(r.asmFlags, (1u << 1) | (1u << 6));
    // The shift binds before the or: 16 << 8 is 4096, plus 8 gives 4104. The -r value fills the
    // low byte, the -R value the next one.
    EXPECT_EQ(r.registerCount, 8u | 16u << 8);
    EXPECT_EQ(r.codeModel, 5);
    EXPECT_STREQ(r.codeSegName, "?MY");
    // No flag above sets this name, so it checks the default and that --seg-code leaves the other
    // segment names alone.
    EXPECT_STREQ(r.textSegName, "?TEXT");
    EXPECT_FALSE(parse({"-q", "a.asm"}, error));
    EXPECT_FALSE(parse({}, error));
}

// A result of 3 can come with zero errors, so a caller must look at the result and not just at the
// counters. --progress is given so that the absence of progress calls means something.
TEST_F(Harness, NullSourceReturns3WithZeroCountersAndNoCallback)
{
    HarnessResult result;
    std::string out = run({"--null-source", "--progress"}, &result);
    EXPECT_EQ(out, "result 3 errors 0 warnings 0\n");
    EXPECT_EQ(result.messages, 0);
    EXPECT_EQ(result.progress_calls, 0);
}

// The failure takes two message lines, the second with the system's reason, but counts as one
// error.
TEST_F(Harness, MissingSourceGivesOneFatalErrorWithItsReason)
{
    std::string source = (dir / "missing.asm").string();
    std::string out = run({source});
    EXPECT_EQ(out, "message 3 A 2 \"" + source + "\" -1 Could not open source input file\n"
                   "message 3 A 2 \"" + source + "\" -1 No such file or directory\n"
                   "result 3 errors 1 warnings 0\n");
}

// The folder "none" is never made, so the listing cannot be opened, while the source is readable
// and the object's folder is writable. That leaves the listing as the sole cause of the failure.
TEST_F(Harness, UnopenableListingCreatesNoObject)
{
    std::string source = file("a.asm");
    std::string object = (dir / "a.obj").string();
    std::string listing = (dir / "none" / "a.lst").string();
    std::string out = run({"-o", object, "-l", listing, source});
    EXPECT_EQ(out, "message 3 A -1 \"" + listing +
                       "\" -1 Could not open listing output file\n"
                       "message 3 A -1 \"" + listing + "\" -1 No such file or directory\n"
                       "result 3 errors 1 warnings 0\n");
    EXPECT_FALSE(std::filesystem::exists(object));
}

// The comparison with the messages also runs the assembler, so it must come before dump_file reads
// the object.
TEST_F(Harness, EmptySourceGivesTheRecordsOfAnEmptyModule)
{
    std::string source = file("empty.asm");
    std::string object = (dir / "empty.obj").string();
    EXPECT_EQ(run({"-o", object, source}), "message 1 A 410 \"" + source +
                                               "\" 1 Missing END directive at end of file\n"
                                               "result 1 errors 0 warnings 1\n");
    std::string dump = dump_file(object);
    std::istringstream lines(dump);
    std::vector<std::string> record_lines;
    // Record lines start with "@", six hex digits and a space, 8 characters in all. They are cut
    // off because the offsets shift with the length of the scratch path; item lines do not start
    // with "@" and are skipped.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("@", 0) == 0)
            record_lines.push_back(line.substr(8));
    // The header and end records carry the full source path, so their lengths depend on it: a path
    // of 20 characters gives 24 and 22. The scope records carry the file's stem, "empty", and keep
    // a fixed length.
    std::vector<std::string> expected = {
        "FF MODULE_HEADER length " + std::to_string(source.size() + 4) +
            " checksum OK kind 2 (assembly) name \"" + source + "\"",
        "37 VERSION length 32 checksum OK bytes 01 01 03 41 text \"Korvantis XA  Version 3.01\"",
        "0A SCOPE length 10 checksum OK module begin origin assembly name \"empty\"",
        "0A SCOPE length 10 checksum OK module end origin assembly name \"empty\"",
        "04 MODULE_END length " + std::to_string(source.size() + 2) + " checksum OK name \"" + source + "\"",
    };
    EXPECT_EQ(record_lines, expected) << dump;
}

TEST_F(Harness, StopAnswerGivesResult4)
{
    std::string source = file("long.asm", std::string(100, '\n'));
    HarnessResult result;
    std::string out = run({"--stop-at=1", "--progress", source}, &result);
    EXPECT_EQ(result.result, 4);
    // The per-line call names the C file, empty for an assembly source.
    EXPECT_NE(out.find("progress \"\" 55 1 -1 0 0 -1\n"), std::string::npos) << out;
}

TEST_F(Harness, MissingLibraryIsReportedByTheLoader)
{
    std::string error;
    auto o = parse({"--null-source"}, error);
    // Replaces the folder with an empty one, which is why this test does not use run(): that would
    // set XA_BIN_DIR again.
    o->library_dir = dir.path();
    std::ostringstream out;
    EXPECT_EQ(run_harness(*o, out).result, 3);
    EXPECT_EQ(out.str(), "loader Can't find Quissel.so\nresult 3 errors 0 warnings 0\n");
}

}  // namespace
