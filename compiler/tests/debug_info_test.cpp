// The debug side file: a reference unit byte for byte, then the rules one at a time (type
// numbers, the name prefix, bit fields, records that would outgrow their room, buffers that
// split, the block numbering, the parameters' offsets and what is written without debug
// information or through the assembler as a plain source).
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "debug_info/debug_info.h"
#include "debug_info/type_numbers.h"
#include "host_capture.h"
#include "module_fixture.h"
#include "object_format/debug_side_entries.h"
#include "object_record.h"

namespace {

constexpr uint32_t kDebugInformation = 1u << 1;

// A unit whose records the test builds as the parse and the module output leave them: lists
// oldest first, defined functions and file-level objects public.
class DebugUnit {
public:
    DebugUnit(int code_model = 2, int data_model = 2) : module(code_model, data_model)
    {
        run().report = kernel::Reporter({capture_msg_out, capture_update}, "C");
        run().files.debug_stream.reset(std::tmpfile());
        run().params.objectFlags = kDebugInformation;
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
        SymbolRec& s = symbols_.emplace_back();
        s.name = keep(name);
        s.baseType = base;
        s.size = size;
        s.storageClass = storage_class;
        s.memSpace = space::kData;
        s.typeClass = type_class::kBasic;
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
        run().declare.function_list = &f;
        f.next = nullptr;
        ParamList& list = params_.emplace_back();
        list.count = static_cast<int>(params.size());
        list.argTable = tables_.emplace_back(params.size() + 1, 0).data();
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
        info.id = --run().declare.type_id_counter;
        info.size = size;
        BaseTypeRec& base = bases_.emplace_back();
        base.kind = base_kind::kComplex;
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
        std::FILE* file = run().files.debug_stream.get();
        std::fflush(file);
        std::rewind(file);
        std::vector<DebugSideEntry> all;
        DebugSideEntry entry;
        while (read_side_entry(file, 1 << 16, entry) == SideEntryStatus::Ok)
            all.push_back(entry);
        return all;
    }
    std::vector<uint8_t> bytes()
    {
        std::vector<uint8_t> all;
        for (const DebugSideEntry& e : entries()) {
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

    HostCapture host;
    ModuleFixture module;

private:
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
    p.memSpace = space::kNone;
    p.typeClass = type_class::kPointer;
    p.derivation = &unit.pointer_node(space::kData);
    unit.file_static("n", unit.integer(), 2);
    unit.external("e", unit.integer(), 2);

    SymbolRec& a = unit.local("a", unit.integer(), 2, storage::kAuto, 1);
    a.endOffset = 2;
    FunctionRec& f = unit.defining("f", {&a});
    SymbolRec& i = unit.local("i", unit.integer(), 2, storage::kAuto, 2);
    i.endOffset = 2;
    SymbolRec& k = unit.local("k", unit.character(), 1, storage::kStatic, 2);
    i.next = &k;
    f.locals->variables = &i;
    dbg_write_block(unit.run(), 2);
    dbg_write_function(unit.run(), 0);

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
    EXPECT_EQ(unit.run().output.code, "@DEBUG_BLOCK 10\n@DEBUG_BLOCK 11\n");
    EXPECT_EQ(f.params->argTable[0], 3);
    EXPECT_TRUE(unit.reported().empty());
}

}  // namespace
