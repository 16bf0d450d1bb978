// Storage of the four data areas (direct DATA, DATA, XDATA, bit-addressable DATA), the bit
// variables and the objects at fixed addresses. Each area holds its initialized objects first,
// then its uninitialized ones; those of the default data area go to the BSS segment, which the
// start-up code clears instead of copying.
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "output/asm_print.h"
#include "output/module_output.h"
#include "output/section_segment.h"

namespace {

// Lays out a unit's variables in two stages over the same symbol lists. write_data_areas keeps a
// running byte count per area, which decides where pad bytes go, and then reserves the bits;
// write_fixed_addresses afterwards takes the objects tied to an address. The tests on `size`,
// `absolute` and `memSpace` divide the symbols between the stages, a negative size marking a bit,
// so a change to one test has to be matched in the others. Initial values come from
// write_init_records, which refers to the objects by label.
int area_segment_kind(int area)
{
    switch (area) {
    case space::kDataDirect: return segment_kind::kDirectData;
    case space::kData: return segment_kind::kData;
    case space::kXdata: return segment_kind::kXdata;
    default: return segment_kind::kBitAddressable;
    }
}

// The default is stored back into the symbol, so later readers of `memSpace` see the resolved
// space and not kNone.
int space_or_default(CompileRun& run, SymbolRec& sym)
{
    if (sym.memSpace == space::kNone)
        sym.memSpace = default_data_space(run);
    return sym.memSpace;
}

// One object line; a word-sized object after an odd byte count gets a pad byte first.
void write_object_line(CompileRun& run, SectionSegment& segment, const std::string& label, long size,
                       long& counter)
{
    segment.open();
    // With counter 3 and size 2, one pad byte moves the object to offset 4 and the counter ends at
    // 6. An odd-sized object is never padded and may start anywhere.
    if (counter % 2 == 1 && size % 2 == 0) {
        asm_storage(run, nullptr, "DB", 1, 'd', false);
        ++counter;
    }
    asm_storage(run, label.c_str(), "DB", size, 'd', false);
    counter += size;
}

// `initialized` -1 selects every initialized object, else that exact value.
bool matches(unsigned char initialized, int wanted)
{
    return wanted < 0 ? initialized != 0 : initialized == wanted;
}

// The label carries the owner's name and a number, which keeps equally named statics of different
// functions apart.
void write_static_locals(CompileRun& run, SectionSegment& segment, int area, int wanted, long& counter)
{
    for (FunctionRec* f = run.declare.function_list; f; f = f->next) {
        if (!f->name || !f->locals)
            continue;
        for (SymbolRec* sym = f->locals->closedStatics; sym; sym = sym->next)
            if (sym->storageClass == storage::kStatic && sym->size >= 1 && sym->name &&
                object_space(run, *sym) == area && matches(sym->initialized, wanted))
                write_object_line(run, segment, static_local_name(run, *sym, *f), sym->size, counter);
    }
}

// Bits (negative size) are left to write_bits and absolute objects to write_fixed_addresses.
// object_space comes last because it may store a default space in the symbol.
bool file_object_in(CompileRun& run, SymbolRec& sym, int area, int wanted)
{
    return sym.name && sym.size >= 1 && matches(sym.initialized, wanted) && !sym.absolute &&
           sym.storageClass != storage::kExtern && object_space(run, sym) == area;
}

void write_file_objects(CompileRun& run, SectionSegment& segment, int area, int wanted, long& counter)
{
    for (SymbolRec* sym = run.declare.static_symbols; sym; sym = sym->next)
        if (file_object_in(run, *sym, area, wanted))
            write_object_line(run, segment, run.name_prefix + sym->name, sym->size, counter);
    for (SymbolRec* sym = run.declare.global_symbols; sym; sym = sym->next)
        if (file_object_in(run, *sym, area, wanted)) {
            // The debug output written at the end of the module relies on this storage class.
            if (wanted == 0)
                sym->storageClass = storage::kPublic;
            write_object_line(run, segment, run.name_prefix + sym->name, sym->size, counter);
        }
}

// Strings with a count of zero or less get no storage; a negative count means the text was copied
// into an array. Four characters and the closing zero make 5 bytes, rounded up to 6, the same
// count write_string_record puts in its copy record.
void write_strings(CompileRun& run, SectionSegment& segment, int area, long& counter)
{
    for (const StringConstant& s : run.initializers.strings)
        if (s.count > 0 && s.space == area)
            write_object_line(run, segment, "?CS_" + std::to_string(s.number),
                              round_up_even(static_cast<long>(s.text.size()) + 1), counter);
}

// Exactly one area qualifies in either case: direct data when the model is 1, DATA for every other
// model. The remaining areas keep their uninitialized objects in their own segment.
bool uses_bss(const CompileRun& run, int area)
{
    bool tiny = run.params.genDataModel == 1;
    return (area == space::kDataDirect && tiny) || (area == space::kData && !tiny);
}

void write_area(CompileRun& run, int area)
{
    SectionSegment own(run, area_segment_kind(area));
    long counter = 0;
    // Static locals of every nonzero `initialized` value go first, while file objects are split:
    // those marked 1 before the strings, those marked 2 behind them.
    write_static_locals(run, own, area, -1, counter);
    write_file_objects(run, own, area, 1, counter);
    write_strings(run, own, area, counter);
    write_file_objects(run, own, area, 2, counter);

    // In a segment of their own the uninitialized objects start aligned; behind the initialized
    // ones they go on from where those ended, so that a word after an odd byte count is padded.
    SectionSegment bss(run, segment_kind::kUninitialized);
    SectionSegment& rest = uses_bss(run, area) ? bss : own;
    if (&rest == &bss) {
        // The area's own segment has to end before the first object opens the BSS segment, and
        // offsets there count from zero again.
        own.close();
        counter = 0;
    }
    write_static_locals(run, rest, area, 0, counter);
    write_file_objects(run, rest, area, 0, counter);
    // An odd count rises to even, 3 bytes becoming 4. It also implies that an object was written
    // since the count began, so the segment in use is already open.
    if (counter % 2 == 1)
        asm_put(run, "\n\n\tDB ?\t1");
    own.close();
    bss.close();
}

// Initialized and uninitialized bits are reserved alike, since a bit's starting value comes from
// its own record in write_init_records. Bits at fixed addresses and those in the kSfr space are
// left to write_fixed_addresses.
void write_bits(CompileRun& run)
{
    SectionSegment segment(run, segment_kind::kBits);
    auto bit = [&](const std::string& label) {
        segment.open();
        asm_storage(run, label.c_str(), "DBIT", 1, 'd', false);
    };
    for (FunctionRec* f = run.declare.function_list; f; f = f->next) {
        if (!f->name || !f->locals)
            continue;
        for (SymbolRec* sym = f->locals->closedStatics; sym; sym = sym->next)
            if (sym->storageClass == storage::kStatic && sym->size < 0 && sym->name && sym->absolute != 1)
                bit(static_local_name(run, *sym, *f));
    }
    for (SymbolRec* list : {run.declare.static_symbols, run.declare.global_symbols})
        for (SymbolRec* sym = list; sym; sym = sym->next)
            if (sym->storageClass != storage::kExtern && sym->size < 0 && sym->absolute != 1 &&
                sym->name && sym->memSpace != space::kSfr)
                bit(run.name_prefix + sym->name);
    segment.close();
}

}  // namespace

// Expects the symbol lists already reversed to oldest first, because objects are laid out in list
// order.
void write_data_areas(CompileRun& run)
{
    run.declare.space_offsets = {};
    for (int area : kDataAreas)
        write_area(run, area);
    write_bits(run);
}

namespace {

// Each object gets an absolute segment of its own, closed at once by asm_ends.
void write_fixed_segment(CompileRun& run, SymbolRec& sym)
{
    space_or_default(run, sym);
    int space = object_space(run, sym);
    std::string name = std::string(sym.name).substr(0, 254);
    // The number from `next_label` keeps segment names distinct even where two names agree after
    // the cut to 254 characters.
    std::string segment = name + label_name(12, run.next_label++);
    if (sym.size < 0) {
        asm_absolute_segment(run, segment.c_str(), space::kBit, sym.addressExpr, sym.size);
        // Here `name` lacks the run's prefix, so asm_storage is asked to add it; the byte branch
        // prints the prefix itself.
        asm_storage(run, name.c_str(), "DBIT", 1, 'd', true);
    } else {
        asm_absolute_segment(run, segment.c_str(), space, sym.addressExpr, sym.size);
        asm_printf(run, "\n%s%s:\n\tDB ?\t%ld", run.name_prefix.c_str(), name.c_str(), sym.size);
    }
    asm_ends(run);
}

// Accepts only a purely numeric address. One that refers to a name falls to defined_at_address, so
// no symbol passes both tests.
bool placed_by_number(const SymbolRec& sym)
{
    return sym.storageClass != storage::kExtern && sym.name && sym.absolute == 1 &&
           sym.memSpace != space::kSfr && sym.addressExpr && !sym.addressExpr->name;
}

bool defined_at_address(const SymbolRec& sym)
{
    return sym.name && (sym.memSpace == space::kSfr || (sym.addressExpr && sym.addressExpr->name));
}

}  // namespace

void write_fixed_addresses(CompileRun& run)
{
    Declarations& d = run.declare;
    if (!d.global_symbols && !d.static_symbols)
        return;
    for (SymbolRec* list : {d.global_symbols, d.static_symbols})
        for (SymbolRec* sym = list; sym; sym = sym->next)
            if (placed_by_number(*sym))
                write_fixed_segment(run, *sym);
    for (SymbolRec* list : {d.static_symbols, d.global_symbols})
        for (SymbolRec* sym = list; sym; sym = sym->next) {
            if (sym->storageClass == storage::kExtern || !defined_at_address(*sym))
                continue;
            space_or_default(run, *sym);
            // A size of -1 forces the bit space, whatever space the symbol was declared in.
            int space = sym->size == -1 ? space::kBit : object_space(run, *sym);
            asm_at_address_symbol(run, space, std::string(sym->name).substr(0, 254).c_str(), sym->addressExpr);
        }
}
