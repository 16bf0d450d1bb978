// One run from the record to the result: the open failures, the records of an empty module,
// the results 0 to 4, the progress calls, and the exported symbols of the library.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "asm_test_support.h"
#include "file_size_limit.h"
#include "messages.h"
#include "object_format.h"
#include "parse/parser.h"
#include "run.h"

namespace {

constexpr ParseRoutine kParse = asm_parse;

TEST(Passes, NullSourceReturns3WithoutAnyCall)
{
    AsmTestRun test;
    AsmFileSetStruct r = test.record("unused");
    r.sourceFile = nullptr;
    test.errors = test.warnings = 77;
    EXPECT_EQ(test.run(r, kParse), 3);
    EXPECT_EQ(test.errors, 0u);
    EXPECT_EQ(test.warnings, 0u);
    EXPECT_TRUE(test.messages.empty());
    EXPECT_TRUE(test.progress.empty());
}

// A file that cannot be opened is one fatal error, named, with the system's reason on a
// second line.
TEST(Passes, MissingSourceIsOneFatalErrorWithItsReason)
{
    AsmTestRun test;
    std::string source = test.path("missing.asm");
    EXPECT_EQ(test.run(test.record(source), kParse), 3);
    ASSERT_EQ(test.messages.size(), 2u);
    const CapturedMessage& m = test.messages[0];
    EXPECT_EQ(m.kind, MSG_FATAL);
    EXPECT_EQ(m.number, 2);
    EXPECT_EQ(m.file, source);
    EXPECT_EQ(m.line, -1);
    EXPECT_EQ(m.text, "Could not open source input file");
    EXPECT_EQ(test.messages[1].kind, MSG_FATAL);
    EXPECT_EQ(test.messages[1].file, source);
    EXPECT_EQ(test.messages[1].text, "No such file or directory");
    EXPECT_EQ(test.errors, 1u);
    EXPECT_FALSE(std::filesystem::exists(test.path("out.obj")));
}

TEST(Passes, UnopenableListingEndsTheRunBeforeTheObject)
{
    AsmTestRun test;
    std::string listing = test.path("no/such/folder/a.lst");
    int result = test.assemble("END\n", kParse, [&](AsmFileSetStruct& r) {
        r.listFile = listing.c_str();
        r.listingFlags = 1u << 2;
    });
    EXPECT_EQ(result, 3);
    ASSERT_EQ(test.messages.size(), 2u);
    EXPECT_EQ(test.messages[0].kind, MSG_FATAL);
    EXPECT_EQ(test.messages[0].number, -1);
    EXPECT_EQ(test.messages[0].file, listing);  // named, as an unopenable source is
    EXPECT_EQ(test.messages[0].line, -1);
    EXPECT_EQ(test.messages[0].text, "Could not open listing output file");
    EXPECT_EQ(test.messages[1].text, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(test.path("out.obj")));
}

TEST(Passes, UnopenableObjectIsFatalWithItsReason)
{
    AsmTestRun test;
    const struct {
        std::string object;
        const char* reason;
    } cases[] = {
        {test.path("no/such/folder/a.obj"), "No such file or directory"},
        {test.path("."), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        test.messages.clear();
        EXPECT_EQ(test.assemble("END\n", kParse,
                                [&](AsmFileSetStruct& r) { r.objectFile = c.object.c_str(); }),
                  3);
        ASSERT_EQ(test.messages.size(), 2u);
        EXPECT_EQ(test.messages[0].file, c.object);
        EXPECT_EQ(test.messages[0].text, "Could not open object output file");
        EXPECT_EQ(test.messages[1].file, c.object);
        EXPECT_EQ(test.messages[1].text, c.reason);
    }
}

TEST(Passes, OutputsNeedTheirFlags)
{
    AsmTestRun test;
    std::string listing = test.path("a.lst");
    int result = test.assemble("END\n", kParse, [&](AsmFileSetStruct& r) {
        r.objectFlags = 0;
        r.listFile = listing.c_str();
        r.listingFlags = 0;
    });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(std::filesystem::exists(test.path("out.obj")));
    EXPECT_FALSE(std::filesystem::exists(listing));
}

// The outputs are written over in place: older, longer files end where this run's output
// ends, byte for byte what a run into new files writes.
TEST(Passes, OlderLongerOutputsHoldExactlyTheNewOutput)
{
    AsmTestRun test;
    std::string listing = test.path("a.lst");
    auto assemble_with_listing = [&] {
        return test.assemble("C1 EQU 5\n\tEND\n", kParse, [&listing](AsmFileSetStruct& r) {
            r.listFile = listing.c_str();
            r.listingFlags = 1u << 2;
        });
    };
    ASSERT_EQ(assemble_with_listing(), 0);
    std::string object = test.read_text("out.obj");
    std::string listed = test.read_text("a.lst");
    ASSERT_FALSE(listed.empty());

    test.write_file("out.obj", std::string(200000, '\xff'));
    test.write_file("a.lst", std::string(200000, '*'));
    ASSERT_EQ(assemble_with_listing(), 0);
    EXPECT_EQ(test.read_text("out.obj"), object);
    EXPECT_EQ(test.read_text("a.lst"), listed);
}

TEST(Passes, EmptySourceGivesTheFiveRecordsOfAnEmptyModule)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble("", kParse), 1);  // warning 410: no END
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].number, 410);
    auto records = test.object_records();
    std::vector<uint8_t> types;
    for (const auto& r : records) {
        types.push_back(r.type);
        EXPECT_TRUE(r.checksum_ok());
    }
    EXPECT_EQ(types, (std::vector<uint8_t>{REC_MODULE_HEADER, REC_VERSION, REC_SCOPE, REC_SCOPE, REC_MODULE_END}));
    ASSERT_EQ(records.size(), 5u);
    std::string source = test.path("a.asm");
    ByteCursor header(records[0].body());
    header.skip(2);
    EXPECT_EQ(header.name(), source);
    ByteCursor begin(records[2].body());
    EXPECT_EQ(begin.u8(), 2);
    EXPECT_EQ(begin.u8(), BLOCK_MODULE_BEGIN);
    EXPECT_EQ(begin.u8(), ORIGIN_ASSEMBLY);
    EXPECT_EQ(begin.name(), "a");
    ByteCursor end(records[3].body());
    end.skip(1);
    EXPECT_EQ(end.u8(), BLOCK_MODULE_END);
    ByteCursor module_end(records[4].body());
    EXPECT_EQ(module_end.name(), source);
}

// A host that assembles a private copy gives the name the source goes by: the module's records
// and the messages carry it, and the module is named after its base name.
TEST(Passes, SourceReadFromACopyGoesByTheNameGiven)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble("", kParse,
                            [](AsmFileSetStruct& r) { r.shownSourceFile = "src/unit.opt"; }),
              1);  // warning 410: no END
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].file, "src/unit.opt");
    auto records = test.object_records();
    ASSERT_EQ(records.size(), 5u);
    ByteCursor header(records.front().body());
    header.skip(2);
    EXPECT_EQ(header.name(), "src/unit.opt");
    ByteCursor begin(records[2].body());
    begin.skip(3);
    EXPECT_EQ(begin.name(), "unit");
    ByteCursor module_end(records.back().body());
    EXPECT_EQ(module_end.name(), "src/unit.opt");
}

// A UTF-8 byte-order mark in front of the first line, as an editor may write it, is skipped in
// both passes: the source assembles as without it.
TEST(Passes, AByteOrderMarkAtTheStartIsSkipped)
{
    const std::string text = " CODESEG\nstart: NOP\n DW start\n ENDS\n END\n";
    AsmTestRun plain;
    ASSERT_EQ(plain.assemble(text, kParse), 0);
    AsmTestRun marked;
    EXPECT_EQ(marked.assemble("\xEF\xBB\xBF" + text, kParse), 0);
    EXPECT_TRUE(marked.messages.empty());
    auto plain_records = plain.object_records();
    auto marked_records = marked.object_records();
    ASSERT_EQ(marked_records.size(), plain_records.size());
    for (std::size_t i = 0; i < plain_records.size(); ++i)
        EXPECT_EQ(marked_records[i].type, plain_records[i].type);
}

// Without NAME and without a name from the host, a source whose file name is no assembler
// word gives the module name a compiled source of that name would have.
TEST(Passes, ModuleNameFromAFileNameIsOneWord)
{
    AsmTestRun test;
    test.assemble("END\n", kParse,
                  [](AsmFileSetStruct& r) { r.shownSourceFile = "src/1st-uart.v2.asm"; });
    auto records = test.object_records();
    ASSERT_EQ(records.size(), 5u);
    ByteCursor begin(records[2].body());
    begin.skip(3);
    EXPECT_EQ(begin.name(), "_1st_uart_v2");
}

TEST(Passes, ModuleNameFromTheRecordIsKept)
{
    AsmTestRun test;
    test.assemble("END\n", kParse, [](AsmFileSetStruct& r) { r.moduleName = "uart"; });
    auto records = test.object_records();
    ASSERT_EQ(records.size(), 5u);
    ByteCursor begin(records[2].body());
    begin.skip(3);
    EXPECT_EQ(begin.name(), "uart");
}

TEST(Passes, ProgressIsAskedEvery55LinesAndAtTheEnd)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(std::string(120, '\n') + "END\n", kParse), 0);
    std::vector<std::pair<long, int>> seen;
    for (const auto& p : test.progress)
        seen.emplace_back(p.line, p.pass);
    EXPECT_EQ(seen, (std::vector<std::pair<long, int>>{{55, 1}, {110, 1}, {55, 2}, {110, 2}, {122, 2}}));
    EXPECT_EQ(test.progress.back().file, test.path("a.asm"));
}

TEST(Passes, StopAnswerEndsTheRunWithResult4)
{
    AsmTestRun test;
    test.stop_at_progress_call = 1;
    EXPECT_EQ(test.assemble(std::string(200, '\n'), kParse), 4);
    // Pass 1 stopped at line 55; pass 2 read nothing and the last call still says pass 1.
    ASSERT_EQ(test.progress.size(), 2u);
    EXPECT_EQ(test.progress[0].line, 55);
    EXPECT_EQ(test.progress[1].pass, 1);
}

// The host's answer to the last progress call is heeded before an open failure: a run that
// could not open its source but is told to stop ends with 4, not 3.
TEST(Passes, StopAnswerWinsOverAnUnopenableSource)
{
    AsmTestRun test;
    test.stop_at_progress_call = 1;
    EXPECT_EQ(test.run(test.record(test.path("missing.asm")), kParse), 4);
    EXPECT_EQ(test.errors, 1u);
    ASSERT_EQ(test.progress.size(), 1u);
}

// A fatal stop stays a failure whatever the host answers to the run's last progress call, which
// names neither a line nor a pass.
TEST(Passes, FatalStopEndsWith3WhateverTheLastAnswer)
{
    AsmTestRun test;
    test.stop_at_progress_call = 1;
    EXPECT_EQ(test.assemble(std::string(1100, 'a') + "\n", kParse), 3);
    ASSERT_EQ(test.progress.size(), 1u);
    EXPECT_EQ(test.progress[0].line, -1);
    EXPECT_EQ(test.progress[0].pass, -1);
    EXPECT_GE(test.errors, 1u);
}

TEST(Passes, WriteFailureOfTheObjectIsAnErrorNeverACleanResult)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    AsmTestRun test;
    int result = test.assemble("END\n", kParse, [](AsmFileSetStruct& r) { r.objectFile = "/dev/full"; });
    EXPECT_EQ(result, 2);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].number, 201);
    EXPECT_EQ(test.messages[0].text,
              "Error writing to file - /dev/full: No space left on device");
}

// An object or listing that cannot be written whole, as on a full disk, is message 201 with the
// file and the system's reason, the result is 2, and an older file of the name stays.
TEST(Passes, FailedWriteOfAnOutputNamesTheFileAndTheReason)
{
    for (bool listing : {false, true}) {
        SCOPED_TRACE(listing ? "listing" : "object");
        AsmTestRun test;
        std::string output = test.write_file(listing ? "out.lst" : "out.obj", "older");
        std::string source = "\tCODESEG\n";
        for (int i = 0; i < 2000; ++i)
            source += "\tNOP\n";
        AsmFileSetStruct record = test.record(test.write_file("a.asm", source + "\tENDS\n\tEND\n"));
        if (listing) {
            record.objectFlags = 0;
            record.listFile = output.c_str();
            record.listingFlags = 1u << 2;
        }
        int result;
        {
            FileSizeLimit limit(1000);
            result = test.run(record, kParse);
        }
        EXPECT_EQ(result, 2);
        std::string expected = "Error writing to file - " + output + ": File too large";
        int reported = 0;
        for (const CapturedMessage& m : test.messages)
            reported += m.number == 201 && m.text == expected;
        EXPECT_EQ(reported, 1);
        EXPECT_EQ(test.read_text(listing ? "out.lst" : "out.obj"), "older");
    }
}

TEST(Passes, NullCallbacksAndCountersAreSkipped)
{
    AsmTestRun test;
    AsmFileSetStruct r = test.record(test.write_file("a.asm", std::string(60, '\n') + "END\n"));
    r.msgOut = nullptr;
    r.update = nullptr;
    EXPECT_EQ(assemble_run(r, nullptr, nullptr, kParse), 0);
    r.sourceFile = test.path("missing.asm").c_str();
    std::string missing = test.path("missing.asm");
    r.sourceFile = missing.c_str();
    EXPECT_EQ(assemble_run(r, nullptr, nullptr, kParse), 3);
}

TEST(Passes, LongSourcePathIsOpenedAsGiven)
{
    AsmTestRun test;
    std::filesystem::path dir = test.path("");
    for (int i = 0; i < 4; ++i)
        dir /= std::string(80, 'd');
    std::filesystem::create_directories(dir);
    std::string source = (dir / "long.asm").string();
    ASSERT_GT(source.size(), 255u);
    {
        std::FILE* f = std::fopen(source.c_str(), "w");
        std::fputs("END\n", f);
        std::fclose(f);
    }
    EXPECT_EQ(test.run(test.record(source), kParse), 0);
    EXPECT_TRUE(test.messages.empty());
    auto records = test.object_records();
    ASSERT_EQ(records.size(), 5u);
    ByteCursor header(records[0].body());
    header.skip(2);
    EXPECT_EQ(header.name(), source.substr(0, 255));  // only the record's copy is cut
    ByteCursor begin(records[2].body());
    begin.skip(3);
    EXPECT_EQ(begin.name(), "long");
}

TEST(Passes, DebugSideFileIsOnlyRead)
{
    AsmTestRun test;
    std::string side_file = test.write_file("a.dbg", "");
    std::filesystem::permissions(side_file, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
    int result = test.assemble("@C_GENERATED_FILE\n END\n", [&](AsmFileSetStruct& r) { r.debugFile = side_file.c_str(); });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(test.messages.empty());

    AsmTestRun missing;
    std::string none = missing.path("none.dbg");
    result = missing.assemble("@C_GENERATED_FILE\n END\n", [&](AsmFileSetStruct& r) { r.debugFile = none.c_str(); });
    EXPECT_EQ(result, 3);
    ASSERT_EQ(missing.messages.size(), 2u);
    EXPECT_EQ(missing.messages[0].text, "Could not open C debug info file");
    EXPECT_EQ(missing.messages[1].text, "No such file or directory");
}

TEST(Library, ExportsOnlyItsEntry)
{
    std::string command = std::string("nm -D --defined-only ") + XA_BIN_DIR + "/quissel.so";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::vector<std::string> names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        std::string name = text.substr(text.find_last_of(' ') + 1);
        name.erase(name.find_last_not_of("\n") + 1);
        names.push_back(name);
    }
    ASSERT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(names, std::vector<std::string>{"AsmCompileExported"});
}

}  // namespace
