// Fambry end to end with the real linker: build/bin/fambry links object modules made record by
// record, into Intel hex and into the absolute record file, with libraries made by the real
// librarian.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "librarian_call.h"
#include "module_builder.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

const std::filesystem::path kFambryProgram = std::filesystem::path(XA_BIN_DIR) / "fambry";

std::string text_of(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

// "A": the reset vector at 0 points to its code; the code calls "sub" of "B" (a relative
// word, most significant byte first) and loads the low byte of B's DATA word "value".
ModuleBuilder module_a()
{
    ModuleBuilder a("A");
    a.segment({.id = 1, .name = "RESET", .flags = 0, .address = 0, .size = 2})
        .segment({.id = 2, .name = "?CODE", .size = 4})
        .external(1, SYMSPACE_CODE, "sub")
        .external(2, SYMSPACE_DATA, "value")
        .public_symbol(2, SYMSPACE_CODE, 0, "start")
        .content(1, 0, {0x00, 0x00},
                 {{.flags = FIXUP_FLAG_SEGMENT, .type = FIXUP_WORD, .position = 7,
                   .reference = 2, .steps = {}}})
        .content(2, 0, {0xC5, 0x00, 0x00, 0x00},
                 {{.flags = FIXUP_RANGE_SIGNED << FIXUP_RANGE_SHIFT, .type = FIXUP_WORD,
                   .bias = 2, .position = 8, .reference = 1, .steps = {}},
                  {.flags = 0, .type = FIXUP_BYTE, .position = 10, .reference = 2,
                   .steps = {{FIXOP_LOW, {}}}}});
    return a;
}

ModuleBuilder module_b()
{
    ModuleBuilder b("B");
    b.segment({.id = 1, .name = "?CODE", .size = 2})
        .segment({.id = 2, .name = "?DATA", .space = SPACE_DATA, .alignment = ALIGN_WORD,
                  .flags = 0, .address = 0x0420, .size = 2})
        .public_symbol(1, SYMSPACE_CODE, 0, "sub")
        .public_symbol(2, SYMSPACE_DATA, 1, "value")
        .content(1, 0, {0xD6, 0x80});
    return b;
}

// A module nobody needs.
ModuleBuilder module_c()
{
    ModuleBuilder c("C");
    c.segment({.id = 1, .name = "?CODE", .size = 2})
        .public_symbol(1, SYMSPACE_CODE, 0, "other")
        .content(1, 0, {0xEE, 0xEE});
    return c;
}

class FambryLink : public ::testing::Test {
protected:
    FambryLink()
    {
        module_a().write(dir.path() / "a.obj");
        module_b().write(dir.path() / "b.obj");
        module_c().write(dir.path() / "c.obj");
    }

    ProgramRun fambry(const std::vector<std::string>& args)
    {
        return run_program(kFambryProgram, args, dir.path());
    }

    // The library "x.lib" of `members`, made by the librarian.
    void make_library(const std::vector<std::string>& members)
    {
        std::vector<std::string> paths;
        for (const std::string& member : members)
            paths.push_back((dir.path() / member).string());
        ASSERT_EQ(make_library_with_librarian(XA_BIN_DIR, (dir.path() / "x.lib").string(), paths),
                  EXIT_CLEAN);
    }

    ScratchDir dir;
};

TEST_F(FambryLink, TwoObjectsIntoHex)
{
    // RESET at 0 holds the address of A's code, which follows it at 2; B's code follows at 6.
    // The call at 2 reaches 6 from its byte 3 with bias 2: (6 - 2 - 3) = 1, rounded up to one
    // word. "value" is DATA 0x421.
    ProgramRun run = fambry({"a.obj", "b.obj", "/Fhex"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("a - 0 error[s],0 warning[s].\n"), std::string::npos) << run.out;
    EXPECT_EQ(text_of(dir.path() / "a.hex"),
              ":020000000200FC\r\n"
              ":04000200C500012113\r\n"
              ":02000600D680A2\r\n"
              ":00000001FF\r\n");
}

TEST_F(FambryLink, ALibraryGivesExactlyTheNeededMemberAndTheSameHex)
{
    make_library({"c.obj", "b.obj"});
    ProgramRun from_objects = fambry({"a.obj", "b.obj", "/Fhex", "TO", "objects"});
    ProgramRun from_library = fambry({"a.obj", "x.lib", "/Fhex", "TO", "library"});
    EXPECT_EQ(from_objects.exit_code, 0) << from_objects.out;
    EXPECT_EQ(from_library.exit_code, 0) << from_library.out;
    EXPECT_NE(from_library.out.find("library - 0 error[s],0 warning[s].\n"), std::string::npos);
    std::string hex = text_of(dir.path() / "library.hex");
    EXPECT_EQ(hex, text_of(dir.path() / "objects.hex"));
    EXPECT_EQ(hex.find("EEEE"), std::string::npos);  // C was not taken
}

TEST_F(FambryLink, AnUnresolvedExternalFailsTheStepAndLeavesNoImage)
{
    // Two externals stay open (error 16), and each fixup that refers to one says so (17). The
    // errors do not stop the link, but its image is not put in place.
    ProgramRun run = fambry({"a.obj", "/Fhex"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("a - 4 error[s],0 warning[s].\n"), std::string::npos) << run.out;
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.obj", "b.obj", "c.obj"}));
}

TEST_F(FambryLink, ALinkWithErrorsLeavesTheGoodImageOfAnEarlierLink)
{
    // A make rule takes the newest image as up to date: a link that fails must not replace
    // the good one of an earlier run. Its map still tells why it failed.
    ProgramRun good = fambry({"a.obj", "b.obj", "/Fhex", "/Lprint"});
    ASSERT_EQ(good.exit_code, 0) << good.out << good.err;
    std::vector<uint8_t> image = read_file(dir.path() / "a.hex");
    ASSERT_FALSE(image.empty());

    ProgramRun broken = fambry({"a.obj", "/Fhex", "/Lprint"});
    EXPECT_EQ(broken.exit_code, 2) << broken.out << broken.err;
    EXPECT_EQ(read_file(dir.path() / "a.hex"), image);
    std::string map = text_of(dir.path() / "a.map");
    EXPECT_NE(map.find("  ERROR 16: Unresolved external symbol 'sub' in file 'A'"),
              std::string::npos) << map;
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"a.hex", "a.map", "a.obj", "b.obj", "c.obj"}));
}

TEST_F(FambryLink, AStoppedLinkLeavesAnOlderImageAsItWasAndPutsNothingInPlace)
{
    // An image of an earlier link stands where this one would go; the link stops at a missing
    // object, puts nothing of its own in place and leaves the old image byte for byte.
    const std::vector<uint8_t> older(500, 'x');
    write_file(dir.path() / "a.hex", older);
    ProgramRun run = fambry({"a.obj", "missing.obj", "/Fhex"});
    EXPECT_EQ(run.exit_code, 2) << run.out << run.err;
    EXPECT_EQ(read_file(dir.path() / "a.hex"), older);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.hex", "a.obj", "b.obj", "c.obj"}));

    // The next link that succeeds writes the image again.
    ProgramRun again = fambry({"a.obj", "b.obj", "/Fhex"});
    EXPECT_EQ(again.exit_code, 0) << again.out << again.err;
    EXPECT_TRUE(text_of(dir.path() / "a.hex").starts_with(":020000000200FC\r\n"));
}

// The record types of an absolute file, each record checked for its checksum.
std::vector<uint8_t> checked_record_types(const std::vector<uint8_t>& file)
{
    std::vector<uint8_t> types;
    std::size_t at = 0;
    while (at + 3 <= file.size()) {
        std::size_t length = file[at + 1] | file[at + 2] << 8;
        if (at + 3 + length > file.size()) {
            ADD_FAILURE() << "record at " << at << " runs past the file";
            break;
        }
        std::span<const uint8_t> record(file.data() + at, 3 + length);
        EXPECT_EQ(record_checksum(record), 0) << "record at " << at;
        types.push_back(file[at]);
        at += 3 + length;
    }
    EXPECT_EQ(at, file.size());
    return types;
}

TEST_F(FambryLink, TheRecordFormHoldsTheRecordsOfTheDebugFlags)
{
    // Fambry asks for the debug information: scopes, debug items and types go out with the
    // contents; headers, segments, symbols, fixups and module ends of the inputs do not.
    ModuleBuilder a = module_a();
    a.body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                      .u16(2).u32(0).u32(10).finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_PUBLICS).u8(9)
                         .u16(2).u8(SYMSPACE_CODE).u32(0).u16(0).name("start").finish())
        .body_record(RecordBuilder(REC_TYPE_DEF).u8(0).u8(6).u16(0x21).u16(0).u8(7).u8(1)
                         .name("T").finish());
    a.write(dir.path() / "a.obj");
    ProgramRun run = fambry({"a.obj", "b.obj"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    std::vector<uint8_t> file = read_file(dir.path() / "a.abs");
    EXPECT_EQ(checked_record_types(file),
              (std::vector<uint8_t>{REC_MODULE_HEADER, REC_VERSION,
                                    REC_SCOPE, REC_CONTENT, REC_CONTENT, REC_DEBUG_ITEMS,
                                    REC_DEBUG_ITEMS, REC_TYPE_DEF, REC_SCOPE,
                                    REC_SCOPE, REC_CONTENT, REC_SCOPE,
                                    REC_MODULE_END}));
}

// An output or a map whose name reaches one of the inputs (a link to it, or the input by another
// name) would be written over that input: the link is refused with error 2 naming both, and
// every input stays byte for byte.
TEST_F(FambryLink, AnOutputThatIsAnInputIsRefusedAndWritesNothing)
{
    make_library({"b.obj"});
    const struct {
        const char* what;
        const char* link;    // the output's name, made a symbolic link to `input`
        const char* input;
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {"the absolute file over an object", "a.abs", "a.obj", {"a.obj", "b.obj"},
         "ERROR(L:2):a.abs:Cannot open file 'a.abs': it is the same file as the input 'a.obj'"},
        {"the hex file over a library", "prog.hex", "x.lib", {"a.obj", "x.lib", "/Fhex", "TO", "prog"},
         "ERROR(L:2):prog.hex:Cannot open file 'prog.hex': it is the same file as the input "
         "'x.lib'"},
        {"the map over an object", "a.map", "b.obj", {"a.obj", "b.obj", "/Lprint"},
         "ERROR(L:2):a.abs:Cannot open file 'a.map': it is the same file as the input 'b.obj'"},
        {"the output over an object named through its folder", "sub/a.abs", "a.obj",
         {"a.obj", "b.obj", "TO", "sub/a"},
         "ERROR(L:2):sub/a.abs:Cannot open file 'sub/a.abs': it is the same file as the input "
         "'a.obj'"},
    };
    std::filesystem::create_directory(dir.path() / "sub");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> input = read_file(dir.path() / c.input);
        std::filesystem::path link = dir.path() / c.link;
        std::filesystem::create_symlink(std::filesystem::relative(dir.path() / c.input,
                                                                  link.parent_path()),
                                        link);
        ProgramRun run = fambry(c.args);
        EXPECT_EQ(run.exit_code, 2) << run.out << run.err;
        EXPECT_NE(run.out.find(std::string(c.message) + "\n"), std::string::npos) << run.out;
        EXPECT_EQ(read_file(dir.path() / c.input), input);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        std::filesystem::remove(link);
    }
    EXPECT_EQ(dir.entries(),
              (std::vector<std::string>{"a.obj", "b.obj", "c.obj", "sub", "x.lib"}));
}

// An input or an output that cannot be opened stops the link with error 2 and the reason: what
// the file is when it is no file to read or write (a folder named as a library is one, not a
// missing library), else the system's reason.
TEST_F(FambryLink, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    std::filesystem::create_directory(dir.path() / "folder.lib");
    std::filesystem::create_directory(dir.path() / "folder.obj");
    std::filesystem::create_directory(dir.path() / "taken.abs");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.lib").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> args;
        const char* message;
    } kCases[] = {
        {{"a.obj", "b.obj", "folder.lib"},
         "ERROR(L:2):a.abs:Cannot open file 'folder.lib': is a folder\n"},
        {{"a.obj", "b.obj", "pipe.lib"},
         "ERROR(L:2):a.abs:Cannot open file 'pipe.lib': is not a regular file\n"},
        {{"a.obj", "folder.obj", "TO", "x"},
         "ERROR(L:2):x.abs:Cannot open file 'folder.obj': is a folder\n"},
        {{"a.obj", "missing.obj"},
         "ERROR(L:2):a.abs:Cannot open file 'missing.obj': No such file or directory\n"},
        {{"a.obj", "b.obj", "TO", "nowhere/x"},
         "ERROR(L:2):nowhere/x.abs:Cannot open file 'nowhere/x.abs': No such file or "
         "directory\n"},
        {{"a.obj", "b.obj", "TO", "taken"},
         "ERROR(L:2):taken.abs:Cannot open file 'taken.abs': is a folder\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        ProgramRun run = fambry(c.args);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

// Under "ulimit -f" (the hard limit too, and SIGXFSZ at its default, which would end the
// process) a write past the limit is a write failure like any other: the linker names the
// file and says "File too large", fambry ends with 2 rather than by the signal, and neither
// an image, a map nor a temporary is left.
TEST_F(FambryLink, UnderUlimitFAWritePastTheLimitIsANamedFailure)
{
    std::vector<std::string> before = dir.entries();
    ProgramSetting setting;
    setting.ulimit_file_size = 600;
    ProgramRun run = run_program(kFambryProgram, {"/Lprint", "a.obj", "b.obj", "TO", "prog"},
                                 dir.path(), setting);
    EXPECT_EQ(run.end_signal, 0);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("FATAL(L:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("'prog.map': File too large\n"), std::string::npos) << run.out;
    EXPECT_EQ(dir.entries(), before);
}

TEST_F(FambryLink, APrintedMapOfTwoObjects)
{
    ProgramRun run = fambry({"a.obj", "b.obj", "/Lprint", "TO", "prog"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    // The golden map: head, input files with their module names, the segment detail with the
    // DATA and CODE maps and their gap and free lines, and the cross reference.
    EXPECT_EQ(text_of(dir.path() / "prog.map"),
              text_of(std::filesystem::path(XA_TEST_DATA) / "prog.map"));
}

}  // namespace
