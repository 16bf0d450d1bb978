// fambry end to end on modules assembled by grenlow: the exact Intel hex lines of a cross-module
// call and word fixups, the record form of the same link (which the hex converter turns into
// the same hex), stripped files, contents across the 64 KB boundary, and unresolved externals.
#include <gtest/gtest.h>

#include "module_builder.h"
#include "tool_contract.h"
#include "toolchain.h"

namespace {

const char kModuleA[] =
    "; Module A: the reset vector and a call into module B.\n"
    "        NAME    A\n"
    "        EXTRN   CODE (get_value), DATA (value)\n"
    "        PUBLIC  start\n"
    "VECTORS SEGMENT CODE AT 0\n"
    "        DW      8000H, start            ; a word fixup to this module's code\n"
    "        ENDS\n"
    "        TEXTSEG\n"
    "start:  CALL    get_value               ; a relative call into module B\n"
    "        MOV     R1, #value              ; a word fixup to B's data\n"
    "        BKPT\n"
    "        ENDS\n"
    "        END\n";

const char kModuleB[] =
    "; Module B: a subroutine and a data word.\n"
    "        NAME    B\n"
    "        PUBLIC  get_value, value\n"
    "        DATASEG\n"
    "        DB      ? 4\n"
    "value:  DW      ?\n"
    "        ENDS\n"
    "        TEXTSEG\n"
    "get_value:\n"
    "        MOV     R0, #1234H\n"
    "        RET\n"
    "        ENDS\n"
    "        END\n";

// Twelve bytes from 0FFF8h on, across the first 64 KB boundary.
const char kTopModule[] =
    "TOPSEG  SEGMENT CODE AT 0FFF8H\n"
    "        DB      1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n"
    "        ENDS\n"
    "        END\n";

class FambryOutput : public ::testing::Test {
protected:
    FambryOutput()
    {
        tools.write("a.asm", kModuleA);
        tools.write("b.asm", kModuleB);
        tools.write("top.asm", kTopModule);
        tools.assemble({"a.asm", "b.asm", "top.asm"});
    }

    Toolchain tools;
};

TEST_F(FambryOutput, TwoAssembledModulesGiveTheExpectedHexLines)
{
    // VECTORS at 0 holds PSW 8000h and the address of start, A's part of ?TEXT, which follows
    // at 4; B's part follows at 0Ch and B's ?DATA starts at 0, so value is 4. The call at 4
    // ends at 7: (0Ch - 6) / 2 = 3 words, most significant byte first.
    ProgramRun run = tools.fambry({"a.obj", "b.obj", "/Fhex"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(run.out,
              "Korvantis Linker/Locator Version 3.01.\n"
              "Links XA object modules and libraries into an absolute image.\n"
              "a - 0 error[s],0 warning[s].\n");
    EXPECT_EQ(tools.text("a.hex"),
              ":040000000080040078\r\n"   // DW 8000H, start
              ":08000400C5000399180004FF78\r\n"   // CALL get_value; MOV R1,#value; BKPT
              ":06000C0099081234D680B1\r\n"   // MOV R0,#1234H; RET
              ":00000001FF\r\n");

    // And the program does what it says.
    xasim::Simulator sim;
    xasim::StopInfo stop = tools.run(sim, "a.hex");
    EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
    EXPECT_EQ(stop.address, 0x0Bu);
    EXPECT_EQ(sim.reg(0), 0x1234);
    EXPECT_EQ(sim.reg(1), 0x0004);
}

TEST_F(FambryOutput, TheRecordFormHoldsTheSameImageAsTheHex)
{
    ProgramRun hex = tools.fambry({"a.obj", "b.obj", "top.obj", "/Fhex", "TO", "linked"});
    ProgramRun absolute = tools.fambry({"a.obj", "b.obj", "top.obj", "TO", "linked"});
    ASSERT_EQ(hex.exit_code, 0) << hex.out;
    ASSERT_EQ(absolute.exit_code, 0) << absolute.out;

    std::vector<ObjectRecord> records = tools.records("linked.abs");
    ASSERT_GE(records.size(), 3u);
    for (const ObjectRecord& record : records)
        EXPECT_TRUE(record.checksum_ok()) << "record type " << int(record.type);
    EXPECT_EQ(records.front().type, REC_MODULE_HEADER);
    EXPECT_EQ(records.front().body()[1], MODULE_KIND_ABSOLUTE);
    EXPECT_EQ(records.back().type, REC_MODULE_END);
    // Each content record stands at its located address with its fixups applied.
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> contents;
    for (const ObjectRecord& record : records_of_type(records, REC_CONTENT)) {
        ByteCursor body(record.body());
        body.skip(3);
        uint32_t address = body.u24();
        body.skip(1);
        std::span<const uint8_t> data = body.take(body.remaining());
        contents.emplace_back(address, std::vector<uint8_t>(data.begin(), data.end()));
    }
    EXPECT_EQ(contents, (std::vector<std::pair<uint32_t, std::vector<uint8_t>>>{
                            {0x0000, {0x00, 0x80, 0x04, 0x00}},
                            {0x0004, {0xC5, 0x00, 0x03, 0x99, 0x18, 0x00, 0x04, 0xFF}},
                            {0x000C, {0x99, 0x08, 0x12, 0x34, 0xD6, 0x80}},
                            {0xFFF8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
                        }));

    // The hex converter makes the linker's own hex of it, with the extended address record
    // where the contents cross 0FFFFh.
    ToolCall converted = tools.convert_to_hex("linked.abs", "converted.hex");
    EXPECT_EQ(converted.result, EXIT_CLEAN) << converted.messages;
    std::string linked = tools.text("linked.hex");
    EXPECT_EQ(tools.text("converted.hex"), linked);
    EXPECT_NE(linked.find(":08FFF8000102030405060708DD\r\n"
                          ":020000040001F9\r\n"
                          ":04000000090A0B0CD2\r\n"),
              std::string::npos)
        << linked;
    xasim::Simulator sim;
    sim.load_hex(linked);
    for (uint32_t i = 0; i < 12; ++i)
        EXPECT_EQ(sim.read8(xasim::Space::Code, 0xFFF8 + i), i + 1);
}

// The linker places a content's offset within 24 bits and keeps the top byte of the offset as
// the object had it; the hex converter once read all four bytes as the address, so the same
// link gave the linker's hex at 10h and the converter's at 7F000010h.
TEST_F(FambryOutput, AContentOffsetWithItsTopByteSetGivesOneHexThroughBothPaths)
{
    ModuleBuilder module("HIGH");
    module.segment({.id = 1, .name = "HSEG", .size = 4}).content(1, 0x7F000010, {1, 2, 3, 4});
    module.write(tools.path("high.obj"));
    ProgramRun hex = tools.fambry({"high.obj", "/Fhex", "TO", "high"});
    ASSERT_EQ(hex.exit_code, 0) << hex.out;
    ProgramRun record = tools.fambry({"high.obj", "TO", "high"});
    ASSERT_EQ(record.exit_code, 0) << record.out;
    ToolCall converted = tools.convert_to_hex("high.abs", "converted.hex");
    EXPECT_EQ(converted.result, EXIT_CLEAN) << converted.messages;

    const std::string expected = ":0400100001020304E2\r\n:00000001FF\r\n";
    EXPECT_EQ(tools.text("high.hex"), expected);
    EXPECT_EQ(tools.text("converted.hex"), expected);
}

TEST_F(FambryOutput, StrippedFilesKeepTheirImage)
{
    // Stripped objects link to the same image, and a stripped absolute file still converts
    // to it: the stripper takes the debug records and leaves contents and fixups.
    ProgramRun full = tools.fambry({"a.obj", "b.obj", "/Fhex", "TO", "full"});
    ASSERT_EQ(full.exit_code, 0) << full.out;
    for (const char* object : {"a.obj", "b.obj"}) {
        SCOPED_TRACE(object);
        std::vector<ObjectRecord> before = tools.records(object);
        ASSERT_FALSE(records_of_type(before, REC_DEBUG_ITEMS).empty());
        ToolCall stripped = tools.strip(object);
        EXPECT_EQ(stripped.result, EXIT_CLEAN) << stripped.messages;
        std::vector<ObjectRecord> after = tools.records(object);
        EXPECT_TRUE(records_of_type(after, REC_DEBUG_ITEMS).empty());
        EXPECT_EQ(records_of_type(after, REC_FIXUP).size(),
                  records_of_type(before, REC_FIXUP).size());
        EXPECT_EQ(content_bytes(after), content_bytes(before));
    }
    ProgramRun from_stripped = tools.fambry({"a.obj", "b.obj", "/Fhex", "TO", "stripped"});
    ProgramRun absolute = tools.fambry({"a.obj", "b.obj", "TO", "stripped"});
    EXPECT_EQ(from_stripped.exit_code, 0) << from_stripped.out;
    EXPECT_EQ(absolute.exit_code, 0) << absolute.out;
    EXPECT_EQ(tools.text("stripped.hex"), tools.text("full.hex"));

    ToolCall stripped = tools.strip("stripped.abs");
    EXPECT_EQ(stripped.result, EXIT_CLEAN) << stripped.messages;
    std::vector<uint8_t> types;
    for (const ObjectRecord& record : tools.records("stripped.abs"))
        types.push_back(record.type);
    EXPECT_EQ(types, (std::vector<uint8_t>{REC_MODULE_HEADER, REC_VERSION, REC_CONTENT,
                                           REC_CONTENT, REC_CONTENT, REC_MODULE_END}));
    ToolCall converted = tools.convert_to_hex("stripped.abs", "converted.hex");
    EXPECT_EQ(converted.result, EXIT_CLEAN) << converted.messages;
    EXPECT_EQ(tools.text("converted.hex"), tools.text("full.hex"));
}

TEST_F(FambryOutput, UnresolvedExternalsAreErrorsAtEachUse)
{
    ProgramRun run = tools.fambry({"a.obj", "/Fhex"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out,
              "Korvantis Linker/Locator Version 3.01.\n"
              "Links XA object modules and libraries into an absolute image.\n"
              "ERROR(L:16):a.hex:Unresolved external symbol 'value' in file 'a.asm'\n"
              "ERROR(L:16):a.hex:Unresolved external symbol 'get_value' in file 'a.asm'\n"
              "ERROR(L:17):a.hex:Reference made to unresolved external symbol 'get_value' in "
              "module 'A' in segment '?TEXT' at 000001H\n"
              "ERROR(L:17):a.hex:Reference made to unresolved external symbol 'value' in "
              "module 'A' in segment '?TEXT' at 000005H\n"
              "a - 4 error[s],0 warning[s].\n");
}

}  // namespace
