// A host loads warbeck.so through the shared loader and links hand-made objects: the results,
// counts and messages a host sees for a clean link and for each kind of failure, and the output
// file it finds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>

#include "link_fixture.h"
#include "messages.h"
#include "object_record.h"
#include "passes.h"
#include "test_modules.h"

namespace {

TEST(LinkHost, LinksTwoModulesAndLeavesAnAbsoluteFile)
{
    TestLink link;
    link.add_object("start.obj", caller("START", "main"));
    link.add_object("main.obj", definer("MAIN", "main"));
    EXPECT_EQ(link.run_through_library(), EXIT_CLEAN);
    EXPECT_TRUE(link.loader_reports.empty());
    EXPECT_EQ(link.errors, 0u);
    EXPECT_EQ(link.warnings, 0u);
    EXPECT_TRUE(link.host.messages.empty());

    std::string name = link.output_path().string();
    std::vector<uint8_t> expected =
        RecordBuilder(REC_MODULE_HEADER).u8(1).u8(MODULE_KIND_ABSOLUTE).name(name).finish();
    std::vector<uint8_t> version = version_record();
    std::vector<uint8_t> end = RecordBuilder(REC_MODULE_END).name(name).finish();
    expected.insert(expected.end(), version.begin(), version.end());
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(read_file(link.output_path()), expected);
}

struct ExpectedMessage {
    int number;
    MsgType kind;
    std::string text;  // "<dir>" stands for the test folder
};

struct FailureCase {
    const char* what;
    std::function<void(TestLink&)> set_up;
    int result;
    std::vector<ExpectedMessage> messages;  // all errors, in the order sent
};

// A module whose code takes the address of `callee`: an external that a fixup refers to at the
// word at offset 2 of its segment.
ModuleBuilder address_taker(const std::string& name, const std::string& callee)
{
    ModuleBuilder m = caller(name, callee);
    m.content(1, 0, {0xC5, 0x00, 0x00, 0x00},
              {{.flags = 0, .type = FIXUP_WORD, .position = 9, .reference = 1, .steps = {}}});
    return m;
}

TEST(LinkHost, ReportsEachFailureWithItsResult)
{
    const FailureCase cases[] = {
        {"unresolved external",
         [](TestLink& l) { l.add_object("start.obj", caller("START", "main")); },
         EXIT_ERRORS,
         {{16, MSG_ERROR, "Unresolved external symbol 'main' in file 'START'"}}},
        {"unresolved external that a fixup refers to",
         [](TestLink& l) { l.add_object("start.obj", address_taker("START", "main")); },
         EXIT_ERRORS,
         {{16, MSG_ERROR, "Unresolved external symbol 'main' in file 'START'"},
          {17, MSG_ERROR,
           "Reference made to unresolved external symbol 'main' in module 'START' in segment "
           "'?CODE' at 000002H"}}},
        {"duplicate public",
         [](TestLink& l) {
             l.add_object("main.obj", definer("MAIN", "main"));
             l.add_object("other.obj", definer("OTHER", "main"));
         },
         EXIT_ERRORS,
         {{14, MSG_ERROR, "Multiple public definition of 'main' in file 'MAIN'"}}},
        {"version level 2",
         [](TestLink& l) {
             std::vector<uint8_t> version = version_record();
             version[3 + 2] = 2;
             l.add_object("main.obj", definer("MAIN", "main").version(with_checksum(version)));
         },
         EXIT_FATAL,
         {{5, MSG_FATAL,
           "Wrong object file format. MAIN is not compatible with current linker version"}}},
        {"bad checksum",
         [](TestLink& l) {
             std::vector<uint8_t> bytes = definer("MAIN", "main").bytes();
             bytes.back() ^= 1;  // the module end's checksum
             l.add_object_bytes("main.obj", bytes);
         },
         EXIT_FATAL, {{6, MSG_FATAL, "Check sum error"}}},
        {"missing object",
         [](TestLink& l) { l.add_object_name((l.folder.path() / "gone.obj").string()); },
         EXIT_FATAL, {{2, MSG_ERROR, "Cannot open file '<dir>/gone.obj': No such file or directory"}}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        c.set_up(link);
        EXPECT_EQ(link.run_through_library(), c.result);
        EXPECT_EQ(link.errors, c.messages.size());
        EXPECT_EQ(link.warnings, 0u);
        ASSERT_EQ(link.host.messages.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            const CapturedMessage& m = link.host.messages[i];
            const ExpectedMessage& e = c.messages[i];
            SCOPED_TRACE(e.number);
            std::string text = e.text;
            if (auto at = text.find("<dir>"); at != std::string::npos)
                text.replace(at, 5, link.folder.path().string());
            EXPECT_EQ(m.number, e.number);
            EXPECT_EQ(m.kind, e.kind);
            EXPECT_EQ(m.text, text);
            EXPECT_EQ(m.tool, "L");
            EXPECT_EQ(m.file, link.output_path().string());
            EXPECT_EQ(m.line, 177);
        }
    }
}

TEST(LinkHost, WarningsAloneGiveResultOne)
{
    TestLink link;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "S", .space = SPACE_DATA, .addressing = ADDRESSING_DIRECT,
               .size = 8, .placement = PLACE_STACK});
    link.add_object("m.obj", m);
    EXPECT_EQ(link.run_through_library(), EXIT_WARNINGS);
    EXPECT_EQ(link.errors, 0u);
    EXPECT_EQ(link.warnings, 1u);
    ASSERT_EQ(link.host.messages.size(), 1u);
    EXPECT_EQ(link.host.messages[0].kind, MSG_WARNING);
    EXPECT_EQ(link.host.messages[0].line, 95);
    EXPECT_EQ(link.host.messages[0].text, "Segment 'S' can not be STACK ''");
}

// An older image of the output's name, longer than any output of these tests.
const std::vector<uint8_t> kOlderImage(4000, 0xEE);

// A link that stops puts nothing in place: an older file of the output's name, which make or a
// script would otherwise find in its place, is left byte for byte, and no temporary is left.
TEST(LinkHost, AFatalStopLeavesAnOlderImageAsItWas)
{
    const struct {
        const char* what;
        std::function<void(TestLink&)> set_up;
        std::vector<std::string> inputs;  // the files the set-up leaves in the folder
    } cases[] = {
        {"missing object",
         [](TestLink& l) { l.add_object_name((l.folder.path() / "gone.obj").string()); }, {}},
        {"bad checksum",
         [](TestLink& l) {
             std::vector<uint8_t> bytes = definer("MAIN", "main").bytes();
             bytes.back() ^= 1;
             l.add_object_bytes("main.obj", bytes);
         },
         {"main.obj"}},
        {"unknown record among the contents, after the output took some",
         [](TestLink& l) {
             ModuleBuilder m("M");
             m.segment({.id = 1, .name = "?CODE", .size = 2})
                 .content(1, 0, {0x12, 0x34})
                 .body_record(RecordBuilder(REC_COMMENT).u8(0).finish());
             l.add_object("m.obj", m);
         },
         {"m.obj"}},
        {"bad checksum in a library's dictionary",
         [](TestLink& l) {
             l.add_object("start.obj", caller("START", "main"));
             std::vector<uint8_t> library = library_bytes({{"MAIN", definer("MAIN", "main"),
                                                             {"main"}}});
             library.back() ^= 0x55;
             write_file(l.folder.path() / "x.lib", library);
             l.add_library_name((l.folder.path() / "x.lib").string());
         },
         {"start.obj", "x.lib"}},
    };
    for (const auto& c : cases) {
        for (bool older : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (older ? ", older image" : ", no older image"));
            TestLink link;
            if (older)
                write_file(link.output_path(), kOlderImage);
            c.set_up(link);
            EXPECT_EQ(link.run_through_library(), EXIT_FATAL);
            std::vector<std::string> expected = c.inputs;
            if (older) {
                EXPECT_EQ(read_file(link.output_path()), kOlderImage);
                expected.push_back("out.abs");
                std::sort(expected.begin(), expected.end());
            }
            EXPECT_EQ(link.folder.entries(), expected);
        }
    }
}

// What our code did not foresee ends a link as a fatal stop does: one message, the result 3,
// the counts written, and the output withdrawn with no temporary left.
TEST(LinkHost, AnUnforeseenEndIsReportedAndWithdrawsTheOutput)
{
    const struct {
        const char* what;
        std::function<void()> fault;
        int number;
        MsgType kind;
        std::string text_start;
    } cases[] = {
        {"memory runs out", [] { throw std::bad_alloc(); }, ERR_ALLOCATION, MSG_ERROR,
         "Error Calloc failed no more space in: Linker "},
        {"a fault of our own", [] { throw std::logic_error("unforeseen"); }, 0, MSG_INTERNAL,
         "Internal error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        write_file(link.output_path(), kOlderImage);
        link.add_object("start.obj", caller("START", "main"));
        link.add_object("main.obj", definer("MAIN", "main"));
        int result = link.run_work([&c](LinkRun& run) {
            build_image(run);  // the image is staged when the fault strikes
            c.fault();
        });
        EXPECT_EQ(result, EXIT_FATAL);
        EXPECT_EQ(link.errors, 1u);
        EXPECT_EQ(link.warnings, 0u);
        ASSERT_EQ(link.host.messages.size(), 1u);
        const CapturedMessage& message = link.host.messages.front();
        EXPECT_EQ(message.number, c.number);
        EXPECT_EQ(message.kind, c.kind);
        EXPECT_TRUE(message.text.starts_with(c.text_start)) << message.text;
        EXPECT_EQ(read_file(link.output_path()), kOlderImage);
        EXPECT_EQ(link.folder.entries(),
                  (std::vector<std::string>{"main.obj", "out.abs", "start.obj"}));
    }
}

// Only a link that ends with warnings at most puts its image in place. One with errors that
// did not stop it builds its image all the same, but withdraws it: an older file of the name
// stays byte for byte, so make still sees its target out of date, and without one no file of
// the name appears.
TEST(LinkHost, OnlyALinkWithoutErrorsPutsItsImageInPlace)
{
    const struct {
        const char* what;
        std::function<void(TestLink&)> set_up;
        int result;
        std::vector<int> numbers;
        bool placed;
    } cases[] = {
        {"clean",
         [](TestLink& l) {
             l.add_object("start.obj", caller("START", "main"));
             l.add_object("main.obj", definer("MAIN", "main"));
         },
         EXIT_CLEAN, {}, true},
        {"warning only",
         [](TestLink& l) {
             l.add_object("start.obj", caller("START", "main"));
             l.add_object("main.obj", definer("MAIN", "main"));
             ModuleBuilder stack("S");
             stack.segment({.id = 1, .name = "S", .space = SPACE_DATA,
                            .addressing = ADDRESSING_DIRECT, .size = 8,
                            .placement = PLACE_STACK});
             l.add_object("stack.obj", stack);
         },
         EXIT_WARNINGS, {14}, true},
        {"unresolved external",
         [](TestLink& l) { l.add_object("start.obj", caller("START", "main")); },
         EXIT_ERRORS, {16}, false},
    };
    for (const auto& c : cases) {
        for (bool older : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (older ? ", older image" : ", no older image"));
            TestLink link;
            if (older)
                write_file(link.output_path(), kOlderImage);
            c.set_up(link);
            EXPECT_EQ(link.run_reading_image(), c.result);
            EXPECT_EQ(link.numbers(), c.numbers);
            // The image is whole whether or not it is placed.
            std::vector<uint8_t> types = record_types_of(link.image);
            ASSERT_FALSE(types.empty());
            EXPECT_EQ(types.front(), REC_MODULE_HEADER);
            EXPECT_EQ(types.back(), REC_MODULE_END);
            if (c.placed)
                EXPECT_EQ(read_file(link.output_path()), link.image);
            else if (older)
                EXPECT_EQ(read_file(link.output_path()), kOlderImage);
            else
                EXPECT_FALSE(std::filesystem::exists(link.output_path()));
            std::vector<std::string> names = link.folder.entries();
            EXPECT_EQ(std::count(names.begin(), names.end(), "out.abs"), c.placed || older);
            EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                    [](const std::string& n) { return n.starts_with("."); }),
                      0);  // no temporary
        }
    }
}

// An output named like one of the inputs, or reaching one through a link, would take the
// input's place: the link stops with error 2 naming both, and the input stays as it was.
TEST(LinkHost, AnOutputThatIsAlsoAnInputIsRefused)
{
    for (const char* input : {"main.obj", "x.lib"}) {
        for (bool through_link : {false, true}) {
            SCOPED_TRACE(std::string(input) + (through_link ? " through a link" : ""));
            TestLink link;
            link.add_object("start.obj", caller("START", "main"));
            link.add_object("main.obj", definer("MAIN", "main"));
            write_file(link.folder.path() / "x.lib",
                       library_bytes({{"LIB", definer("LIB", "lib"), {"lib"}}}));
            link.add_object("uses_lib.obj", caller("USES", "lib"));
            link.add_library_name((link.folder.path() / "x.lib").string());
            std::filesystem::path input_path = link.folder.path() / input;
            std::filesystem::path output = input_path;
            if (through_link) {
                output = link.folder.path() / "prog.abs";
                std::filesystem::create_symlink(input, output);
            }
            std::vector<uint8_t> before = read_file(input_path);
            link.record.outputFile = link.storage.keep(output.string());
            EXPECT_EQ(link.run_through_library(), EXIT_FATAL);
            ASSERT_EQ(link.host.messages.size(), 1u);
            EXPECT_EQ(link.host.messages[0].number, 2);
            EXPECT_EQ(link.host.messages[0].text,
                      "Cannot open file '" + output.string() +
                          "': it is the same file as the input '" + input_path.string() + "'");
            EXPECT_EQ(read_file(input_path), before);
        }
    }
}

}  // namespace
