// The hex converter as the hosts call it: loaded by its typed export name, given a record,
// answering 0 or 2. It writes the contents of an absolute file in record order up to the first
// module end, reads its input only, and leaves no partial output and no temporary on failure.
#include <gtest/gtest.h>

#include <optional>

#include "file_size_limit.h"
#include <sys/stat.h>

#include <string>
#include <vector>

#include "absolute_builder.h"
#include "host_capture.h"
#include "module_builder.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

std::string text_of(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

class HexConversion : public ::testing::Test {
protected:
    int convert(const std::filesystem::path& input, const std::filesystem::path& output)
    {
        std::string in = input.string();
        std::string out = output.string();
        ConvFileSetStruct record{capture_msg_out, nullptr, in.c_str(), out.c_str(), 0, 0};
        LoaderReport report = [](const std::string& text) { FAIL() << text; };
        return call_tool_in<ConvEntry>(XA_BIN_DIR, tool_bindings::kHexConverter, report, record);
    }

    ScratchDir dir;
    HostCapture host;
};

TEST_F(HexConversion, WritesContentsInRecordOrderAndEndsWithTheEndRecord)
{
    AbsoluteFileBuilder abs("prog.abs");
    abs.content(0x0100, {1, 2, 3})
        .record(scope_record(BLOCK_MODULE_BEGIN, "prog"))
        .record(debug_symbols_record(DEBUG_PUBLICS, {{.value = 0x100, .name = "_main"}}))
        .content(0x0000, {0xAB})
        .content(0x0200, {})  // a content record without data writes nothing
        .content(0x01FFFF, {0x11, 0x22});
    abs.write(dir / "prog.abs");

    EXPECT_EQ(convert(dir / "prog.abs", dir / "prog.hex"), EXIT_CLEAN);
    EXPECT_EQ(text_of(dir / "prog.hex"),
              ":03010000010203F6\r\n"
              ":01000000AB54\r\n"
              ":020000040001F9\r\n"
              ":01FFFF0011F0\r\n"
              ":020000040002F8\r\n"
              ":0100000022DD\r\n"
              ":00000001FF\r\n");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"prog.abs", "prog.hex"}));
}

TEST_F(HexConversion, FileWithoutContentsGivesTheEndRecordAlone)
{
    AbsoluteFileBuilder("empty.abs").write(dir / "empty.abs");
    EXPECT_EQ(convert(dir / "empty.abs", dir / "empty.hex"), EXIT_CLEAN);
    EXPECT_EQ(text_of(dir / "empty.hex"), ":00000001FF\r\n");
}

TEST_F(HexConversion, NothingAfterTheFirstModuleEndIsRead)
{
    std::vector<uint8_t> bytes = AbsoluteFileBuilder("a.abs").content(0, {0x55}).bytes();
    std::vector<uint8_t> second = AbsoluteFileBuilder("b.abs").content(0x10, {0x66}).bytes();
    bytes.insert(bytes.end(), second.begin(), second.end());
    bytes.insert(bytes.end(), {REC_CONTENT, 0x40});  // a damaged tail is never reached
    write_file(dir / "two.abs", bytes);

    EXPECT_EQ(convert(dir / "two.abs", dir / "two.hex"), EXIT_CLEAN);
    EXPECT_EQ(text_of(dir / "two.hex"), ":0100000055AA\r\n:00000001FF\r\n");
}

TEST_F(HexConversion, DamagedRecordsWithinTheFileAreSkippedOrWrittenAsTheyStand)
{
    std::vector<uint8_t> bad_checksum = content_record(1, 0, {0xAA});
    bad_checksum.back() ^= 0x01;
    const std::string end = ":00000001FF\r\n";
    const struct {
        const char* name;
        std::vector<uint8_t> record;  // placed among the contents of a good file
        std::string hex;
    } cases[] = {
        {"content too short to hold its address",
         RecordBuilder(REC_CONTENT).u8(6).u16(1).u8(0x12).finish(), end},
        {"content of a zero length", {REC_CONTENT, 0x00, 0x00}, end},
        {"record of a type nobody knows", RecordBuilder(0x77).u8(200).u8('x').finish(), end},
        {"content with a wrong checksum", bad_checksum, ":01000000AA55\r\n" + end},
        // The address is the offset's low 24 bits; the top byte is what the object had.
        {"content with its offset's top byte set, reaching past the 24-bit address space",
         content_record(1, 0xFFFFFFF8, std::vector<uint8_t>(16, 0x11)),
         ":0200000400FFFB\r\n:08FFF800111111111111111179\r\n"
         ":020000040100F9\r\n:08000000111111111111111170\r\n" + end},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        AbsoluteFileBuilder("d.abs").record(c.record).write(dir / "d.abs");
        EXPECT_EQ(convert(dir / "d.abs", dir / "d.hex"), EXIT_CLEAN);
        EXPECT_EQ(text_of(dir / "d.hex"), c.hex);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(HexConversion, ReadOnlyInputIsConvertedAndLeftAsItWas)
{
    AbsoluteFileBuilder abs("ro.abs");
    abs.content(0, {1});
    abs.write(dir / "ro.abs");
    std::filesystem::permissions(dir / "ro.abs", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);

    EXPECT_EQ(convert(dir / "ro.abs", dir / "ro.hex"), EXIT_CLEAN);
    EXPECT_EQ(read_file(dir / "ro.abs"), abs.bytes());
    EXPECT_EQ(text_of(dir / "ro.hex"), ":0100000001FE\r\n:00000001FF\r\n");
}

TEST_F(HexConversion, NewOutputGetsTheModeOfANewFile)
{
    AbsoluteFileBuilder("m.abs").write(dir / "m.abs");
    ASSERT_EQ(convert(dir / "m.abs", dir / "m.hex"), EXIT_CLEAN);
    struct stat made;
    ASSERT_EQ(::stat((dir / "m.hex").c_str(), &made), 0);
    mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);
}

// Every failure is one error about the input in the tool's own words; a failure of a file
// with a reason from the system has a second line naming that file and the reason.
TEST_F(HexConversion, FailureReportsItsErrorAndLeavesNoPartialOutput)
{
    std::vector<uint8_t> good = AbsoluteFileBuilder("g.abs").content(0, {1, 2}).bytes();
    std::vector<uint8_t> truncated = good;
    truncated.resize(truncated.size() - 3);  // the module end record loses its last bytes
    std::vector<uint8_t> large = AbsoluteFileBuilder("l.abs").content(0, std::vector<uint8_t>(4000, 7)).bytes();

    const struct {
        const char* name;
        std::vector<uint8_t> input;  // empty: no input file at all
        const char* output;          // relative to the scratch folder
        const char* text;
        const char* second_file;     // relative to the scratch folder; null: no second line
        const char* reason;
        bool input_is_folder = false;  // opens, but every read of it fails
        std::size_t size_limit = 0;    // a full disk
    } cases[] = {
        {"missing input", {}, "out.hex", "Cannot open source file", "in.abs",
         "No such file or directory"},
        {"output folder missing", good, "no/such/folder/out.hex", "Cannot open output file",
         "no/such/folder/out.hex", "No such file or directory"},
        {"short record", truncated, "out.hex", "Error reading OMF file", nullptr, nullptr},
        {"output cannot be replaced", good, "taken", "Cannot close output file", "taken",
         "Is a directory"},
        {"input that cannot be read", {}, "out.hex", "Error reading OMF file", nullptr, nullptr,
         true},
        {"full disk", large, "out.hex", "Cannot close output file", "out.hex",
         "File too large", false, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir run_dir;
        if (!c.input.empty())
            write_file(run_dir / "in.abs", c.input);
        if (c.input_is_folder)
            std::filesystem::create_directory(run_dir / "in.abs");
        std::filesystem::create_directory(run_dir / "taken");  // a folder where a file would go
        write_file(run_dir / "out.hex", {'o', 'l', 'd'});
        std::vector<std::string> before = run_dir.entries();
        host.messages.clear();

        {
            std::optional<FileSizeLimit> limit;
            if (c.size_limit)
                limit.emplace(c.size_limit);
            EXPECT_EQ(convert(run_dir / "in.abs", run_dir / c.output), EXIT_ERRORS);
        }

        ASSERT_EQ(host.messages.size(), c.second_file ? 2u : 1u);
        const CapturedMessage& m = host.messages[0];
        EXPECT_EQ(m.kind, MSG_ERROR);
        EXPECT_EQ(m.tool, "PALLORY");
        EXPECT_EQ(m.number, -1);
        EXPECT_EQ(m.file, (run_dir / "in.abs").string());
        EXPECT_EQ(m.line, -1);
        EXPECT_EQ(m.text, c.text);
        if (c.second_file) {
            const CapturedMessage& second = host.messages[1];
            EXPECT_EQ(second.kind, MSG_ERROR);
            EXPECT_EQ(second.tool, "PALLORY");
            EXPECT_EQ(second.file, (run_dir / c.second_file).string());
            EXPECT_EQ(second.text, c.reason);
        }
        EXPECT_EQ(run_dir.entries(), before);  // no temporary stays behind
        EXPECT_EQ(text_of(run_dir / "out.hex"), "old");  // an earlier output is not touched
    }
}

}  // namespace
