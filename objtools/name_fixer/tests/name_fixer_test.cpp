// The name fixer as the IDE calls it: loaded, entered through mainfunc with an argument vector,
// answering 1 or 0 and one line on standard output (after a line that says why, when it
// failed). The copy holds every record of the input,
// the renamed ones rebuilt and all others byte for byte; a failed run leaves no copy behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "absolute_builder.h"
#include "file_size_limit.h"
#include "module_builder.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Records = std::vector<Bytes>;

// Runs the name fixer through its loaded entry and checks the answer, the printed lines and the
// files left on disk. Inputs are built record by record in memory and written to a scratch folder.
// run_fixer then turns a list of strings into an argument vector, captures standard output around
// the call and returns both results. Successful copies are compared with a file built separately
// with the new names, and failed runs are checked by comparing the folder's entries before and
// after.
struct FixerRun {
    int result;
    std::string out;  // what it wrote to standard output
};

FixerRun run_fixer(std::vector<std::string> args)
{
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must therefore stay unchanged until the
    // call returns. The closing null is not counted in argc, which is taken from args.size().
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // FAIL() returns only from this lambda, so a loader problem marks the test as failed but
    // run_fixer goes on.
    LoaderReport report = [](const std::string& text) { FAIL() << text; };
    testing::internal::CaptureStdout();
    int result = call_tool_in<NameFixEntry>(XA_BIN_DIR, tool_bindings::kNameFixer, report,
                                            static_cast<int>(args.size()), argv.data());
    return {result, testing::internal::GetCapturedStdout()};
}

// A type with a named member, so both the type's name and the member's name are up for renaming.
TypeDefSpec enum_type(const char* name, const char* member)
{
    TypeDefSpec spec;
    spec.type_index = 0x21;
    spec.kind = 3;
    spec.name = name;
    spec.after_name = {0x02};
    spec.members = {{{0x01, 0x00}, member}};
    return spec;
}

// A type of a kind that is copied as it is: its name keeps its old spelling even where the same
// name in a scope record would be decoded.
TypeDefSpec plain_type(const char* name)
{
    TypeDefSpec spec;
    spec.type_index = 0x22;
    spec.kind = 1;
    spec.name = name;
    return spec;
}

// An absolute file of a C++ link with every renamed record kind and some that stay, and the
// copy the fixer should make of it.
struct LinkedProgram {
    Bytes input;
    Bytes expected;
};

LinkedProgram linked_program()
{
    auto build = [](bool fixed) {
        // Picks the old or the new spelling. Names written without it must come out of the fixer
        // unchanged.
        auto name = [fixed](const char* before, const char* after) { return fixed ? after : before; };
        AbsoluteFileBuilder abs("prog.abs");
        // "_get__3FooFv" loses its underscore and is decoded to "Foo::get()", but stays in the
        // module begin and end scopes. "tmp_3temp1" is cut to start at its marker "_3temp".
        // "___ct__3FooFv" does not begin with "__ct", so one underscore goes first and the rest
        // decodes to the constructor. "_main" is on the kept list, while "__main" becomes "main".
        abs.record(RecordBuilder(REC_SOURCE_NAMES).name("prog.cpp").finish())
            .content(0x100, {0x01, 0x02, 0x03})
            .record(scope_record(BLOCK_MODULE_BEGIN, "_get__3FooFv"))
            .record(scope_record(BLOCK_BEGIN, name("_get__3FooFv", "Foo::get()")))
            .record(debug_symbols_record(
                DEBUG_LOCALS, {{.segment_id = 1, .value = 4, .name = name("_i", "i")},
                               {.segment_id = 1, .value = 6, .name = name("tmp_3temp1", "_3temp1")}}))
            .record(debug_lines_record({{.segment_id = 1, .offset = 0x100, .line = 42}}))
            .record(scope_record(BLOCK_END, name("_get__3FooFv", "Foo::get()")))
            .record(debug_symbols_record(
                DEBUG_PUBLICS, {{.value = 0x100, .name = name("___ct__3FooFv", "Foo::Foo()")},
                                {.value = 0x200, .name = "_main"},
                                {.value = 0x300, .name = name("__main", "main")}}))
            .record(type_def_record(enum_type(name("_Colour", "Colour"), name("_red", "red"))))
            .record(type_def_record(plain_type("_get__3FooFv")))
            .record(scope_record(BLOCK_MODULE_END, "_get__3FooFv"));
        return abs.bytes();
    };
    // Both files come from the same builder calls, so the expected lengths and checksums are made
    // by the builder and not by the code under test.
    return {build(false), build(true)};
}

class NameFixing : public ::testing::Test {
protected:
    ScratchDir dir;
};

TEST_F(NameFixing, CopiesTheFileWithItsNamesRewritten)
{
    LinkedProgram program = linked_program();
    write_file(dir / "prog.abs", program.input);

    FixerRun run = run_fixer({"dravik", (dir / "prog.abs").string(), (dir / "prog_temp.abs").string()});

    EXPECT_EQ(run.out, "Success!\n");
    EXPECT_EQ(run.result, 1);
    Bytes copy = read_file(dir / "prog_temp.abs");
    EXPECT_EQ(split_records(copy), split_records(program.expected));
    // The bytes of a record, its checksum included, must add up to zero, which a renamed record
    // reaches only with a new checksum.
    for (const Bytes& rec : split_records(copy))
        EXPECT_EQ(record_checksum(rec), 0);
    EXPECT_EQ(read_file(dir / "prog.abs"), program.input);
    // The exact list also shows that no temporary file stayed behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"prog.abs", "prog_temp.abs"}));
}

TEST_F(NameFixing, RecordsAfterTheModuleEndAreRewrittenToo)
{
    Bytes input = AbsoluteFileBuilder("a.abs").bytes();
    // This record follows the complete file, so a copy that stopped at the module end would lose
    // it. "_f__Fv" loses its underscore and decodes to "f()".
    Bytes extra = scope_record(BLOCK_BEGIN, "_f__Fv");
    input.insert(input.end(), extra.begin(), extra.end());
    write_file(dir / "a.abs", input);

    FixerRun run = run_fixer({"dravik", (dir / "a.abs").string(), (dir / "b.abs").string()});

    EXPECT_EQ(run.out, "Success!\n");
    Records records = split_records(read_file(dir / "b.abs"));
    // Calling back() on an empty list is undefined, so the test must stop here if nothing was
    // copied.
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back(), scope_record(BLOCK_BEGIN, "f()"));
}

TEST_F(NameFixing, OutputMayBeTheInputItself)
{
    LinkedProgram program = linked_program();
    write_file(dir / "prog.abs", program.input);

    FixerRun run = run_fixer({"dravik", (dir / "prog.abs").string(), (dir / "prog.abs").string()});

    EXPECT_EQ(run.out, "Success!\n");
    // This works because the copy grows in a temporary file and takes the output name only after
    // the input has been read to its end and closed.
    EXPECT_EQ(read_file(dir / "prog.abs"), program.expected);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prog.abs"});
}

TEST_F(NameFixing, WithoutAnOutputNameWritesOutAbsInTheCurrentFolder)
{
    LinkedProgram program = linked_program();
    write_file(dir / "prog.abs", program.input);
    // The current folder belongs to the whole process, so it is put back right after the run,
    // before any check.
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());

    FixerRun run = run_fixer({"dravik", "prog.abs"});

    std::filesystem::current_path(previous);
    EXPECT_EQ(run.out, "Success!\n");
    EXPECT_EQ(run.result, 1);
    EXPECT_EQ(read_file(dir / "out.abs"), program.expected);
}

TEST_F(NameFixing, ArgumentErrorsAreAnsweredBeforeAnythingIsOpened)
{
    std::string missing = (dir / "missing.abs").string();
    // The argument count includes the program name, so the first two rows pass 1 and 4 where 2 or
    // 3 is accepted. "a" does not exist either, yet the count is what gets reported, as it is
    // checked first. None of these answers is followed by "Failed!".
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"no file", {"dravik"}, "Wrong number of parameters\n"},
        {"too many", {"dravik", "a", "b", "c"}, "Wrong number of parameters\n"},
        {"missing input", {"dravik", missing, (dir / "x.abs").string()},
         missing + ":file doesn't exist!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FixerRun run = run_fixer(c.args);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_TRUE(dir.entries().empty());
    }
}

// A failure says why on a line of its own before "Failed!", naming the file, and leaves no
// copy and no temporary.
TEST_F(NameFixing, FailureSaysWhyAndLeavesNoCopyAndNoTemporary)
{
    Bytes good = linked_program().input;
    // One byte short, so the earlier records are already written to the temporary copy when the
    // fault shows.
    Bytes truncated(good.begin(), good.end() - 1);
    Bytes object = ModuleBuilder("m").bytes();
    Bytes not_a_header = object;
    // Removes the first record: three bytes of type and length, plus the length itself. Only the
    // low length byte is used, which suits a header record shorter than 256 bytes.
    not_a_header.erase(not_a_header.begin(), not_a_header.begin() + 3 + not_a_header[1]);

    // A folder can be opened for reading but its first read fails. The read error is tested before
    // the end of input, otherwise the folder row would get the same reason as the empty one.
    const struct {
        const char* name;
        Bytes input;
        const char* input_name;
        const char* output;
        std::string reason;  // "<input>" and "<output>" stand for the full paths
    } cases[] = {
        {"first record not a module header", not_a_header, "in.abs", "out.abs",
         "<input> is no absolute file: it does not begin with a module header"},
        {"empty input", {}, "in.abs", "out.abs",
         "<input> is no absolute file: it does not begin with a module header"},
        {"last record cut short", truncated, "in.abs", "out.abs", "<input> ends inside a record"},
        {"input is a folder", {}, "taken", "out.abs", "Can't read <input>: Is a directory"},
        {"output folder missing", good, "in.abs", "no/such/folder/out.abs",
         "Can't write <output>: No such file or directory"},
        {"output cannot be replaced", good, "in.abs", "taken",
         "Can't write <output>: Is a directory"},
        {"output too large", good, "in.abs", "out.abs", "Can't write <output>: File too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own folder, so leftovers of one run cannot change the entries compared
        // for the next.
        ScratchDir run_dir;
        write_file(run_dir / "in.abs", c.input);
        std::filesystem::create_directory(run_dir / "taken");  // a folder where a file would go
        std::vector<std::string> before = run_dir.entries();
        const std::string input = (run_dir / c.input_name).string();
        const std::string output = (run_dir / c.output).string();

        std::optional<FileSizeLimit> limit;
        // The limit is set only after in.abs is written, since that file is itself twice as large
        // as the limit allows, and it is lifted as soon as the run is over.
        if (c.reason.ends_with("File too large"))
            limit.emplace(good.size() / 2);
        FixerRun run = run_fixer({"dravik", input, output});
        limit.reset();

        std::string reason = c.reason;
        // Each reason names one path once, so a single replacement is enough. 7 and 8 are the
        // lengths of the two placeholders.
        if (std::size_t at = reason.find("<input>"); at != std::string::npos)
            reason.replace(at, 7, input);
        if (std::size_t at = reason.find("<output>"); at != std::string::npos)
            reason.replace(at, 8, output);
        EXPECT_EQ(run.result, 0);
        EXPECT_EQ(run.out, reason + "\nFailed!\n");
        EXPECT_EQ(run_dir.entries(), before);
        EXPECT_EQ(read_file(run_dir / "in.abs"), c.input);
    }
}

// An input that may not be read is named with the system's reason.
TEST_F(NameFixing, AnInputThatMayNotBeReadIsNamedWithTheReason)
{
    // Permission bits do not stop root, so the open would succeed and the run would not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    std::string input = (dir / "locked.abs").string();
    write_file(input, linked_program().input);
    // The file can still be found without read permission, so the run passes the existence check
    // and fails at the open, which gives a reason and "Failed!" instead of the missing-file line.
    std::filesystem::permissions(input, std::filesystem::perms::none);
    FixerRun run = run_fixer({"dravik", input, (dir / "out.abs").string()});
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.out, "Can't open " + input + ": Permission denied\nFailed!\n");
}

}  // namespace
