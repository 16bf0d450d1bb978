/*
 * Builds declaration records by hand and links them into the lists of a compile run, from which
 * the module's assembly text is then written. The fixture owns the records in deques, whose
 * elements stay put as more are appended, so the raw pointers between records hold as long as the
 * fixture lives. Tests add their objects and initial values first and ask for the text last.
 */
#include "module_fixture.h"

#include <cstring>

#include "parse/unit_output.h"

namespace {

CompileFileSetStruct module_record(int code_model, int data_model)
{
    CompileFileSetStruct r{};
    r.asmFile = "uart.a51";
    r.genCodeModel = code_model;
    r.genDataModel = data_model;
    r.dataModel = data_model;
    r.codeModel = code_model;
    return r;
}

}  // namespace

// The class declares record ahead of run, so record is already filled when run is constructed from
// it.
ModuleFixture::ModuleFixture(int code_model, int data_model)
    : record(module_record(code_model, data_model)), run(record)
{
    run.name_prefix = "_";
    run.module_name = "uart";
    run.source_name = "uart.c";
    run.current_file_name = "uart.c";
}

char* ModuleFixture::keep(const char* text)
{
    // A short string may keep its characters inside the string object itself, so the returned
    // pointer relies on the deque not moving its elements.
    texts_.emplace_back(text);
    return texts_.back().data();
}

SymbolRec& ModuleFixture::global(const char* name, long size, int space, int initialized)
{
    SymbolRec& s = symbols_.emplace_back();
    s.name = keep(name);
    s.size = size;
    s.memSpace = space;
    s.initialized = static_cast<unsigned char>(initialized);
    s.typeClass = type_class::kBasic;
    // Linking at the head leaves the newest object first: adding a, then w gives w, a.
    s.next = run.declare.global_symbols;
    run.declare.global_symbols = &s;
    return s;
}

SymbolRec& ModuleFixture::file_static(const char* name, long size, int space, int initialized)
{
    SymbolRec& s = global(name, size, space, initialized);
    // Takes the object off the global list again, which must happen before its next pointer is
    // reused for the static list.
    run.declare.global_symbols = s.next;
    s.storageClass = storage::kStatic;
    s.next = run.declare.static_symbols;
    run.declare.static_symbols = &s;
    return s;
}

FunctionRec& ModuleFixture::declare_function(const char* name, int storage_class, int ref_count)
{
    FunctionRec& f = functions_.emplace_back();
    f.name = keep(name);
    f.storageClass = storage_class;
    f.refCount = ref_count;
    f.next = run.declare.function_list;
    run.declare.function_list = &f;
    return f;
}

SymbolRec& ModuleFixture::static_local(const char* owner, const char* name, long size, int space,
                                       int initialized, int number)
{
    // A second local of the same owner finds the function made for the first and joins its scope.
    FunctionRec* f = run.declare.function_list;
    while (f && std::strcmp(f->name, owner) != 0)
        f = f->next;
    if (!f) {
        f = &declare_function(owner, storage::kNone, 0);
        f->locals = &scopes_.emplace_back();
    }
    SymbolRec& s = symbols_.emplace_back();
    s.name = keep(name);
    s.size = size;
    s.memSpace = space;
    s.initialized = static_cast<unsigned char>(initialized);
    s.typeClass = type_class::kBasic;
    s.storageClass = storage::kStatic;
    s.staticNumber = number;
    s.next = f->locals->closedStatics;
    f->locals->closedStatics = &s;
    return s;
}

void ModuleFixture::bit_symbol(SymbolRec& sym)
{
    BasicTypeRec& basic = basics_.emplace_back(BasicTypeRec{base_code::kBit, 0, 0});
    BaseTypeRec& base = bases_.emplace_back();
    base.kind = base_kind::kBasic;
    base.detail = &basic;
    sym.baseType = &base;
}

// The returned reference points into the caller's vector, so it holds only until another block is
// added to that list.
InitBlock& ModuleFixture::init_block(std::vector<InitBlock>& list, std::string target, int space,
                                     long capacity, std::vector<InitValue> values)
{
    InitBlock& b = list.emplace_back();
    b.target = std::move(target);
    b.space = space;
    b.capacity = capacity;
    long filled = 0;
    for (const InitValue& v : values)
        filled += v.size;
    // Capacity 5 with values of 2 and 1 bytes leaves 2 zeros; a bit block with capacity 0 and one
    // value gets 0, not -1.
    b.trailing_zeros = capacity > filled ? capacity - filled : 0;
    b.values = std::move(values);
    return b;
}

AbsAddress* ModuleFixture::address(long value)
{
    return &addresses_.emplace_back(AbsAddress{nullptr, value, -1});
}

std::string ModuleFixture::write()
{
    write_module(run);
    return run.output.assembly;
}
