// Modules written from declaration records built here, run through the project's assembler in
// C mode: every code and data model gives a module the assembler takes without a message, and
// the initialization records of a unit with odd and even objects, strings and static locals of
// sibling blocks give each object its initial bytes at its own address.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "host_capture.h"
#include "module_fixture.h"
#include "object_format.h"
#include "object_format/content_records.h"
#include "object_format/segment_records.h"
#include "object_record.h"
#include "scratch_dir.h"
#include "targets.h"
#include "tool_loader.h"

namespace {

struct Assembled {
    int result = -1;
    std::vector<CapturedMessage> messages;
    std::string listing;
    std::string object_path;
};

// Assembles `text` as the C driver has the assembler read a compiled module.
Assembled assemble(const ScratchDir& dir, const std::string& text, int code_model, int data_model)
{
    std::string source = dir.write_text("unit.asm", text);
    std::string object = (dir / "unit.obj").string();
    std::string listing = (dir / "unit.lst").string();
    AsmFileSetStruct r{};
    r.msgOut = capture_msg_out;
    r.update = capture_update;
    r.sourceFile = source.c_str();
    r.objectFile = object.c_str();
    r.listFile = listing.c_str();
    r.asmFlags = ASM_CASE_SENSITIVE | ASM_COMPILED_INPUT;
    r.codeModel = code_model;
    r.dataModel = data_model;
    r.registerCount = 8 | (10 << 8);
    r.chip = CHIP_XAG3;
    r.objectFlags = 1u << 3;
    r.listingFlags = 1u << 2;
    r.pageLength = 60;
    const std::string names[] = {std::string(kSegText), std::string(kSegCode), std::string(kSegData),
                                 std::string(kSegDData), std::string(kSegXData), std::string(kSegBData),
                                 std::string(kSegBit), std::string(kSegBss), std::string(kSegInit)};
    r.textSegName = names[0].c_str();
    r.codeSegName = names[1].c_str();
    r.dataSegName = names[2].c_str();
    r.ddataSegName = names[3].c_str();
    r.xdataSegName = names[4].c_str();
    r.bdataSegName = names[5].c_str();
    r.bitSegName = names[6].c_str();
    r.bssSegName = names[7].c_str();
    r.initSegName = names[8].c_str();

    HostCapture host;
    unsigned errors = 0, warnings = 0;
    Assembled out;
    out.result = call_tool_in<AsmCompileEntry>(
        XA_BIN_DIR, tool_bindings::kAssembler, [](const std::string& report) { ADD_FAILURE() << report; },
        r, &errors, &warnings);
    out.messages = host.messages;
    out.listing = dir.read_text("unit.lst");
    out.object_path = object;
    return out;
}

std::string describe(const std::vector<CapturedMessage>& messages)
{
    std::ostringstream text;
    for (const CapturedMessage& m : messages)
        text << m.number << " line " << m.line << ": " << m.text << "\n";
    return text.str();
}

// A unit that uses every section of the module: externals, the constant area (a string, an
// initialized and a zero-filled object, a constant image), the four data areas with
// initialized and uninitialized objects, bits, initialization records, objects at fixed
// addresses, an SFR, run-time routines and a function's code.
void fill_whole_unit(ModuleFixture& unit)
{
    UnitInitializers& init = unit.run.initializers;
    SymbolRec& ext = unit.global("ext", 2, space::kData, 0);
    ext.storageClass = storage::kExtern;
    ext.useCount = 1;
    unit.declare_function("putc", storage::kExtern, 1);
    unit.static_local("main", "count", 2, space::kData, 1, 1);

    init.strings = {{1, space::kCode, 1, "hello"}, {2, space::kData, 1, "abc"}};
    unit.global("table", 3, space::kCode, 1);
    unit.init_block(init.global_blocks, "_table", space::kCode, 3, {{1, 1}, {1, 2}, {1, 3}});
    unit.global("zeros", 4, space::kCode, 0);
    InitBlock& image = unit.init_block(init.code_blocks, "", space::kCode, 4, {{2, 7}});
    image.code_image = true;
    image.label_number = 1;

    const int areas[] = {space::kDataDirect, space::kData, space::kXdata, space::kDataBit};
    const char* names[] = {"d", "m", "x", "b"};
    for (int i = 0; i < 4; ++i) {
        std::string init_name = std::string(names[i]) + "_set";
        unit.global(init_name.c_str(), 3, areas[i], 1);
        unit.init_block(init.global_blocks, "_" + init_name, areas[i], 3, {{2, 0x1234}, {1, 5}});
        unit.global((std::string(names[i]) + "_free").c_str(), 5, areas[i], 0);
    }
    unit.init_block(init.static_blocks, "_count_main_1", space::kData, 2, {{2, 9}}).in_function = true;

    SymbolRec& flag = unit.global("flag", -1, space::kBit, 1);
    unit.bit_symbol(flag);
    unit.init_block(init.global_blocks, "_flag", space::kBit, 0, {{1, 1}}).bit = true;
    SymbolRec& placed = unit.global("placed", 2, space::kXdata, 0);
    placed.absolute = 1;
    placed.addressExpr = unit.address(0x8000);
    SymbolRec& port = unit.global("port", 1, space::kSfr, 0);
    port.addressExpr = unit.address(0x430);

    for (const char* routine : {"?c_lmul", "?c_fadd"})
        init.used_routines.push_back(routine);
    unit.run.output.code = "\n?TEXT\tSEGMENT\n_main:\n\tMOV\tr0,#1\n\tRET\n\tENDS\n";
}

TEST(ModuleAssembly, EveryModelGivesAModuleTheAssemblerTakes)
{
    for (int code_model : {CODE_SMALL, CODE_LARGE, CODE_HUGE}) {
        for (int data_model = DATA_TINY; data_model <= DATA_HUGE; ++data_model) {
            SCOPED_TRACE(testing::Message() << "code model " << code_model << ", data model " << data_model);
            ModuleFixture unit(code_model, data_model);
            fill_whole_unit(unit);
            std::string text = unit.write();
            EXPECT_TRUE(unit.run.report.errors() == 0 && unit.run.report.warnings() == 0);
            // Every section is there, in its order.
            std::size_t at = 0;
            for (const char* piece : {"@C_GENERATED_FILE", "\n\tNAME\tuart", "EXTRN\tDATA\t(_ext)",
                                      "EXTRN\tCODE\t(_putc)", "\n?CS_1:", "\n_table:", "\n_zeros:",
                                      "\n?LI1:", "\n_d_set:", "\n_m_set:", "\n_x_set:", "\n_b_set:",
                                      "_flag:\tDBIT", "\tDW\t6144 + OFFSET _flag", "AT 08000h",
                                      "\n\n_port\tSFR\t", "(?c_lmul, ?c_fadd)", "\n_main:",
                                      "@FILE_FINISH uart.c\n\nEND"}) {
                std::size_t found = text.find(piece, at);
                EXPECT_NE(found, std::string::npos) << piece << "\n" << text;
                if (found != std::string::npos)
                    at = found;
            }
            ScratchDir dir;
            Assembled done = assemble(dir, text, code_model, data_model);
            EXPECT_EQ(done.result, EXIT_CLEAN) << describe(done.messages) << text;
            EXPECT_TRUE(done.messages.empty()) << describe(done.messages) << text;
        }
    }
}

// --- The initialization records as the start-up code reads them ---------------------------

// Where a label of the listing stands: its segment and its offset in it.
using Place = std::pair<std::string, uint32_t>;

// The labels of the data segments with their offsets, as the assembler's listing shows them.
// A listing line is an address (8 hexadecimal digits, or blanks), the code, the line number in
// columns 25-30, five blanks and the source line. A label line is followed by the line that
// holds the label's address.
std::map<Place, std::string> labels_of(const std::string& listing)
{
    constexpr std::size_t kSourceColumn = 36;
    constexpr std::size_t kLastNumberColumn = 30;
    std::map<Place, std::string> labels;
    std::istringstream lines(listing);
    std::string segment;
    std::vector<std::string> pending;
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < kSourceColumn || !std::isdigit(static_cast<unsigned char>(line[kLastNumberColumn])))
            continue;
        std::string source = line.substr(kSourceColumn);
        std::istringstream words(source);
        std::string first, second;
        words >> first >> second;
        bool has_address = std::isxdigit(static_cast<unsigned char>(line[0])) != 0;
        if (second == "SEGMENT") {
            segment = first;
        } else if (second.empty() && first.size() > 1 && first.back() == ':' && source[0] != ' ') {
            pending.push_back(first.substr(0, first.size() - 1));
        } else if (has_address && !pending.empty()) {
            // A pad byte stands before a label, never between it and its object, so the
            // label takes the address of the next line that has one.
            uint32_t address = static_cast<uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16));
            for (const std::string& name : pending)
                labels[{segment, address}] = name;
            pending.clear();
        }
    }
    return labels;
}

// The bytes of one segment with, for each patched word, the place it refers to.
struct SegmentImage {
    std::vector<uint8_t> bytes;
    std::map<uint32_t, Place> references;   // by the offset of the patched word
};

SegmentImage read_segment(const std::string& object_path, const std::string& wanted)
{
    SegmentImage image;
    std::map<uint16_t, std::string> names;
    std::FILE* file = std::fopen(object_path.c_str(), "rb");
    if (!file)
        return image;
    ObjectRecord record;
    uint32_t content_offset = 0;
    bool in_wanted = false;
    while (read_record(file, record) == RecordStatus::Ok) {
        ByteCursor body(record.body());
        if (record.type == REC_SEGMENT_DEF) {
            unsigned fixed = body.u8();
            while (!body.at_end() && !body.failed()) {
                SegmentItem s = SegmentItem::decode(body, fixed);
                names[s.id] = std::string(s.name);
            }
        } else if (record.type == REC_CONTENT) {
            ContentBody content = ContentBody::decode(body);
            in_wanted = names[content.segment_id] == wanted;
            content_offset = content.offset;
            if (!in_wanted)
                continue;
            if (image.bytes.size() < content.offset + content.data.size())
                image.bytes.resize(content.offset + content.data.size());
            std::copy(content.data.begin(), content.data.end(), image.bytes.begin() + content.offset);
        } else if (record.type == REC_FIXUP && in_wanted) {
            while (!body.at_end() && !body.failed()) {
                FixupItem item = FixupItem::decode(body);
                if (body.failed() || !(item.flags & FIXUP_FLAG_SEGMENT))
                    continue;
                ByteCursor entries(item.entries);
                FixupEntry first = FixupEntry::decode(entries);
                uint32_t at = content_offset + item.patch_position -
                              static_cast<uint32_t>(ContentBody::kDataStart);
                image.references[at] = {names[item.reference_index], first.operand};
            }
        }
    }
    std::fclose(file);
    return image;
}

// One copy record as the start-up code reads it.
struct CopyRecord {
    uint32_t at;         // where its header starts in the segment
    int tag;             // 0x20 for the DATA areas, 0x30 for XDATA
    Place target;        // where its bytes go
    std::vector<uint8_t> bytes;
};

// Walks the records from the segment's start: a header word (tag and count, or tag and a
// count word after it), the target's offset word, the bytes and, after an odd count, a pad
// byte that is stepped over, as the start-up code does; a bit record is one word.
std::vector<CopyRecord> walk_records(const SegmentImage& image)
{
    std::vector<CopyRecord> records;
    const std::vector<uint8_t>& b = image.bytes;
    auto word = [&](std::size_t at) { return static_cast<unsigned>(b.at(at) | b.at(at + 1) << 8); };
    std::size_t at = 0;
    while (at + 2 <= b.size()) {
        unsigned head = word(at);
        int kind = static_cast<int>(head >> 12);
        if (kind == 1) {   // a bit record
            at += 2;
            continue;
        }
        CopyRecord record;
        record.at = static_cast<uint32_t>(at);
        record.tag = static_cast<int>(head >> 8);
        std::size_t count = head & 0xff;
        std::size_t offset_word = at + 2;
        if (count == 0) {
            count = word(at + 2);
            offset_word += 2;
        }
        auto target = image.references.find(static_cast<uint32_t>(offset_word));
        if (target != image.references.end())
            record.target = target->second;
        std::size_t data = offset_word + 2;
        record.bytes.assign(b.begin() + static_cast<long>(std::min(data, b.size())),
                            b.begin() + static_cast<long>(std::min(data + count, b.size())));
        records.push_back(record);
        at = data + count + count % 2;
    }
    return records;
}

std::vector<uint8_t> bytes_of(const InitBlock& block)
{
    std::vector<uint8_t> bytes;
    for (const InitValue& v : block.values)
        for (int i = 0; i < v.size; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<unsigned long>(v.value) >> (8 * i)));
    bytes.resize(static_cast<std::size_t>(block.capacity), 0);
    return bytes;
}

std::string segment_of(int area)
{
    switch (area) {
    case space::kDataDirect: return std::string(kSegDData);
    case space::kXdata: return std::string(kSegXData);
    case space::kDataBit: return std::string(kSegBData);
    default: return std::string(kSegData);
    }
}

// Odd and even objects in three areas, strings of odd and even length, a partly initialized
// array, file statics, and static locals of sibling blocks of one function (the same name
// twice) and of a second function.
void fill_initialized_unit(ModuleFixture& unit)
{
    UnitInitializers& init = unit.run.initializers;
    std::vector<InitBlock>& g = init.global_blocks;
    std::vector<InitBlock>& s = init.static_blocks;
    unit.global("odd3", 3, space::kData, 1);
    unit.init_block(g, "_odd3", space::kData, 3, {{1, 1}, {1, 2}, {1, 3}});
    unit.global("word", 2, space::kData, 1);
    unit.init_block(g, "_word", space::kData, 2, {{2, 0x1234}});
    unit.global("one", 1, space::kData, 1);
    unit.init_block(g, "_one", space::kData, 1, {{1, 0x55}});
    unit.global("dword", 4, space::kData, 1);
    unit.init_block(g, "_dword", space::kData, 4, {{4, 0x11223344}});
    unit.global("part", 7, space::kData, 1);
    unit.init_block(g, "_part", space::kData, 7, {{1, 8}, {1, 9}}).partial = true;
    unit.file_static("keep", 1, space::kData, 1);
    unit.init_block(s, "_keep", space::kData, 1, {{1, 0x7f}});
    unit.static_local("f", "n", 1, space::kData, 1, 1);
    unit.init_block(s, "_n_f_1", space::kData, 1, {{1, 0x21}}).in_function = true;
    unit.static_local("f", "n", 2, space::kData, 1, 2);
    unit.init_block(s, "_n_f_2", space::kData, 2, {{2, 0x4321}}).in_function = true;
    unit.static_local("g", "m", 3, space::kData, 1, 3);
    unit.init_block(s, "_m_g_3", space::kData, 3, {{1, 4}, {1, 5}, {1, 6}}).in_function = true;
    unit.global("far3", 3, space::kXdata, 1);
    unit.init_block(g, "_far3", space::kXdata, 3, {{1, 0x31}, {1, 0x32}, {1, 0x33}});
    unit.global("near1", 1, space::kDataDirect, 1);
    unit.init_block(g, "_near1", space::kDataDirect, 1, {{1, 0x41}});
    init.strings = {{1, space::kData, 1, "odd"}, {2, space::kData, 1, "even"},
                    {3, space::kXdata, 1, "x"}};
}

TEST(ModuleAssembly, InitRecordsGiveEveryObjectItsBytesAtItsOwnAddress)
{
    for (int data_model = DATA_TINY; data_model <= DATA_HUGE; ++data_model) {
        SCOPED_TRACE(testing::Message() << "data model " << data_model);
        ModuleFixture unit(CODE_LARGE, data_model);
        fill_initialized_unit(unit);
        std::string text = unit.write();
        ScratchDir dir;
        Assembled done = assemble(dir, text, CODE_LARGE, data_model);
        ASSERT_EQ(done.result, EXIT_CLEAN) << describe(done.messages) << text;

        // What each object must receive, by its label: its bytes, all that the start-up code
        // writes there. A string is laid out with room for a pad byte after an odd count,
        // which its record fills.
        std::map<std::string, std::pair<std::string, std::vector<uint8_t>>> expected;
        for (const auto* list : {&unit.run.initializers.global_blocks, &unit.run.initializers.static_blocks})
            for (const InitBlock& b : *list)
                expected[b.target] = {segment_of(b.space), bytes_of(b)};
        for (const StringConstant& str : unit.run.initializers.strings) {
            std::vector<uint8_t> bytes(str.text.begin(), str.text.end());
            bytes.push_back(0);
            bytes.resize(bytes.size() + bytes.size() % 2, 0);
            expected["?CS_" + std::to_string(str.number)] = {segment_of(str.space), bytes};
        }

        std::map<Place, std::string> labels = labels_of(done.listing);
        std::vector<CopyRecord> records = walk_records(read_segment(done.object_path, "?INIT"));
        std::set<std::string> seen;
        for (const CopyRecord& r : records) {
            SCOPED_TRACE(testing::Message() << "record at " << r.at);
            EXPECT_EQ(r.at % 2, 0u);
            auto label = labels.find(r.target);
            ASSERT_NE(label, labels.end()) << r.target.first << " " << r.target.second << "\n" << done.listing;
            const std::string& name = label->second;
            ASSERT_TRUE(expected.count(name)) << name;
            const auto& [segment, bytes] = expected[name];
            EXPECT_EQ(r.target.first, segment) << name;
            EXPECT_EQ(r.tag, segment == kSegXData ? 0x30 : 0x20) << name;
            EXPECT_EQ(r.bytes, bytes) << name;
            EXPECT_TRUE(seen.insert(name).second) << name << " copied twice";
        }
        EXPECT_EQ(seen.size(), expected.size());
    }
}

}  // namespace
