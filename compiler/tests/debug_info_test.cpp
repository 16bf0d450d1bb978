// The debug side file: a reference unit byte for byte, then the rules one at a time (type
// numbers, the name prefix, bit fields, records that would outgrow their room, buffers that
// split, the block numbering, the parameters' offsets and what is written without debug
// information or through the assembler as a plain source).
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "debug_info/debug_info.h"
#include "debug_info/side_file_buffers.h"
#include "debug_info/type_records.h"
#include "debug_info/type_numbers.h"
#include "host_capture.h"
#include "model/enum_types.h"
#include "module_fixture.h"
#include "object_format/debug_side_entries.h"
#include "object_record.h"
#include "scratch_dir.h"

namespace {

// The bit of objectFlags that asks for debug information. The fixture sets it, and the test of
// refused block records puts 0 in its place to see them left out.
constexpr uint32_t kDebugInformation = 1u << 1;

// A unit whose records the test builds as the parse and the module output leave them: lists
// oldest first, defined functions and file-level objects public.
class DebugUnit {
public:
    // The models settle the sizes the records carry: pointers follow the data model, and the
    // return address in front of the parameters follows both. With 2 and 2 each takes two bytes.
    DebugUnit(int code_model = 2, int data_model = 2) : module(code_model, data_model)
    {
        run().report = kernel::Reporter({capture_msg_out, capture_update}, "C");
        CompileFiles::open_output(run().files.debug_side, (side_dir.path() / "unit.dbg").c_str());
        run().params.objectFlags = kDebugInformation;
        // The marks that tie code to block records go to the text being assembled, so the code
        // text must be current for the tests to find them in output.code.
        run().output.current = AssemblyText::Target::kCode;
    }

    CompileRun& run() { return module.run; }
    BaseTypeRec* basic(int base, int modifier = size_modifier::kPlain, int sign = signedness::kSigned)
    {
        return run().declare.shared.find(0, base, modifier, sign);
    }
    BaseTypeRec* integer() { return basic(base_code::kInt); }
    BaseTypeRec* character() { return basic(base_code::kChar); }

    // A file-level object appended behind the others.
    SymbolRec& global(const char* name, BaseTypeRec* base, long size, int storage_class, SymbolRec*& head)
    {
        // A deque keeps its elements in place when more are appended. The lists link these records
        // by pointer, so a vector, which moves its elements as it grows, would leave the links
        // dangling.
        SymbolRec& s = symbols_.emplace_back();
        s.name = keep(name);
        s.baseType = base;
        s.size = size;
        s.storageClass = storage_class;
        s.memSpace = space::kData;
        s.typeClass = type_class::kBasic;
        // Walks the links rather than the records, so an empty list needs no case of its own:
        // `tail` then still points at `head`, and the new record becomes the first.
        SymbolRec** tail = &head;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &s;
        return s;
    }
    SymbolRec& public_object(const char* name, BaseTypeRec* base, long size)
    {
        return global(name, base, size, storage::kPublic, run().declare.global_symbols);
    }
    SymbolRec& file_static(const char* name, BaseTypeRec* base, long size)
    {
        return global(name, base, size, storage::kStatic, run().declare.static_symbols);
    }
    SymbolRec& external(const char* name, BaseTypeRec* base, long size)
    {
        SymbolRec& s = global(name, base, size, storage::kExtern, run().declare.global_symbols);
        s.useCount = 1;
        return s;
    }
    SymbolRec& local(const char* name, BaseTypeRec* base, long size, int storage_class, int level)
    {
        // Unlike global(), this links the record nowhere. The caller chains locals through `next`
        // and hangs the first on the function's scope, or passes parameters to defining(). The
        // tests use level 1 for parameters and 2 for the function's outermost block.
        SymbolRec& s = symbols_.emplace_back();
        s.name = keep(name);
        s.baseType = base;
        s.size = size;
        s.storageClass = storage_class;
        s.level = level;
        s.memSpace = space::kData;
        s.typeClass = type_class::kBasic;
        return s;
    }
    FunctionRec& function(const char* name, int storage_class)
    {
        FunctionRec& f = functions_.emplace_back();
        f.name = keep(name);
        f.storageClass = storage_class;
        f.returnBase = integer();
        FunctionRec** tail = &run().declare.function_list;
        while (*tail)
            tail = &(*tail)->next;
        *tail = &f;
        return f;
    }
    // The function being defined, at the head of the list, with its parameters (given in
    // declaration order) and their table.
    FunctionRec& defining(const char* name, std::vector<SymbolRec*> params)
    {
        FunctionRec& f = function(name, storage::kNone);
        // Makes the new function the whole list and drops from it whatever was added earlier, so
        // this has to come before function() adds others. In the reference unit g is appended
        // behind f in this way.
        run().declare.function_list = &f;
        f.next = nullptr;
        ParamList& list = params_.emplace_back();
        list.count = static_cast<int>(params.size());
        // One slot more than there are parameters, so the pointer is valid even for a function
        // without any. The zeros give way to type numbers later: the reference unit finds 3 there
        // for an int.
        list.argTable = tables_.emplace_back(params.size() + 1, 0).data();
        // Each parameter goes in front of the previous ones, so the list runs last to first: given
        // a and b, `first` is b and b.next is a. The record's own `next` is overwritten, so it
        // must not be on another list.
        for (SymbolRec* p : params) {
            p->next = list.first;
            list.first = p;
        }
        f.params = &list;
        f.locals = &scopes_.emplace_back();
        return f;
    }
    TagInfo& tag(const char* name, int kind, long size)
    {
        TagInfo& info = tags_.emplace_back();
        info.name = name ? keep(name) : nullptr;
        // Numbers of declared types count down from the unit's counter, while the basic types have
        // fixed positive ones. The reference unit's struct gets -1, and the pointer and function
        // types follow with -2 and -3.
        info.id = --run().declare.type_id_counter;
        info.size = size;
        BaseTypeRec& base = bases_.emplace_back();
        base.kind = base_kind::kComplex;
        // Every kind but a union gets the structure code, so the helper suits only these two
        // kinds.
        base.code = kind == tag_kind::kUnion ? complex_code::kUnion : complex_code::kStruct;
        base.detail = &info;
        TypeNameEntry& entry = entries_.emplace_back();
        entry.kind = kind;
        entry.name = info.name;
        entry.id = info.id;
        entry.baseType = &base;
        entry.next = run().declare.type_names;
        run().declare.type_names = &entry;
        return info;
    }
    // A member put behind the others, as the list runs newest first.
    MemberRec& member(TagInfo& info, const char* name, BaseTypeRec* base, long size, long end_offset)
    {
        MemberRec& m = members_.emplace_back();
        m.name = keep(name);
        m.baseType = base;
        m.size = size;
        // A member is placed by where it ends, and its start is the end less the size: b of the
        // reference struct ends at 3 with size 1, so it starts at 2.
        m.endOffset = end_offset;
        m.next = info.members;
        info.members = &m;
        return m;
    }
    DerivNode& pointer_node(int node_space)
    {
        DerivNode& node = nodes_.emplace_back();
        node.kind = deriv_kind::kPointer;
        node.memSpace = node_space;
        return node;
    }

    std::vector<DebugSideEntry> entries()
    {
        // What was written so far, read from the side file's temporary.
        std::fflush(run().files.debug_side->file());
        // A second handle reads from the start, so a test may call this repeatedly and gets all
        // entries again. It sees only what has left the writer's buffer, hence the flush before
        // it.
        std::FILE* file = std::fopen(run().files.debug_side->temporary().c_str(), "rb");
        std::vector<DebugSideEntry> all;
        DebugSideEntry entry;
        // Reading stops at the first result other than Ok, without a message, and a file that
        // cannot be opened gives an empty list. A test that expects entries must therefore compare
        // their number or content.
        while (file && read_side_entry(file, 1 << 16, entry) == SideEntryStatus::Ok)
            all.push_back(entry);
        if (file)
            std::fclose(file);
        return all;
    }
    std::vector<uint8_t> bytes()
    {
        std::vector<uint8_t> all;
        for (const DebugSideEntry& e : entries()) {
            // Rebuilds the four-byte tag, low byte first, with the upper two bytes as 0. A tag
            // above 65535 would lose its upper part, so the test of the number limit compares
            // tags() instead.
            const uint8_t tag[] = {static_cast<uint8_t>(e.debug_tag), static_cast<uint8_t>(e.debug_tag >> 8), 0, 0};
            all.insert(all.end(), std::begin(tag), std::end(tag));
            all.insert(all.end(), e.record.begin(), e.record.end());
        }
        return all;
    }
    std::vector<uint32_t> tags()
    {
        std::vector<uint32_t> all;
        for (const DebugSideEntry& e : entries())
            all.push_back(e.debug_tag);
        return all;
    }
    std::vector<int> reported() const { return host.numbers(); }

    ScratchDir side_dir;  // before the module, whose side file it holds
    // Members are destroyed in reverse order, so the capture outlives the module and is there for
    // as long as the module may report.
    HostCapture host;
    ModuleFixture module;

private:
    // Copies the text, so callers may pass a temporary's c_str(). A short string may keep its
    // characters inside the string object itself, so here too the elements must not move.
    char* keep(const char* text)
    {
        texts_.emplace_back(text);
        return texts_.back().data();
    }
    std::deque<std::string> texts_;
    std::deque<SymbolRec> symbols_;
    std::deque<FunctionRec> functions_;
    std::deque<ParamList> params_;
    std::deque<std::vector<long>> tables_;
    std::deque<LocalScope> scopes_;
    std::deque<TagInfo> tags_;
    std::deque<MemberRec> members_;
    std::deque<BaseTypeRec> bases_;
    std::deque<TypeNameEntry> entries_;
    std::deque<DerivNode> nodes_;
};

// struct s { int a; char b; };  char c;  int *p;  static int n;  extern int e;
// int f(int a) { int i; static char k; ... e ... g(); }
// in the small models with underscores.
TEST(DebugSideFile, ReferenceUnitByteForByte)
{
    DebugUnit unit;
    TagInfo& s = unit.tag("s", tag_kind::kStruct, 4);
    unit.member(s, "a", unit.integer(), 2, 2);
    unit.member(s, "b", unit.character(), 1, 3);
    unit.public_object("c", unit.character(), 1);
    SymbolRec& p = unit.public_object("p", unit.integer(), 2);
    // No space is named for the target here, and the expected pointer type still points into DATA.
    p.memSpace = space::kNone;
    p.typeClass = type_class::kPointer;
    p.derivation = &unit.pointer_node(space::kData);
    unit.file_static("n", unit.integer(), 2);
    unit.external("e", unit.integer(), 2);

    SymbolRec& a = unit.local("a", unit.integer(), 2, storage::kAuto, 1);
    // With size 2 the parameter starts at 0 behind the return address. The 0 passed to
    // dbg_write_function below adds nothing, so the recorded offset is 0 + 2 = 2.
    a.endOffset = 2;
    FunctionRec& f = unit.defining("f", {&a});
    SymbolRec& i = unit.local("i", unit.integer(), 2, storage::kAuto, 2);
    i.endOffset = 2;
    SymbolRec& k = unit.local("k", unit.character(), 1, storage::kStatic, 2);
    i.next = &k;
    f.locals->variables = &i;
    // The block is written before the function's parameters, so it takes tag 10 and they take 11.
    // Swapping the calls would swap the numbers in the records and in the text.
    dbg_write_block(unit.run(), 2);
    dbg_write_function(unit.run(), 0);

    // defining() leaves the storage class at kNone. The module's records are to list f among the
    // publics, so the class has to be set before they are written.
    f.storageClass = storage::kPublic;
    unit.function("g", storage::kExtern).refCount = 1;
    dbg_write_module(unit.run());

    const std::vector<uint8_t> expected = {
        // tag 10: the block's locals, i in the frame and k at offset 0 of the uninitialized
        // DATA statics (segment code 8)
        0x0A, 0x00, 0x00, 0x00, 0x12, 0x19, 0x00, 0x00, 0x09, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x01, 0x69, 0x08, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x6B, 0xD8,
        // tag 11: the parameter a, behind a two-byte return address
        0x0B, 0x00, 0x00, 0x00, 0x12, 0x0E, 0x00, 0x00, 0x09, 0x00, 0x00, 0x11, 0x02, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x01, 0x61, 0x5F,
        // tag 5: struct s (-1), size 4, members newest first: b (char at 2), a (int at 0)
        0x05, 0x00, 0x00, 0x00, 0x20, 0x19, 0x00, 0x17, 0x06, 0xFF, 0xFF, 0x04, 0x00, 0x02, 0x02, 0x01,
        0x73, 0x04, 0x01, 0x00, 0x02, 0x00, 0x01, 0x62, 0x04, 0x03, 0x00, 0x00, 0x00, 0x01, 0x61, 0x5D,
        // tag 3: the public objects _c (char) and _p (pointer type -2), both in DATA
        0x03, 0x00, 0x00, 0x00, 0x16, 0x1A, 0x00, 0x09, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01,
        0x00, 0x02, 0x5F, 0x63, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0x02, 0x5F, 0x70,
        0x32,
        // tag 2: the same as module items, publics subtype
        0x02, 0x00, 0x00, 0x00, 0x12, 0x1B, 0x00, 0x01, 0x09, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x01, 0x00, 0x02, 0x5F, 0x63, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0x02, 0x5F,
        0x70, 0x34,
        // tag 2: the static _n, locals subtype
        0x02, 0x00, 0x00, 0x00, 0x12, 0x0F, 0x00, 0x00, 0x09, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x03, 0x00, 0x02, 0x5F, 0x6E, 0x03,
        // tag 4: the used external _e
        0x04, 0x00, 0x00, 0x00, 0x18, 0x0E, 0x00, 0x09, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x03,
        0x00, 0x02, 0x5F, 0x65, 0x07,
        // tag 5: pointer -2 to int in DATA, two bytes
        0x05, 0x00, 0x00, 0x00, 0x20, 0x10, 0x00, 0x0E, 0x06, 0xFE, 0xFF, 0x02, 0x00, 0x01, 0x01, 0x00,
        0x05, 0x01, 0x02, 0x00, 0x03, 0x00, 0xB0,
        // tag 5: function f (-3) returning int, with the parameter a of type int
        0x05, 0x00, 0x00, 0x00, 0x20, 0x15, 0x00, 0x13, 0x06, 0xFD, 0xFF, 0x00, 0x00, 0x05, 0x02, 0x01,
        0x66, 0x02, 0x03, 0x00, 0x01, 0x66, 0x02, 0x03, 0x00, 0x01, 0x61, 0x75,
        // tag 3 and tag 2: the public function _f
        0x03, 0x00, 0x00, 0x00, 0x16, 0x0E, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFD,
        0xFF, 0x02, 0x5F, 0x66, 0x10,
        0x02, 0x00, 0x00, 0x00, 0x12, 0x0F, 0x00, 0x01, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0xFD, 0xFF, 0x02, 0x5F, 0x66, 0x12,
        // tag 4: the called external function _g
        0x04, 0x00, 0x00, 0x00, 0x18, 0x0E, 0x00, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x02, 0x5F, 0x67, 0x09,
    };
    EXPECT_EQ(unit.bytes(), expected);
    // Each block record leaves a mark in the code text with the same number as its tag, which ties
    // the record to its place in the code.
    EXPECT_EQ(unit.run().output.code, "@DEBUG_BLOCK 10\n@DEBUG_BLOCK 11\n");
    EXPECT_EQ(f.params->argTable[0], 3);
    EXPECT_TRUE(unit.reported().empty());
}

TEST(DebugSideFile, BasicTypesHaveFixedNumbers)
{
    using namespace base_code;
    using size_modifier::kShort, size_modifier::kPlain, size_modifier::kLong;
    // base_code and size_modifier each have a kNone, and the table uses both. The using directive
    // makes the plain name mean the base code, so the modifier needs a name of its own.
    constexpr int kNoModifier = size_modifier::kNone;
    // Several spellings share a number: unsigned char and byte are 2, while unsigned int, word and
    // the unsigned two-byte int are 4. A type with no base at all counts as int, 3.
    const struct { int base, modifier, sign, number; } kCases[] = {
        {kChar, kPlain, signedness::kSigned, 1},  {kChar, kPlain, signedness::kUnsigned, 2},
        {kByte, kNoModifier, 0, 2},                     {kInt, kShort, signedness::kSigned, 3},
        {kInt, kPlain, signedness::kUnsigned, 4}, {kWord, kNoModifier, 0, 4},
        {kTwoByteInt, kPlain, signedness::kUnsigned, 4},
        {kInt, kLong, signedness::kSigned, 5},    {kInt, kLong, signedness::kUnsigned, 6},
        {kFloat, kPlain, 0, 7},                   {kVoid, kPlain, 0, 8},
        {kBit, kNoModifier, 0, 10},                     {kDouble, kLong, 0, 11},
        {kNone, kNoModifier, 0, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.modifier << " " << c.sign);
        BasicTypeRec basic{c.base, c.modifier, c.sign};
        EXPECT_EQ(dbg_basic_type_index(&basic), c.number);
    }
}

// Names follow the underscore option, as the assembly text names them; without it the
// assembler would find none of them.
TEST(DebugSideFile, NamesCarryTheUnitsPrefixOnlyWhenUnderscoresAreOn)
{
    for (const char* prefix : {"_", ""}) {
        SCOPED_TRACE(prefix);
        DebugUnit unit;
        unit.run().name_prefix = prefix;
        unit.public_object("c", unit.character(), 1);
        unit.external("e", unit.integer(), 2);
        unit.function("g", storage::kExtern).refCount = 1;
        dbg_write_module(unit.run());
        std::vector<std::string> names;
        for (const DebugSideEntry& e : unit.entries()) {
            // Steps over the three bytes of record head, the subtype byte that only the module
            // items have here, one more byte, and the 9 fixed bytes of the first item: segment 2,
            // one byte, offset 4, type 2. The name follows.
            ByteCursor c(std::span<const uint8_t>(e.record).subspan(3));
            if (e.record[0] == REC_DEBUG_ITEMS)
                c.skip(1);
            c.skip(1 + 9);
            names.push_back(c.name());
        }
        std::string p = prefix;
        // The public object appears twice, once in the publics record and once as a module item,
        // and each external once. No declared type is used, so no type record comes in between,
        // which the steps above could not read.
        EXPECT_EQ(names, (std::vector<std::string>{p + "c", p + "c", p + "e", p + "g"}));
    }
}

TEST(DebugSideFile, BlockRecordsNeedDebugInformationNoErrorAndTheAssemblersCMode)
{
    // Each row breaks one of the three conditions and keeps the other two, so a check that goes
    // missing shows in its own row.
    const struct { const char* what; uint32_t object_flags; uint32_t model_flags; bool error; } kCases[] = {
        {"no debug information", 0, 0, false},
        {"an error counted", kDebugInformation, 0, true},
        {"through the assembler as a plain source", kDebugInformation, model_flags::kViaAssembler, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        DebugUnit unit;
        unit.run().params.objectFlags = c.object_flags;
        unit.run().params.modelFlags = c.model_flags;
        if (c.error)
            unit.run().report.count_error();
        SymbolRec& a = unit.local("a", unit.integer(), 2, storage::kAuto, 1);
        FunctionRec& f = unit.defining("f", {&a});
        f.locals->variables = &unit.local("i", unit.integer(), 2, storage::kAuto, 2);
        dbg_write_block(unit.run(), 2);
        dbg_write_function(unit.run(), 0);
        EXPECT_TRUE(unit.entries().empty());
        EXPECT_EQ(unit.run().output.code, "");
        // The module's records are written whenever the side file is open.
        f.storageClass = storage::kPublic;
        // f has a parameter list with a table, so its function type is recorded in all three rows,
        // ahead of the publics that refer to it by number.
        dbg_write_module(unit.run());
        EXPECT_EQ(unit.tags(), (std::vector<uint32_t>{DEBUG_TAG_TYPES, DEBUG_TAG_PUBLICS, DEBUG_TAG_MODULE_ITEMS}));
    }
}

TEST(DebugSideFile, BlockWithoutItemsWritesNothingAndKeepsItsNumber)
{
    DebugUnit unit;
    FunctionRec& f = unit.defining("f", {});
    // The only variable belongs to level 2, so the call for level 3 finds nothing to write
    // although the function has locals.
    f.locals->variables = &unit.local("outer", unit.integer(), 2, storage::kAuto, 2);
    dbg_write_block(unit.run(), 3);   // a block of level 3 declares nothing
    dbg_write_block(unit.run(), 2);
    // 10 is the first block number. The empty block was closed first, so had it used up a number,
    // this would be 11.
    EXPECT_EQ(unit.tags(), std::vector<uint32_t>{10});
    EXPECT_EQ(unit.run().output.code, "@DEBUG_BLOCK 10\n");
}

TEST(DebugSideFile, BlockNumbersPastTheLimitWarnAndGoOn)
{
    DebugUnit unit;
    FunctionRec& f = unit.defining("f", {});
    f.locals->variables = &unit.local("i", unit.integer(), 2, storage::kAuto, 2);
    // The counter holds the number the next block takes: the first call uses 65535, the largest
    // that fits in 16 bits, and the second 65536.
    unit.run().debug_info.block_number = 65535;
    dbg_write_block(unit.run(), 2);
    dbg_write_block(unit.run(), 2);
    EXPECT_EQ(unit.tags(), (std::vector<uint32_t>{65535, 65536}));
    EXPECT_EQ(unit.run().output.code, "@DEBUG_BLOCK 65535\n@DEBUG_BLOCK 65536\n");
    EXPECT_EQ(unit.reported(), std::vector<int>{msg::kDebugInformationOverflow});
}

// The value of a block item: its offset, read back from the block record.
std::vector<std::pair<int, long>> block_items(DebugUnit& unit)
{
    std::vector<std::pair<int, long>> items;
    for (const DebugSideEntry& e : unit.entries()) {
        // Block numbers start at DEBUG_TAG_FIRST_BLOCK; lower tags mark the module's own kinds of
        // record, which are passed over.
        if (e.debug_tag < DEBUG_TAG_FIRST_BLOCK)
            continue;
        // Five bytes of head come before the items and one checksum byte after them, hence the
        // start at 5 and the length of size - 6.
        ByteCursor c(std::span<const uint8_t>(e.record).subspan(5, e.record.size() - 6));
        while (!c.at_end()) {
            // Every field has to be read or skipped, the unused type and name too, or the next
            // item would be read from the wrong place.
            int segment = c.u16();
            c.skip(1);
            long value = static_cast<long>(c.u32());
            c.skip(2);
            c.name();
            items.emplace_back(segment, value);
        }
    }
    return items;
}

TEST(DebugSideFile, ParametersAreCountedFromTheFrameBaseBehindTheReturnAddress)
{
    // The 6 is the 4 passed to dbg_write_function plus the parameter's start, 4 - 2 = 2. The
    // second term is the return address: four bytes with data model 3 under code model 2, and also
    // with code model 4 under data model 2.
    const struct { int code_model, data_model; long value; } kCases[] = {
        {2, 1, 6 + 2}, {2, 2, 6 + 2}, {2, 3, 6 + 4}, {4, 2, 6 + 4}, {5, 5, 6 + 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.code_model << " " << c.data_model);
        DebugUnit unit(c.code_model, c.data_model);
        SymbolRec& a = unit.local("a", unit.integer(), 2, storage::kAuto, 1);
        a.endOffset = 4;   // the second parameter's two bytes
        unit.defining("f", {&a});
        dbg_write_function(unit.run(), 4);
        EXPECT_EQ(block_items(unit), (std::vector<std::pair<int, long>>{{0, c.value}}));
    }
}

// Each segment has its own running offset. In segment 8, c1 takes byte 0, and w is moved from 1 to
// 2 and ends at 4, while init starts segment 9 at 0. Offsets in segment 6 count bits, so the
// one-byte b1 takes 0 to 7 and b2 starts at 8.
TEST(DebugSideFile, StaticLocalsTakeRunningOffsetsByTheirBlockSegment)
{
    DebugUnit unit;
    FunctionRec& f = unit.defining("f", {});
    SymbolRec& c1 = unit.local("c1", unit.character(), 1, storage::kStatic, 2);
    SymbolRec& w = unit.local("w", unit.integer(), 2, storage::kStatic, 2);       // made even
    SymbolRec& init = unit.local("init", unit.integer(), 2, storage::kStatic, 2);
    init.initialized = 1;                                                           // code 9
    SymbolRec& flag = unit.local("flag", unit.basic(base_code::kBit), -1, storage::kStatic, 2);
    flag.memSpace = space::kBit;                                                    // code 5
    SymbolRec& b1 = unit.local("b1", unit.character(), 1, storage::kStatic, 2);
    b1.memSpace = space::kDataBit;                                                  // code 6
    SymbolRec& b2 = unit.local("b2", unit.character(), 1, storage::kStatic, 2);
    b2.memSpace = space::kDataBit;
    SymbolRec& ext = unit.local("ext", unit.integer(), 2, storage::kExtern, 2);     // not here
    c1.next = &w;
    w.next = &init;
    init.next = &flag;
    flag.next = &b1;
    b1.next = &b2;
    b2.next = &ext;
    f.locals->variables = &c1;
    dbg_write_block(unit.run(), 2);
    // The next block goes on from the offsets this one left.
    f.locals->variables = nullptr;
    // A static can also reach the block through closedStatics; with `variables` empty, it alone
    // gives the second block its item.
    f.locals->closedStatics = &unit.local("later", unit.character(), 1, storage::kStatic, 2);
    dbg_write_block(unit.run(), 2);
    // The last pair comes from the second block: segment 8 was left at 4 behind w, and a count
    // begun afresh for each block would give 0.
    EXPECT_EQ(block_items(unit), (std::vector<std::pair<int, long>>{
                                     {8, 0}, {8, 2}, {9, 0}, {5, 0}, {6, 0}, {6, 8}, {8, 4}}));
}

// The type records of one declaration, in file order, as (index, kind, size) triples.
std::vector<std::tuple<int, int, int>> type_items(DebugUnit& unit)
{
    std::vector<std::tuple<int, int, int>> items;
    for (const DebugSideEntry& e : unit.entries()) {
        if (e.debug_tag != DEBUG_TAG_TYPES)
            continue;
        // Type records have no subtype byte: the items start right behind the three bytes of head
        // and end before the checksum.
        ByteCursor c(std::span<const uint8_t>(e.record).subspan(3, e.record.size() - 4));
        while (!c.at_end()) {
            // The length byte does not count itself. Taking the item as a whole keeps the outer
            // cursor in step, whatever the item holds behind the fields read here.
            std::size_t length = c.u8();
            ByteCursor item(c.take(length));
            item.skip(1);
            // Declared types have negative numbers in two bytes, so -2 is read as 65534 and the
            // cast restores its sign.
            int16_t index = static_cast<int16_t>(item.u16());
            // The size stands before the kind in the item, so it must be read first, although the
            // triple has them the other way round.
            int size = item.u16();
            items.emplace_back(index, item.u8(), size);
        }
    }
    return items;
}

// The bit fields have types of their own, in a record that goes out before the struct's. The tag
// has already taken -1, and the members are walked newest first, so the filler gets -2 and low -3.
TEST(DebugSideFile, BitFieldsShareOneRecordBeforeTheirStruct)
{
    DebugUnit unit;
    TagInfo& s = unit.tag("flags", tag_kind::kStruct, 4);
    BaseTypeRec* two_byte = unit.basic(base_code::kTwoByteInt);
    MemberRec& low = unit.member(s, "low", two_byte, 2, 2);
    low.isBitField = 1;
    low.bitWidth = 3;
    // A name that starts with a digit cannot be written in C, so it can mark a field the source
    // left unnamed; the expected item has an empty name.
    MemberRec& filler = unit.member(s, "0pad", two_byte, 2, 2);
    filler.isBitField = 1;
    // The filler takes bits 3 to 7, right behind the three bits of low. Both fields end at byte 2
    // and so share one two-byte unit.
    filler.bitOffset = 3;
    filler.bitWidth = 5;
    unit.member(s, "n", unit.integer(), 2, 4);
    dbg_write_module(unit.run());
    dbg_flush_types(unit.run());
    std::vector<DebugSideEntry> entries = unit.entries();
    ASSERT_EQ(entries.size(), 2u);
    // Members newest first: n, the filler (-2), low (-3); the bit fields' record holds both.
    EXPECT_EQ(type_items(unit), (std::vector<std::tuple<int, int, int>>{
                                    {-2, type_def_kind::kBitField, 2}, {-3, type_def_kind::kBitField, 2},
                                    {-1, type_def_kind::kStruct, 4}}));
    const std::vector<uint8_t> bit_fields = {
        0x20, 0x20, 0x00,
        0x0D, 0x06, 0xFE, 0xFF, 0x02, 0x00, 0x08, 0x01, 0x00, 0x04, 0x03, 0x00, 0x03, 0x05,   // no name
        0x10, 0x06, 0xFD, 0xFF, 0x02, 0x00, 0x08, 0x01, 0x03, 'l', 'o', 'w', 0x04, 0x03, 0x00, 0x00, 0x03,
        0x1A,
    };
    EXPECT_EQ(entries[0].record, bit_fields);
}

// An enumeration's record has the size of its objects: an int once a constant leaves the
// signed char range or "enums as int" is set, else one byte.
TEST(DebugSideFile, EnumerationRecordsHaveTheSizeOfTheirObjects)
{
    // The first three values test the signed char range, -128 to 127. In the last row 1 would fit,
    // and the flag alone asks for an int.
    const struct { const char* what; int value; uint32_t flags; int size; } kCases[] = {
        {"char constants", 127, 0, 1},
        {"constant beyond char", 200, 0, 2},
        {"negative beyond char", -129, 0, 2},
        {"enums as int", 1, model_flags::kEnumsAsInt, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        DebugUnit unit;
        unit.run().params.modelFlags = c.flags;
        EnumConst constant{nullptr, 1, c.value, nullptr};
        // The number is drawn from the unit's counter as in tag(), and the call below must give
        // back that number rather than take a new one.
        EnumInfo info{nullptr, --unit.run().declare.type_id_counter, 0, &constant, 0};
        info.needsInt = constants_need_int(info.constants);
        EXPECT_EQ(dbg_enum_record(unit.run(), info), info.id);
        // Type records gather in a buffer, so without the flush the file would have nothing for
        // type_items() to read.
        dbg_flush_types(unit.run());
        EXPECT_EQ(type_items(unit), (std::vector<std::tuple<int, int, int>>{
                                        {info.id, type_def_kind::kEnum, c.size}}));
    }
}

TEST(DebugSideFile, AggregateTooBigForItsRecordWarnsAndHasNoRecord)
{
    // Names adding up to 3701 characters; and short names, so many that the item would pass
    // the record's room all the same.
    const struct { const char* what; int members; std::size_t name_length; } kCases[] = {
        {"long names", 1, 3701},
        {"many members", 700, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        DebugUnit unit;
        TagInfo& s = unit.tag("big", tag_kind::kStruct, 2);
        for (int i = 0; i < c.members; ++i)
            unit.member(s, std::string(c.name_length, 'm').c_str(), unit.character(), 1, i + 1);
        EXPECT_EQ(dbg_struct_record(unit.run(), s, false), debug_type::kOverflowedAggregate);
        EXPECT_EQ(unit.reported(), std::vector<int>{msg::kDebugInformationOverflow});
        // The flush gives the empty result its meaning: a partial item left behind in the buffer
        // would show up here.
        dbg_flush_types(unit.run());
        EXPECT_TRUE(type_items(unit).empty());
    }
}

TEST(DebugSideFile, FullBuffersSplitIntoRecordsThatFitTheMerge)
{
    DebugUnit unit;
    // The names run from object_1000 to object_1399 and so have equal lengths, 12 characters with
    // the underscore, which lets the items be counted from the record sizes below.
    for (int i = 0; i < 400; ++i)
        unit.public_object(("object_" + std::to_string(1000 + i)).c_str(), unit.integer(), 2);
    dbg_write_module(unit.run());
    std::size_t items = 0;
    int records = 0;
    for (const DebugSideEntry& e : unit.entries()) {
        EXPECT_LE(e.record.size(), kDebugRecordRoom);
        // The checksum over a whole record, its last byte included, comes to 0. Each record made
        // by a split needs a head and a checksum byte of its own.
        EXPECT_EQ(record_checksum(e.record), 0);
        if (e.debug_tag == DEBUG_TAG_PUBLICS) {
            ++records;
            // An item is 9 fixed bytes, a length byte and 12 of name, 22 in all. The 5 are four
            // bytes of head and the checksum, so a record of two items would have 49 bytes.
            items += (e.record.size() - 5) / (10 + 12);
        }
    }
    EXPECT_GT(records, 1);
    // The total shows that no object was lost or written twice where a buffer was split.
    EXPECT_EQ(items, 400u);
}

TEST(DebugSideFile, FunctionTypesByTheirParameterLists)
{
    DebugUnit unit;
    unit.function("old", storage::kPublic);                          // no parameter list
    FunctionRec& none = unit.function("none", storage::kPublic);     // "(void)"
    // A list that exists but holds nothing stands for "(void)", while the null `params` of the
    // function before it means that no list was given.
    ParamList empty{};
    none.params = &empty;
    SymbolRec& a = unit.local("a", unit.integer(), 2, storage::kAuto, 1);
    FunctionRec& untracked = unit.function("untracked", storage::kPublic);
    // The list has a parameter, but its table of type numbers is null, so the function gets type 0
    // and no record.
    ParamList list{2, 3, 1, nullptr, 2, &a};                        // debug was off at its definition
    untracked.params = &list;
    dbg_write_module(unit.run());
    EXPECT_EQ(type_items(unit), (std::vector<std::tuple<int, int, int>>{{-1, type_def_kind::kFunction, 0}}));
    std::vector<int> types;
    for (const DebugSideEntry& e : unit.entries()) {
        if (e.debug_tag != DEBUG_TAG_PUBLICS)
            continue;
        // Publics have no subtype byte, so their items start at 4, one byte earlier than in a
        // block record.
        ByteCursor c(std::span<const uint8_t>(e.record).subspan(4, e.record.size() - 5));
        while (!c.at_end()) {
            c.skip(7);
            types.push_back(static_cast<int16_t>(c.u16()));
            c.name();
        }
    }
    EXPECT_EQ(types, (std::vector<int>{-1, 0, 0}));
}

TEST(DebugSideFile, PointersAreFourBytesOnlyWhenFar)
{
    // With no distance word the data model decides: two bytes in 2, four in 4. A written far does
    // not widen the pointer in data model 2, but a written near shortens it in 4.
    const struct { int data_model; int distance; unsigned size; } kCases[] = {
        {2, distance::kNone, 2}, {4, distance::kNone, 4}, {2, distance::kFar, 2}, {4, distance::kNear, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.data_model << " " << c.distance);
        DebugUnit unit(2, c.data_model);
        DerivNode& node = unit.pointer_node(space::kData);
        // The node says DATA and the argument XDATA; keeping them different shows which of the two
        // reaches the record as the target's space.
        dbg_type_index(unit.run(), c.distance, space::kXdata, unit.character(), &node, false);
        dbg_flush_types(unit.run());
        std::vector<DebugSideEntry> entries = unit.entries();
        ASSERT_EQ(entries.size(), 1u);
        // Behind the item's head and empty name: 5, the target's space (XDATA), the size.
        const std::vector<uint8_t>& r = entries[0].record;
        // The item starts behind the three bytes of record head. Its length, one byte, the index
        // and size of two bytes each, the kind, one more byte and the empty name's length make 9,
        // so the pointer's own part begins at 12.
        EXPECT_EQ(r[3 + 9], 5);
        EXPECT_EQ(r[3 + 10], 2);
        EXPECT_EQ(r[3 + 11], c.size);
        EXPECT_TRUE(unit.reported().empty());   // the declaration gave its warnings already
    }
}

// Through the assembler as a plain source nothing merges the side file, so the text declares
// the module's publics itself.
TEST(DebugSideFile, PlainAssemblerSourceDeclaresThePublics)
{
    ModuleFixture unit;
    unit.run.params.modelFlags = model_flags::kViaAssembler;
    unit.global("x", 2, space::kData, 0);
    unit.declare_function("main", storage::kNone, 0);
    unit.declare_function("putchar", storage::kExtern, 1);
    unit.run.output.code = "\n?TEXT\tSEGMENT\n_main:\n\tRET\n\tENDS\n";
    std::string text = unit.write();
    // The object comes before the function, both with their underscore, and the declarations stand
    // directly in front of END.
    EXPECT_NE(text.find("PUBLIC\t_x\nPUBLIC\t_main\n\nEND"), std::string::npos) << text;
    // putchar is only called here; a PUBLIC line would claim a definition this module does not
    // have.
    EXPECT_EQ(text.find("PUBLIC\t_putchar"), std::string::npos);

    // With the default flags the same object gets no PUBLIC line, which shows that the lines above
    // depend on the assembler flag.
    ModuleFixture c_mode;
    c_mode.global("x", 2, space::kData, 0);
    EXPECT_EQ(c_mode.write().find("PUBLIC\t"), std::string::npos);
}

}  // namespace
