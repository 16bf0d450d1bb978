// The pass driver as a link sees it: which records each pass reads in a module, what goes to
// the output, and how malformed modules and command lines end a run.
#include "passes.h"

#include <gtest/gtest.h>

#include "link_fixture.h"
#include "test_modules.h"

namespace {

std::vector<uint8_t> raw_record(uint8_t type, std::vector<uint8_t> body = {})
{
    return RecordBuilder(type).bytes(body).finish();
}

TEST(Passes, APublicAmongTheContentsIsNeverRead)
{
    TestLink link;
    ModuleBuilder late("LATE");
    late.segment({.id = 1, .name = "?CODE", .size = 2})
        .content(1, 0, {0, 0})
        .body_record(RecordBuilder(REC_PUBLIC_DEF).u8(9).u16(1).u8(0).u32(0).u16(0).name("f").finish());
    link.add_object("late.obj", late);
    link.add_object("start.obj", caller("START", "f"));
    EXPECT_EQ(link.run(), EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), std::vector<int>{16});
}

TEST(Passes, ModuleHeadersAreReadInPassZeroOnly)
{
    // A second header right after the first renames the module. One after the segment
    // definitions is never read, and it stops every later pass at it: the external behind it
    // is never seen either.
    const struct {
        const char* what;
        std::size_t before_record;
        std::vector<std::string> texts;
    } cases[] = {
        {"second header in pass 0", 1, {"Unresolved external symbol 'f' in file 'SECOND'"}},
        {"header after the segments", 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> second =
            RecordBuilder(REC_MODULE_HEADER).u8(1).u8(2).name("SECOND").finish();
        // header, version, segment definitions, externals, ...
        TestLink link;
        link.add_object_bytes("m.obj",
                              insert_record(caller("FIRST", "f").bytes(), c.before_record, second));
        link.run();
        std::vector<std::string> texts;
        for (const CapturedMessage& m : link.host.messages)
            texts.push_back(m.text);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST(Passes, ALibraryRecordInAModuleEndsItsReadingInEveryPass)
{
    TestLink link;
    std::vector<uint8_t> dictionary = raw_record(0x2B, {2, 8, 0});
    link.add_object_bytes("lib.obj", insert_record(definer("LIB", "f").bytes(), 2, dictionary));
    link.add_object("start.obj", caller("START", "f"));
    EXPECT_EQ(link.run(), EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), std::vector<int>{16});  // the public stood after the record
}

TEST(Passes, MalformedModulesStopTheRun)
{
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* text;
    } cases[] = {
        {"comment record", ModuleBuilder("M").body_record(raw_record(REC_COMMENT, {1})).bytes(),
         "Wrong object file format. Unknown record type 37 in module M"},
        {"no module end",
         [] {
             std::vector<uint8_t> b = ModuleBuilder("M").bytes();
             b.erase(b.end() - 6, b.end());  // the module end record of "M"
             return b;
         }(),
         "Wrong object file format. Unknown record type 0 in module M"},
        {"unknown type 0x40", ModuleBuilder("M").body_record(raw_record(0x40)).bytes(),
         "Wrong object file format. Unknown record type 64 in module M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.add_object_bytes("m.obj", c.bytes);
        EXPECT_EQ(link.run(), EXIT_FATAL);
        ASSERT_EQ(link.host.messages.size(), 1u);
        EXPECT_EQ(link.host.messages[0].kind, MSG_FATAL);
        EXPECT_EQ(link.host.messages[0].text, c.text);
    }
}

TEST(Passes, NothingAfterTheModuleEndIsRead)
{
    TestLink link;
    std::vector<uint8_t> bytes = definer("M", "f").bytes();
    std::vector<uint8_t> junk = raw_record(REC_COMMENT, {1});
    bytes.insert(bytes.end(), junk.begin(), junk.end());
    link.add_object_bytes("m.obj", bytes);
    EXPECT_EQ(link.run(), EXIT_CLEAN);
}

TEST(Passes, CopiesRecordsToTheOutputByTheFlags)
{
    const struct {
        uint32_t abs_flags;
        std::vector<uint8_t> types;
    } cases[] = {
        {0, {0xFF, 0x37, 0x0F, 0x19, 0x57, 0x04}},
        // With the debug information the module's begin and end scopes go out too.
        {3, {0xFF, 0x37, 0x0F, 0x0A, 0x01, 0x19, 0x20, 0x57, 0x0A, 0x04}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.abs_flags);
        ModuleBuilder m("M");
        m.segment({.id = 1, .name = "?CODE", .size = 2})
            .group("G", {1})
            .body_record(raw_record(REC_SOURCE_NAMES, {0, 3, 'a', '.', 'c'}))
            .body_record(raw_record(REC_PASSTHROUGH, {7}))
            .body_record(raw_record(REC_TYPE_DEF, {1, 2, 3}))
            .body_record(raw_record(REC_FILE_START, {0, 0}));
        TestLink link;
        link.record.absFlags = c.abs_flags;
        link.add_object("m.obj", m);
        EXPECT_EQ(link.run(), EXIT_CLEAN);
        EXPECT_EQ(record_types_of(read_file(link.output_path())), c.types);
    }
}

TEST(Passes, TheOutputHeadAndEndNameTheOutputFile)
{
    // A name of 200 characters gives a head of length 204; one past 255 characters is shown
    // by its last 255, which hold the file's own name.
    for (std::size_t length : {200u, 300u}) {
        SCOPED_TRACE(length);
        TestLink link;
        // A file name part holds at most 255 characters here, so a folder takes half.
        std::string dir = link.folder.path().string() + "/" + std::string(100, 'd') + "/";
        std::filesystem::create_directory(dir);
        std::string name = dir + std::string(length - dir.size() - 4, 'o') + ".abs";
        link.record.outputFile = name.c_str();
        link.add_object("m.obj", definer("M", "f"));
        EXPECT_EQ(link.run(), EXIT_CLEAN);
        std::vector<uint8_t> out = read_file(name);
        std::size_t shown = std::min<std::size_t>(length, 255);
        ASSERT_GT(out.size(), 6 + shown);
        EXPECT_EQ(out[1] | out[2] << 8, int(shown + 4));
        EXPECT_EQ(out[5], shown);
        EXPECT_EQ(std::string(out.begin() + 6, out.begin() + 6 + long(shown)),
                  name.substr(length - shown));
        std::vector<std::size_t> offsets = record_offsets(out);
        EXPECT_EQ(out[offsets.back() + 3], shown);  // the module end names it the same way
    }
}

TEST(Passes, AMissingCommandLinePartIsErrorOne)
{
    const struct {
        const char* what;
        bool output;
        std::vector<std::string> objects;
    } cases[] = {
        {"no output file", false, {"m.obj"}},
        {"empty output file", true, {"m.obj"}},
        {"no object file", true, {}},
        {"an empty object name", true, {"m.obj", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.add_object("m.obj", definer("M", "f"));
        link.objects = {};
        for (const std::string& name : c.objects)
            link.add_object_name(name.empty() ? name : (link.folder.path() / name).string());
        if (!c.output)
            link.record.outputFile = nullptr;
        else if (std::string(c.what) == "empty output file")
            link.record.outputFile = "";
        EXPECT_EQ(link.run(), EXIT_FATAL);
        ASSERT_EQ(link.host.messages.size(), 1u);
        EXPECT_EQ(link.host.messages[0].number, 1);
        EXPECT_EQ(link.host.messages[0].kind, MSG_FATAL);
        EXPECT_EQ(link.host.messages[0].text, "Invalid command line syntax");
        EXPECT_EQ(link.errors, 1u);
    }
}

// A library is looked for as the link starts, whether or not an external needs it, so a
// misspelt name is reported in either case.
TEST(Passes, LibrariesAreOpenedWhenTheLinkStarts)
{
    TestLink quiet;
    quiet.add_object("m.obj", definer("M", "f"));
    quiet.add_library_name((quiet.folder.path() / "none.lib").string());
    EXPECT_EQ(quiet.run(), EXIT_WARNINGS);
    EXPECT_EQ(quiet.numbers(), (std::vector<int>{12}));

    TestLink needy;
    needy.add_object("m.obj", caller("M", "f"));
    needy.add_library_name("none.lib");
    EXPECT_EQ(needy.run(), EXIT_ERRORS);
    EXPECT_EQ(needy.numbers(), (std::vector<int>{12, 16}));
    EXPECT_TRUE(needy.has_message(12, "Cannot find library file 'none.lib'"));
}

}  // namespace
