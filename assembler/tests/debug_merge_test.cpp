// The merge of the C compiler's debug side file: where each tag's records land in the object
// module, what is patched, which block a "@DEBUG_BLOCK" line takes, and how a damaged side
// file is reported.
#include <gtest/gtest.h>

#include <cstdio>

#include "asm_test_support.h"
#include "messages.h"
#include "object_format.h"
#include "object_format/debug_side_entries.h"
#include "object_format/symbol_records.h"
#include "object_record.h"

namespace {

// A compiled unit as the assembler sees it: an EXTRN of the compiler's own and one of a C
// name, a code segment whose C function starts at offset 10h, the stack and heap lengths
// that the unit with main makes public, and three block markers.
const char* const kSource =
    "@C_GENERATED_FILE\n"
    "\tEXTRN\tCODE(?c_helper)\n"
    "\tEXTRN\tDATA(_ext)\n"
    "PUBLIC __stacklen, __heaplen\n"
    "?TEXT\tSEGMENT CODE\n"
    "\tDB\t?\t16\n"
    "_f:\n"
    "\tCALL\t?c_helper\n"
    "\tMOV\tR0,_ext\n"
    "@DEBUG_BLOCK 10\n"
    "\tRET\n"
    "@DEBUG_BLOCK 11\n"
    "__stacklen:\n\tDW\t100\n"
    "__heaplen:\n\tDDW\t0\n"
    "@DEBUG_BLOCK 12\n"
    "\tENDS\n"
    "\tEND\n";

constexpr uint16_t kPlaceholder = 0x7777;

std::vector<uint8_t> symbol_record(uint8_t type, std::initializer_list<SymbolItem> items,
                                   int subtype = -1)
{
    RecordBuilder r(type);
    if (subtype >= 0)
        r.u8(static_cast<unsigned>(subtype));
    r.u8(SymbolItem::kFixedLength);
    for (const SymbolItem& item : items)
        item.encode(r);
    return r.finish();
}

std::vector<uint8_t> type_record(uint16_t index)
{
    return RecordBuilder(REC_TYPE_DEF).u8(9).u8(6).u16(index).u16(2).u8(7).u8(1).u8(0).u8(2).u16(3).finish();
}

std::vector<uint8_t> block_record(const char* name)
{
    return symbol_record(REC_DEBUG_ITEMS, {{0, 17, 4, 3, name}}, DEBUG_LOCALS);
}

struct Entry {
    uint32_t tag;
    std::vector<uint8_t> record;
};

// The side file of the unit above, in the order the compiler writes it: blocks and their
// types as the functions end, then the module-level records.
std::vector<Entry> unit_entries()
{
    return {
        {10, block_record("a")},
        {5, type_record(0xFFFF)},
        {11, block_record("b")},
        {12, block_record("c")},
        {12, block_record("d")},
        {13, block_record("e")},
        {5, type_record(0xFFFE)},
        {DEBUG_TAG_PUBLICS, symbol_record(REC_PUBLIC_DEF, {{kPlaceholder, 0, 0, 0xFFFD, "_f"}})},
        {DEBUG_TAG_MODULE_ITEMS, symbol_record(REC_DEBUG_ITEMS, {{kPlaceholder, 0, 0, 0xFFFD, "_f"}}, DEBUG_PUBLICS)},
        {DEBUG_TAG_EXTERNALS, symbol_record(REC_EXTERNAL_DEF, {{kPlaceholder, 1, 0, 3, "_ext"}})},
    };
}

std::vector<uint8_t> side_file_bytes(const std::vector<Entry>& entries)
{
    std::vector<uint8_t> bytes;
    for (const Entry& e : entries) {
        std::vector<uint8_t> entry = side_entry_bytes(e.tag, e.record);
        bytes.insert(bytes.end(), entry.begin(), entry.end());
    }
    return bytes;
}

// One assembler run over a source and a side file.
struct MergedUnit {
    int assemble(const std::vector<uint8_t>& side, bool debug = true, const char* source = kSource)
    {
        side_file = test.write_file("a.dbg", std::string(side.begin(), side.end()));
        return test.assemble(source, [&](AsmFileSetStruct& r) {
            r.debugFile = side_file.c_str();
            r.objectFlags = debug ? 0x0A : 0x08;
        });
    }
    std::vector<int> numbers() const
    {
        std::vector<int> all;
        for (const auto& m : test.messages)
            all.push_back(m.number);
        return all;
    }
    std::vector<ObjectRecord> records_of(uint8_t type) const
    {
        std::vector<ObjectRecord> some;
        for (ObjectRecord& r : test.object_records())
            if (r.type == type)
                some.push_back(r);
        return some;
    }
    // The record types of the module up to its first content record.
    std::vector<uint8_t> header_types(std::size_t count) const
    {
        std::vector<uint8_t> types;
        for (const ObjectRecord& r : test.object_records())
            if (types.size() < count)
                types.push_back(r.type);
        return types;
    }

    AsmTestRun test;
    std::string side_file;
};

class Merge : public ::testing::Test, public MergedUnit {};

std::vector<SymbolItem> items_of(const ObjectRecord& r)
{
    ByteCursor c(r.body());
    std::size_t fixed = r.type == REC_DEBUG_ITEMS ? (c.u8(), c.u8()) : c.u8();
    std::vector<SymbolItem> items;
    while (!c.at_end())
        items.push_back(SymbolItem::decode(c, fixed));
    return items;
}

std::vector<std::string> local_names(const std::vector<ObjectRecord>& records)
{
    std::vector<std::string> names;
    for (const ObjectRecord& r : records)
        if (r.body().size() > 0 && r.body()[0] == DEBUG_LOCALS)
            for (const SymbolItem& item : items_of(r))
                names.emplace_back(item.name);
    return names;
}

TEST_F(Merge, CRecordsStandBehindTheAssemblersOwnWithWhatOnlyTheAssemblerKnows)
{
    ASSERT_EQ(assemble(side_file_bytes(unit_entries())), 0) << test.dump();
    EXPECT_EQ(header_types(11),
              (std::vector<uint8_t>{REC_MODULE_HEADER, REC_VERSION, REC_SEGMENT_DEF, REC_EXTERNAL_DEF,
                                    REC_EXTERNAL_DEF, REC_PUBLIC_DEF, REC_PUBLIC_DEF, REC_SCOPE,
                                    REC_TYPE_DEF, REC_TYPE_DEF, REC_DEBUG_ITEMS}))
        << test.dump();
    uint16_t text_id = items_of(records_of(REC_PUBLIC_DEF)[0])[0].index;

    auto externals = records_of(REC_EXTERNAL_DEF);
    EXPECT_EQ(items_of(externals[0])[0].name, "?C_HELPER");
    SymbolItem ext = items_of(externals[1])[0];
    EXPECT_EQ(ext.name, "_ext");
    EXPECT_EQ(ext.index, 2);        // the second EXTRN of the source
    EXPECT_EQ(ext.type_index, 3);   // the rest of the item is the compiler's

    // The stack and heap lengths are public although no C name: a linker finds them.
    auto publics = records_of(REC_PUBLIC_DEF);
    std::vector<std::string> own;
    for (const SymbolItem& item : items_of(publics[0]))
        own.emplace_back(item.name);
    EXPECT_EQ(own, (std::vector<std::string>{"__HEAPLEN", "__STACKLEN"}));
    SymbolItem f = items_of(publics[1])[0];
    EXPECT_EQ(f.name, "_f");
    EXPECT_EQ(f.index, text_id);
    EXPECT_EQ(f.value, 0x10u);
    EXPECT_EQ(f.type_index, 0xFFFD);
    for (const ObjectRecord& r : test.object_records())
        EXPECT_TRUE(r.checksum_ok()) << int(r.type);

    auto items = records_of(REC_DEBUG_ITEMS);
    SymbolItem module_f = items_of(items[0])[0];
    EXPECT_EQ(module_f.value, 0x10u);
    EXPECT_EQ(module_f.index, text_id);
    // Blocks 10 to 12 are where their lines stand; block 13 has no line.
    EXPECT_EQ(local_names(items), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(Merge, BlockRecordsLandBetweenTheCodeOfTheirLines)
{
    ASSERT_EQ(assemble(side_file_bytes(unit_entries())), 0);
    std::string order;
    for (const ObjectRecord& r : test.object_records()) {
        if (r.type == REC_CONTENT)
            order += "C";
        else if (r.type == REC_DEBUG_ITEMS && r.body()[0] == DEBUG_LOCALS)
            order += std::string(items_of(r)[0].name);
    }
    // Content is collected until the location jumps or the segment ends, so the blocks of
    // one run of code come before it.
    EXPECT_EQ(order, "abcdC");
}

TEST_F(Merge, WithoutDebugInformationOnlyExternalsAndPublicsAreMerged)
{
    ASSERT_EQ(assemble(side_file_bytes(unit_entries()), false), 0);
    EXPECT_TRUE(records_of(REC_TYPE_DEF).empty());
    for (const ObjectRecord& r : records_of(REC_DEBUG_ITEMS))
        EXPECT_EQ(r.body()[0], DEBUG_LINES);
    EXPECT_EQ(records_of(REC_EXTERNAL_DEF).size(), 2u);
    EXPECT_EQ(records_of(REC_PUBLIC_DEF).size(), 2u);
}

TEST_F(Merge, EmptySideFileMergesNothingAndSaysNothing)
{
    ASSERT_EQ(assemble({}), 0);
    EXPECT_EQ(records_of(REC_EXTERNAL_DEF).size(), 1u);
    EXPECT_EQ(records_of(REC_PUBLIC_DEF).size(), 1u);
    EXPECT_TRUE(records_of(REC_TYPE_DEF).empty());
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(Merge, CutSideFileReportsOnceAndKeepsWhatCameBefore)
{
    std::vector<uint8_t> bytes = side_file_bytes(unit_entries());
    // Cut inside the last record (the externals): every operation meets the cut.
    bytes.erase(bytes.end() - 3, bytes.end());
    assemble(bytes);
    EXPECT_EQ(numbers(), std::vector<int>{msg::kReadError});
    EXPECT_EQ(records_of(REC_EXTERNAL_DEF).size(), 1u);
    EXPECT_EQ(records_of(REC_PUBLIC_DEF).size(), 2u);
    EXPECT_EQ(local_names(records_of(REC_DEBUG_ITEMS)), (std::vector<std::string>{"a", "b", "c", "d"}));

    // A file that ends inside a tag is cut too.
    MergedUnit tag_cut;
    std::vector<uint8_t> short_tag = side_file_bytes(unit_entries());
    short_tag.insert(short_tag.end(), {4, 0});
    tag_cut.assemble(short_tag);
    EXPECT_EQ(tag_cut.numbers(), std::vector<int>{msg::kReadError});

    // A record of length 0 has no checksum: damage, never copied into the object.
    MergedUnit empty_record;
    std::vector<uint8_t> zero_length = side_file_bytes(unit_entries());
    zero_length.insert(zero_length.end(), {4, 0, 0, 0, REC_TYPE_DEF, 0, 0});
    empty_record.assemble(zero_length);
    EXPECT_EQ(empty_record.numbers(), std::vector<int>{msg::kReadError});
    for (const ObjectRecord& r : empty_record.records_of(REC_TYPE_DEF))
        EXPECT_GT(r.body().size(), 0u);
}

TEST_F(Merge, DamagedRecordsAreRefusedInsteadOfOverrunningTheirBounds)
{
    const struct {
        const char* what;
        std::vector<uint8_t> record;
    } kCases[] = {
        // The length asks for more than a record may hold: refused unread.
        {"length past the buffer", {REC_EXTERNAL_DEF, 0x28, 0x23, 9}},
        // The name length of the item runs past the end of its record.
        {"name past the record", RecordBuilder(REC_EXTERNAL_DEF).u8(9).u16(0).u8(1).u32(0).u16(0).u8(40).u8('x').finish()},
        // A fixed part too short for the fields the patching writes.
        {"fixed part too short", RecordBuilder(REC_EXTERNAL_DEF).u8(1).u8(0).u8(1).u8('x').finish()},
        // No fixed part length at all.
        {"no body", RecordBuilder(REC_EXTERNAL_DEF).finish()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        MergedUnit one;
        std::vector<Entry> entries = unit_entries();
        entries.insert(entries.begin() + 7, Entry{DEBUG_TAG_EXTERNALS, c.record});
        one.assemble(side_file_bytes(entries));
        EXPECT_EQ(one.numbers(), std::vector<int>{msg::kReadError});
        // The assembler's own externals are there; nothing of the damaged record is.
        auto externals = one.records_of(REC_EXTERNAL_DEF);
        ASSERT_GE(externals.size(), 1u);
        EXPECT_EQ(items_of(externals[0])[0].name, "?C_HELPER");
        for (const ObjectRecord& r : externals)
            EXPECT_TRUE(r.checksum_ok());
    }
}

TEST_F(Merge, WrongChecksumIsReportedAndTheRecordCopiedAllTheSame)
{
    std::vector<Entry> entries = unit_entries();
    entries[1].record.back() ^= 0x55;   // a type record: copied unchanged, still wrong
    entries[7].record.back() ^= 0x55;   // the publics: patched, so their checksum is made anew
    assemble(side_file_bytes(entries));
    // Both are found while the header is written, on one line, which reports once.
    EXPECT_EQ(numbers(), std::vector<int>{msg::kWrongChecksum});
    std::string dump = test.dump();
    EXPECT_NE(dump.find("20 TYPE_DEF length 13 checksum bad\n  09 06 FF FF"), std::string::npos) << dump;
    EXPECT_NE(dump.find("16 PUBLIC_DEF length 14 checksum OK\n  public \"_f\" segment 1 space CODE value 00000010"),
              std::string::npos) << dump;
}

TEST_F(Merge, UnknownNameIsReportedAndPatchedAsZero)
{
    std::vector<Entry> entries = unit_entries();
    entries[7].record = symbol_record(REC_PUBLIC_DEF, {{kPlaceholder, 0, 0x1234, 0, "_gone"}});
    assemble(side_file_bytes(entries));
    EXPECT_EQ(numbers(), std::vector<int>{msg::kInternal});
    SymbolItem gone = items_of(records_of(REC_PUBLIC_DEF)[1])[0];
    EXPECT_EQ(gone.index, 0);
    EXPECT_EQ(gone.value, 0u);
}

TEST_F(Merge, ABlockLineTakesOnlyItsOwnBlockWhicheverCameBefore)
{
    // Only block 12's line; blocks 10 and 11 are never asked for.
    std::string source = kSource;
    for (const char* line : {"@DEBUG_BLOCK 10\n", "@DEBUG_BLOCK 11\n"})
        source.erase(source.find(line), std::string(line).size());
    ASSERT_EQ(assemble(side_file_bytes(unit_entries()), true, source.c_str()), 0);
    EXPECT_EQ(local_names(records_of(REC_DEBUG_ITEMS)), (std::vector<std::string>{"c", "d"}));

    // A block asked for again, or out of order, is found from the start of the file.
    MergedUnit again;
    std::string twice = std::string(kSource);
    twice.insert(twice.find("\tENDS"), "@DEBUG_BLOCK 11\n");
    ASSERT_EQ(again.assemble(side_file_bytes(unit_entries()), true, twice.c_str()), 0);
    EXPECT_EQ(local_names(again.records_of(REC_DEBUG_ITEMS)),
              (std::vector<std::string>{"a", "b", "c", "d", "b"}));

    // A number below the first block names no block: the module's records stay in the header.
    MergedUnit module_tag;
    std::string publics = std::string(kSource);
    publics.insert(publics.find("\tENDS"), "@DEBUG_BLOCK 3\n@DEBUG_BLOCK 5\n");
    ASSERT_EQ(module_tag.assemble(side_file_bytes(unit_entries()), true, publics.c_str()), 0);
    EXPECT_EQ(module_tag.records_of(REC_PUBLIC_DEF).size(), 2u);
    EXPECT_EQ(module_tag.records_of(REC_TYPE_DEF).size(), 2u);
}

}  // namespace
