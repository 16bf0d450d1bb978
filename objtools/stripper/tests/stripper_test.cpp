// The stripper as the hosts call it: loaded by its typed export name, given a record,
// answering 0 or 2. It keeps exactly the records its table keeps, byte for byte, refuses a
// library, and puts its result in place only when it is complete: a failure leaves the input,
// an earlier output and the folder as they were.
#include <gtest/gtest.h>

#include <optional>

#include "file_size_limit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "absolute_builder.h"
#include "fifo_reader.h"
#include "host_capture.h"
#include "module_builder.h"
#include "scratch_dir.h"
#include "tool_loader.h"

namespace {

using Records = std::vector<std::vector<uint8_t>>;

// The records of `bytes` whose types are not in `dropped`, as they stand.
Records without(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& dropped)
{
    Records kept;
    for (auto& rec : split_records(bytes)) {
        if (std::find(dropped.begin(), dropped.end(), rec[0]) == dropped.end())
            kept.push_back(rec);
    }
    return kept;
}

std::vector<uint8_t> raw_record(uint8_t type, std::vector<uint8_t> body)
{
    return RecordBuilder(type).bytes(body).finish();
}

std::vector<uint8_t> type_record(uint16_t type_index, uint8_t kind, const char* name)
{
    TypeDefSpec spec;
    spec.type_index = type_index;
    spec.kind = kind;
    spec.name = name;
    return type_def_record(spec);
}

// A library: its header, the librarian's version record, one member, an empty dictionary.
std::vector<uint8_t> library_bytes()
{
    std::vector<uint8_t> bytes = {0x2C, 0x08, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x97};
    std::vector<uint8_t> version = version_record();
    std::vector<uint8_t> member = ModuleBuilder("M").content(1, 0, {1}).bytes();
    bytes.insert(bytes.end(), version.begin(), version.end());
    bytes.insert(bytes.end(), member.begin(), member.end());
    bytes.insert(bytes.end(), {0x2B, 0x04, 0x00, 0x02, 0x08, 0x00, 0xC7});
    return bytes;
}

class Stripping : public ::testing::Test {
protected:
    int strip(const std::filesystem::path& input, const std::filesystem::path& output)
    {
        std::string in = input.string();
        std::string out = output.string();
        ConvFileSetStruct record{capture_msg_out, nullptr, in.c_str(), out.c_str(), 0, 0};
        LoaderReport report = [](const std::string& text) { FAIL() << text; };
        return call_tool_in<ConvEntry>(XA_BIN_DIR, tool_bindings::kStripper, report, record);
    }

    std::vector<std::string> texts_of(MsgType kind) const
    {
        std::vector<std::string> texts;
        for (const CapturedMessage& m : host.messages) {
            if (m.kind == kind)
                texts.push_back(m.text);
        }
        return texts;
    }

    ScratchDir dir;
    HostCapture host;
};

TEST_F(Stripping, AbsoluteFileKeepsOnlyHeaderVersionContentsAndEnd)
{
    AbsoluteFileBuilder abs("prog.abs");
    abs.record(raw_record(REC_SOURCE_NAMES, {1, 'a'}))
        .record(raw_record(REC_PASSTHROUGH, {7}))
        .record(raw_record(REC_GROUP_DEF, {3, 4, 0, 0}))
        .content(0x100, {1, 2, 3})
        .record(scope_record(BLOCK_MODULE_BEGIN, "prog"))
        .record(debug_symbols_record(DEBUG_PUBLICS, {{.value = 0x100, .name = "_main"}}))
        .record(debug_lines_record({{.offset = 0x100, .line = 7}}))
        .record(type_record(0x40, 1, "T"))
        .record(raw_record(REC_FILE_START, {2, 'f'}))
        .content(0x200, {4});
    std::vector<uint8_t> input = abs.bytes();
    write_file(dir / "prog.abs", input);

    EXPECT_EQ(strip(dir / "prog.abs", dir / "stripped.abs"), EXIT_CLEAN);

    EXPECT_EQ(split_records(read_file(dir / "stripped.abs")),
              without(input, {REC_SOURCE_NAMES, REC_PASSTHROUGH, REC_GROUP_DEF, REC_SCOPE,
                              REC_DEBUG_ITEMS, REC_TYPE_DEF, REC_FILE_START}));
    EXPECT_EQ(texts_of(MSG_WARNING),
              (std::vector<std::string>{"Unknown record type", "Unknown record type"}));
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(read_file(dir / "prog.abs"), input);  // an input that is not the output stays
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"prog.abs", "stripped.abs"}));
}

TEST_F(Stripping, RelocatableObjectKeepsWhatTheLinkerNeeds)
{
    ModuleBuilder obj("m", MODULE_KIND_C);
    obj.segment({.id = 1, .name = "?CODE", .size = 4})
        .group("G", {1})
        .external(1, SYMSPACE_CODE, "_ext")
        .public_symbol(1, SYMSPACE_CODE, 0, "_pub")
        .body_record(raw_record(REC_SOURCE_NAMES, {1, 'a'}))
        .body_record(raw_record(REC_FILE_START, {2, 'f'}))
        .content(1, 0, {1, 2, 3, 4}, {FixupSpec{.steps = {{FIXOP_ADD, 2}}}})
        .body_record(debug_symbols_record(DEBUG_LOCALS, {{.segment_id = 1, .name = "x"}}))
        .body_record(type_record(0x41, 2, "S"))
        .body_record(raw_record(REC_COMMENT, {'c'}));
    std::vector<uint8_t> input = obj.bytes();
    write_file(dir / "m.obj", input);

    EXPECT_EQ(strip(dir / "m.obj", dir / "out.obj"), EXIT_CLEAN);

    Records kept = split_records(read_file(dir / "out.obj"));
    EXPECT_EQ(kept, without(input, {REC_SOURCE_NAMES, REC_FILE_START, REC_DEBUG_ITEMS,
                                    REC_TYPE_DEF, REC_COMMENT}));
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](auto& r) { return r[0] == REC_GROUP_DEF; }));
    EXPECT_EQ(texts_of(MSG_WARNING), std::vector<std::string>{"Unknown record type"});
}

TEST_F(Stripping, NothingAfterTheFirstModuleEndIsCopied)
{
    std::vector<uint8_t> first = ModuleBuilder("a").content(1, 0, {1}).bytes();
    std::vector<uint8_t> input = first;
    std::vector<uint8_t> second = ModuleBuilder("b").content(1, 0, {2}).bytes();
    input.insert(input.end(), second.begin(), second.end());
    input.insert(input.end(), {REC_CONTENT, 0x40});  // a damaged tail is never reached
    write_file(dir / "two.obj", input);

    EXPECT_EQ(strip(dir / "two.obj", dir / "one.obj"), EXIT_CLEAN);
    EXPECT_EQ(read_file(dir / "one.obj"), first);
}

TEST_F(Stripping, StrippingInPlaceReplacesTheFile)
{
    AbsoluteFileBuilder abs("p.abs");
    abs.content(0, {9}).record(scope_record(BLOCK_MODULE_BEGIN, "p"));
    std::vector<uint8_t> input = abs.bytes();
    write_file(dir / "p.abs", input);

    EXPECT_EQ(strip(dir / "p.abs", dir / "p.abs"), EXIT_CLEAN);
    EXPECT_EQ(split_records(read_file(dir / "p.abs")), without(input, {REC_SCOPE}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"p.abs"});
}

// An output that is a pipe or a device gets the same bytes as a file, written directly: a
// finished copy renamed over it swapped the device itself for a plain file (as root,
// /dev/null).
TEST_F(Stripping, APipeOrDeviceAsTheOutputIsWrittenDirectly)
{
    AbsoluteFileBuilder abs("p.abs");
    abs.content(0, {9}).record(scope_record(BLOCK_MODULE_BEGIN, "p"));
    write_file(dir / "p.abs", abs.bytes());
    ASSERT_EQ(strip(dir / "p.abs", dir / "file.abs"), EXIT_CLEAN);
    std::vector<uint8_t> expected = read_file(dir / "file.abs");

    FifoReader pipe(dir / "pipe.abs");
    EXPECT_EQ(strip(dir / "p.abs", pipe.path()), EXIT_CLEAN);
    ASSERT_TRUE(pipe.still_a_pipe());  // else /dev/null is not tried below
    std::string written = pipe.take();
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), expected);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"file.abs", "p.abs", "pipe.abs"}));

    EXPECT_EQ(strip(dir / "p.abs", "/dev/null"), EXIT_CLEAN);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// Every failure is one message about the input in the tool's own words; a failure of a file
// with a reason from the system has a second line naming that file and the reason.
TEST_F(Stripping, FailureEndsTheRunAndLeavesEverythingAsItWas)
{
    std::vector<uint8_t> good = ModuleBuilder("g").content(1, 0, {1, 2}).bytes();
    std::vector<uint8_t> large = ModuleBuilder("l").content(1, 0, std::vector<uint8_t>(4000, 7)).bytes();
    std::vector<uint8_t> truncated(good.begin(), good.end() - 2);
    std::vector<uint8_t> no_header = version_record();

    const struct {
        const char* name;
        std::vector<uint8_t> input;  // empty: no input file at all
        const char* output;          // relative to the scratch folder
        MsgType kind;
        const char* text;
        const char* second_file;     // relative to the scratch folder; null: no second line
        const char* reason;
        bool input_is_folder = false;  // opens, but every read of it fails
        std::size_t size_limit = 0;    // a full disk
    } cases[] = {
        {"missing input", {}, "out.obj", MSG_ERROR, "CINDRAL: Can not open source file",
         "in.obj", "No such file or directory"},
        {"no module header", no_header, "out.obj", MSG_FATAL, "Wrong format of source file",
         nullptr, nullptr},
        {"a library", library_bytes(), "out.obj", MSG_FATAL, "Librarian may not be stripped",
         nullptr, nullptr},
        {"short record", truncated, "out.obj", MSG_FATAL, "Error in reading from OMF file",
         nullptr, nullptr},
        {"temporary not creatable", good, "no/such/folder/out.obj", MSG_ERROR,
         "Can not open file", "no/such/folder/out.obj", "No such file or directory"},
        {"output cannot be replaced", good, "taken", MSG_ERROR, "Can not rename file", "taken",
         "Is a directory"},
        {"in place, short record", truncated, "in.obj", MSG_FATAL,
         "Error in reading from OMF file", nullptr, nullptr},
        {"input that cannot be read", {}, "out.obj", MSG_FATAL, "Error in reading from OMF file",
         nullptr, nullptr, true},
        {"full disk", large, "out.obj", MSG_ERROR, "Can not close file", "out.obj",
         "File too large", false, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir run_dir;
        if (!c.input.empty())
            write_file(run_dir / "in.obj", c.input);
        if (c.input_is_folder)
            std::filesystem::create_directory(run_dir / "in.obj");
        std::filesystem::create_directory(run_dir / "taken");  // a folder where a file would go
        write_file(run_dir / "out.obj", {'o', 'l', 'd'});
        std::vector<std::string> before = run_dir.entries();
        host.messages.clear();

        {
            std::optional<FileSizeLimit> limit;
            if (c.size_limit)
                limit.emplace(c.size_limit);
            EXPECT_EQ(strip(run_dir / "in.obj", run_dir / c.output), EXIT_ERRORS);
        }

        ASSERT_EQ(host.messages.size(), c.second_file ? 2u : 1u);
        const CapturedMessage& m = host.messages[0];
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.tool, "STRIP");
        EXPECT_EQ(m.number, -1);
        EXPECT_EQ(m.file, (run_dir / "in.obj").string());
        EXPECT_EQ(m.line, -1);
        EXPECT_EQ(m.text, c.text);
        if (c.second_file) {
            const CapturedMessage& second = host.messages[1];
            EXPECT_EQ(second.kind, c.kind);
            EXPECT_EQ(second.tool, "STRIP");
            EXPECT_EQ(second.file, (run_dir / c.second_file).string());
            EXPECT_EQ(second.text, c.reason);
        }
        EXPECT_EQ(run_dir.entries(), before);  // no temporary stays, the input is not deleted
        if (!c.input.empty()) {
            EXPECT_EQ(read_file(run_dir / "in.obj"), c.input);
        }
        EXPECT_EQ(read_file(run_dir / "out.obj"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    }
}

}  // namespace
