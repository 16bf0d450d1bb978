// The three output forms of a link: the record form, Intel hex and the ASCII form. The hex
// form is checked against the hex converter's reading of the record form of the same link,
// and read back by an independent Intel hex reader into the same memory image.
#include "write/output_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>

#include "link_fixture.h"
#include "run.h"
#include "run_program.h"
#include "write/text_format.h"
#include "test_modules.h"
#include "tool_loader.h"

namespace {

constexpr uint32_t kRecordForm = 2;
constexpr uint32_t kHexForm = 1;
constexpr uint32_t kAsciiForm = 3;

// A module whose one absolute CODE segment at `address` holds `data`.
ModuleBuilder data_at(uint32_t address, const std::vector<uint8_t>& data,
                      const std::string& name = "M")
{
    ModuleBuilder m(name);
    m.segment({.id = 1, .name = "ABS", .flags = 0, .address = address,
               .size = static_cast<uint32_t>(data.size())})
        .content(1, 0, data);
    return m;
}

std::vector<uint8_t> counting(std::size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i + 1);
    return bytes;
}

TEST(HexForm, LinesSplitAtTheBankBoundaryWithAnExtendedAddress)
{
    TestLink link;
    link.record.outputFormat = kHexForm;
    link.record.codeMax = 0x1FFFF;
    link.add_object("m.obj", data_at(0xFFF8, counting(16)));
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    EXPECT_EQ(text_of(link.output_path()),
              ":08FFF8000102030405060708DD\r\n"
              ":020000040001F9\r\n"
              ":08000000090A0B0C0D0E0F1094\r\n"
              ":00000001FF\r\n");
}

TEST(HexForm, OnlyContentsWithDataMakeLines)
{
    const struct {
        const char* what;
        ModuleBuilder module;
    } cases[] = {
        {"no contents", definer("M", "f")},
        {"a content without data", data_at(0x100, {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.record.outputFormat = kHexForm;
        link.record.absFlags = 0x1F;  // scopes, debug and type records never reach a hex file
        link.add_object("m.obj", c.module);
        link.run();
        EXPECT_EQ(text_of(link.output_path()), ":00000001FF\r\n");
    }
}

// Contents whose segment the link does not know, or could not place, have no address: they are
// dropped with the error of their segment, never written at the offset they carry.
TEST(HexForm, ContentsWithoutAPlacedSegmentAreDropped)
{
    ModuleBuilder unknown("M");
    unknown.segment({.id = 1, .name = "?CODE", .size = 2}).content(9, 0x20, {0xAB, 0xCD});
    ModuleBuilder unplaced("M");
    unplaced.segment({.id = 1, .name = "HUGE", .size = 0x20000}).content(1, 0x20, {0xAB, 0xCD});
    const struct {
        const char* what;
        ModuleBuilder module;
        std::string kept;
    } cases[] = {
        {"unknown segment", unknown,
         "  ERROR 10: Cannot find segment reference to segment id 9 in module 'M'"},
        {"segment without a place", unplaced, "  ERROR 7: Segment HUGE cannot be allocated"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        link.record.outputFormat = kHexForm;
        link.add_object("m.obj", c.module);
        std::vector<std::string> kept;
        EXPECT_EQ(link.run_and_inspect([&](const LinkRun& run) {
            kept = run.report.kept_messages();
        }), EXIT_ERRORS);
        EXPECT_EQ(kept, std::vector<std::string>{c.kept});
        // The errors withdraw the image: it is looked at as it stood before.
        EXPECT_EQ(std::string(link.image.begin(), link.image.end()), ":00000001FF\r\n");
        EXPECT_FALSE(std::filesystem::exists(link.output_path()));
    }
}

TEST(RecordForm, AContentKeepsItsLengthWithItsOffsetRelocated)
{
    TestLink link;
    link.record.outputFormat = kRecordForm;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "?CODE", .size = 4}).content(1, 2, {0xAA, 0xBB});
    std::vector<uint8_t> object = m.bytes();
    link.add_object_bytes("m.obj", object);
    // A segment placed after 0x10 bytes of another module's segment.
    link.add_object("first.obj", data_at(0x0000, counting(0x10), "FIRST"));
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    auto first_content = [](const std::vector<uint8_t>& file) {
        for (std::size_t at : record_offsets(file)) {
            if (file[at] == REC_CONTENT)
                return std::vector<uint8_t>(file.begin() + long(at),
                                            file.begin() + long(at) + 3 +
                                                (file[at + 1] | file[at + 2] << 8));
        }
        return std::vector<uint8_t>{};
    };
    std::vector<uint8_t> in_record = first_content(object);
    std::vector<uint8_t> out_record = first_content(read_file(link.output_path()));
    ASSERT_EQ(in_record.size(), out_record.size());
    // The output's first content is this module's: it comes first in the object list.
    EXPECT_EQ(std::vector<uint8_t>(out_record.begin() + 6, out_record.begin() + 9),
              (std::vector<uint8_t>{0x12, 0x00, 0x00}));
    for (std::size_t i = 0; i < in_record.size(); ++i) {
        if ((i < 6 || i > 8) && i + 1 != in_record.size()) {
            EXPECT_EQ(in_record[i], out_record[i]) << i;
        }
    }
    EXPECT_EQ(record_checksum(out_record), 0);
}

TEST(AsciiForm, LinesOfEachRecordKind)
{
    TestLink link;
    link.record.outputFormat = kAsciiForm;
    link.record.absFlags = 0x1F;
    link.record.outputFile = link.storage.keep((link.folder.path() / "o.txt").string());
    ModuleBuilder m("MAIN");
    m.segment({.id = 1, .name = "ABS", .flags = 0, .address = 0x1234, .size = 4})
        .content(1, 0, {0x01, 0xAB})
        .content(1, 2, {})
        .body_record(RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_BEGIN).u8(1).name("f").finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_PUBLICS).u8(9)
                         .u16(1).u8(SYMSPACE_CODE).u32(2).u16(7).name("pub").finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LOCALS).u8(9)
                         .u16(0).u8(SYMSPACE_DATA).u32(0x55).u16(0x12).name("loc").finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                         .u16(1).u32(2).u32(0x10017).finish())
        .body_record(RecordBuilder(REC_SCOPE).u8(2).u8(BLOCK_END).u8(1).name("f").finish())
        // kind 1 with two members, whose type words stand at entry bytes 4-5
        .body_record(RecordBuilder(REC_TYPE_DEF).u8(0).u8(6).u16(0x21).u16(0x1000).u8(1).u8(2)
                         .name("T").u8(4).u8(0).u8(0).u8(0).u16(0x31)
                         .u8(4).u8(0).u8(0).u8(0).u16(0x32).finish())
        .body_record(RecordBuilder(REC_TYPE_DEF).u8(0).u8(6).u16(0x22).u16(0).u8(7).u8(9)
                         .name("").finish());
    link.add_object("m.obj", m);
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    std::string name = link.record.outputFile;
    std::string expected = format_text("MBQXA,%02X", unsigned(name.size())) + name + ".\r\n";
    expected +=
        "SB00.\r\nST00,M,04MAIN.\r\n"
        "ASP,001234.\r\nLD01AB.\r\n"
        "ASP,001236.\r\nLD.\r\n"
        "SB01.\r\nST01,F,01f.\r\n"
        "NI000000,03pub.\r\nATI000000,0,0,07.\r\nASI000000,1236.\r\n"
        "NN000000,03loc.\r\nATN000000,1,0,12.\r\nASN000000,55.\r\n"
        "NN000001,0017.\r\nATN000001,0.\r\nASN000001,1236.\r\n"
        "SE01.\r\n"
        "NN0021,01T.\r\nTY0021,1000,01,04,T0031,T0032.\r\n"
        "NN0022,00.\r\nTY0022,0000,07,T0009.\r\n"
        "SE00.\r\n"
        "ME.\r\n";
    EXPECT_EQ(text_of(name), expected);
}

// The memory image of a record-form file: every content byte at its address.
std::map<uint32_t, uint8_t> image_of_records(const std::vector<uint8_t>& file)
{
    std::map<uint32_t, uint8_t> image;
    for (std::size_t at : record_offsets(file)) {
        std::size_t length = file[at + 1] | file[at + 2] << 8;
        if (file[at] != REC_CONTENT || length < 8)
            continue;
        const uint8_t* body = &file[at + 3];
        uint32_t address = body[3] | body[4] << 8 | uint32_t(body[5]) << 16;
        for (std::size_t i = 7; i + 1 < length; ++i)
            image[address + uint32_t(i - 7)] = body[i];
    }
    return image;
}

// The srec_cat program of the srecord tools, looked for in the program path.
std::filesystem::path srec_cat()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::filesystem::path candidate = std::filesystem::path(folder) / "srec_cat";
        if (!folder.empty() && std::filesystem::exists(candidate))
            return candidate;
    }
    return {};
}

// The memory image of a hex file as srec_cat reads it (checksums checked): its hex dump
// parsed back.
std::map<uint32_t, uint8_t> image_of_hex_by_srec_cat(const std::filesystem::path& hex)
{
    ProgramRun dump = run_program(srec_cat(), {hex.string(), "-Intel", "-o", "-", "-HEX_Dump"});
    EXPECT_EQ(dump.exit_code, 0) << dump.err;
    std::map<uint32_t, uint8_t> image;
    std::istringstream lines(dump.out);
    for (std::string line; std::getline(lines, line);) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        uint32_t address = static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        // Sixteen columns of " XX" after the colon; a byte the file does not hold is blank.
        for (uint32_t i = 0; i < 16; ++i) {
            std::size_t column = colon + 2 + 3 * i;
            if (column + 2 > line.size() || line[column] == ' ' || line[column] == '#')
                continue;
            image[address + i] = static_cast<uint8_t>(std::stoul(line.substr(column, 2), nullptr, 16));
        }
    }
    return image;
}

// A link of three modules with cross-module fixups, contents on both sides of 0x10000 and a
// content that crosses it.
void add_program(TestLink& link)
{
    link.record.codeMax = 0x2FFFF;
    ModuleBuilder start("START");
    start.segment({.id = 1, .name = "RESET", .flags = 0, .address = 0, .size = 4})
        .segment({.id = 2, .name = "?CODE", .size = 6})
        .external(1, SYMSPACE_CODE, "sub")
        .external(2, SYMSPACE_DATA, "table")
        .content(1, 0, {0x00, 0x00, 0x00, 0x00},
                 {{.flags = 0, .type = FIXUP_WORD, .position = 9, .reference = 1, .steps = {}}})
        .content(2, 0, {0xC5, 0x00, 0x00, 0x90, 0x00, 0x00},
                 {{.flags = 0, .type = FIXUP_WORD, .bias = 3, .position = 8, .reference = 1,
                   .steps = {}},
                  {.flags = 0, .type = FIXUP_WORD_MSB, .position = 11, .reference = 2,
                   .steps = {{FIXOP_ADD, 1}}}});
    ModuleBuilder sub("SUB");
    sub.segment({.id = 1, .name = "?CODE", .size = 4})
        .segment({.id = 2, .name = "FAR", .flags = 0, .address = 0xFFF6, .size = 0x30})
        .public_symbol(1, SYMSPACE_CODE, 0, "sub")
        .content(1, 0, {0xD6, 0x80, 0x00, 0x00})
        .content(2, 0, counting(0x30));
    ModuleBuilder data("DATA");
    data.segment({.id = 1, .name = "TABLE", .space = SPACE_DATA, .size = 4})
        .public_symbol(1, SYMSPACE_DATA, 2, "table");
    link.add_object("start.obj", start);
    link.add_object("sub.obj", sub);
    link.add_object("data.obj", data);
}

TEST(HexForm, TheSameAsTheHexConverterOfTheRecordFormAndReadBackAlike)
{
    TestLink link;
    add_program(link);
    link.record.outputFormat = kRecordForm;
    ASSERT_EQ(link.run(), EXIT_CLEAN) << link.host.messages[0].text;
    std::string records_path = link.output_path().string();
    std::string converted_path = (link.folder.path() / "converted.hex").string();
    ConvFileSetStruct conv{};
    conv.msgOut = [](MsgType, char*, int, char*, long, char*) { return 0; };
    conv.inputFile = records_path.c_str();
    conv.outputFile = converted_path.c_str();
    ASSERT_EQ(call_tool_in<decltype(&PalloryExported)>(XA_BIN_DIR, tool_bindings::kHexConverter,
                                                      [](const std::string&) {}, conv),
              EXIT_CLEAN);

    std::filesystem::path hex_path = link.folder.path() / "linked.hex";
    link.record.outputFile = link.storage.keep(hex_path.string());
    link.record.outputFormat = kHexForm;
    ASSERT_EQ(link.run(), EXIT_CLEAN);
    std::string linked = text_of(hex_path);
    std::string converted = text_of(converted_path);
    std::istringstream a(linked), b(converted);
    std::size_t line_number = 0;
    for (std::string x, y; std::getline(a, x) && std::getline(b, y);) {
        SCOPED_TRACE(++line_number);
        EXPECT_EQ(x, y);
    }
    EXPECT_EQ(linked, converted);
    EXPECT_NE(linked.find(":020000040001F9\r\n"), std::string::npos);

    std::map<uint32_t, uint8_t> image = image_of_records(read_file(records_path));
    // srecord is installed with the build tools; without it the independent reading is
    // skipped, loudly.
    if (srec_cat().empty())
        ADD_FAILURE() << "srec_cat is not installed (package srecord)";
    else
        EXPECT_EQ(image_of_hex_by_srec_cat(hex_path), image);
    // "sub" lies after START's 6 bytes of ?CODE at 4: the reset vector holds 0x000A, and the
    // call at 4 reaches it over (0x0A - 3 - 5) / 2 = 1 word; "table" + 1 is DATA 3.
    EXPECT_EQ(image.at(2), 0x0A);
    EXPECT_EQ(image.at(5), 0x00);
    EXPECT_EQ(image.at(6), 0x01);
    EXPECT_EQ(image.at(8), 0x00);
    EXPECT_EQ(image.at(9), 0x03);
}

}  // namespace
