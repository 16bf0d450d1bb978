// Stores of a value into memory, the stack or the stack top: the operands are normalised, the
// place the value really goes is worked out, the pair is checked, and the case is chosen by
// where the value comes from.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// Works on the caller's descriptor, so the changed space stays visible after the store. It has to
// run before the StoreSite is built, which takes copies.
void normalise(OperandDesc& d)
{
    if (d.space == operand_space::kBitData || d.space == operand_space::kSfr)
        d.space = operand_space::kDirectData;
    direct_kind_of_bit_data(d);
}

// Only the two pointer codes with a known space count. A register holding a pointer code without
// one is treated as an ordinary register destination.
bool is_pointer_register(const OperandDesc& d)
{
    return d.addrKind == ak::kRegister && (d.typeCode == ot::kNearPointer || d.typeCode == ot::kFarPointer);
}

// Relies on the address kinds from constant to address-of-parameter being numbered without a gap
// or a stranger between them.
bool is_constant_or_address_kind(AddrKind k) { return k >= ak::kConstant && k <= ak::kAddressOfParameter; }

// Through a pointer register the pointee is written; a directly addressable or frame space
// is plain DATA to a pointer.
void set_effective_place(StoreSite& x)
{
    if (!x.through_pointer) {
        x.kind = x.dest.addrKind;
        x.type = x.dest.typeCode;
        x.size = x.dest.size;
        return;
    }
    // The space number is used directly as an address kind, so the two numberings must agree for
    // the memory spaces.
    x.kind = x.dest.space;
    if (x.kind == ak::kDirectData || x.kind == ak::kLocal || x.kind == ak::kParameter)
        x.kind = ak::kData;
    x.type = x.dest.pointeeType;
    x.size = x.dest.pointeeSize;
}

// Reads the kind that set_effective_place worked out, so it must run after it. A pointer register
// names itself, frame places use the stack pointer, and named memory uses the scratch pointer.
std::string pointer_text(const StoreSite& x)
{
    if (x.through_pointer || (x.kind == ak::kRegister && x.dest.typeCode != ot::kDouble))
        return reg_name(x.dest.reg)[0];
    if (x.dest.addrKind == ak::kLocal || x.dest.addrKind == ak::kParameter ||
        (x.kind == ak::kRegister && x.dest.typeCode == ot::kDouble))
        return kStackPointerName;
    return kScratchPointerName;
}

bool store_fails(CompileRun& run, const std::string& text)
{
    emitter_error(run, kStoreEmitter, text);
    return false;
}

// Stops at the first failed rule, so one bad store gives one message. Sizes and types are those of
// the effective place: storing a 2-byte value through a pointer to a 4-byte one reports 4,2.
bool store_checks_pass(CompileRun& run, const StoreSite& x)
{
    const OperandDesc& s = x.source;
    if (s.size != x.size)
        return store_fails(run, gen_text("size difference - %ld,%ld", long{x.size}, long{s.size}));
    bool source_ok = is_arith_type(s.typeCode) || s.typeCode == ot::kStruct || s.typeCode == ot::kNearPointer ||
                     s.typeCode == ot::kFarPointer;
    if (!source_ok)
        return store_fails(run, gen_text("unsupported exp type assignment - %d", s.typeCode));
    // Through a pointer the destination's own type is a pointer code, so this test passes for any
    // pointee and the equality test below decides.
    OperandType own = x.dest.typeCode;
    bool result_ok = is_arith_type(x.type) || own == ot::kBit || own == ot::kStruct || own == ot::kNearPointer ||
                     own == ot::kFarPointer;
    if (!result_ok)
        return store_fails(run, gen_text("unsupported result type assignment - %d", x.type));
    if (s.typeCode != x.type)
        return store_fails(run, gen_text("type difference - %d,%d", s.typeCode, x.type));
    // Structures may have any length, because they are copied as a block rather than word by word.
    if (!is_standard_size(x.size) && x.type != ot::kStruct)
        return store_fails(run, gen_text("unsupported size - %ld", long{x.size}));
    if (x.type == ot::kStruct) {
        if (is_constant_or_address_kind(x.kind))
            return store_fails(run, gen_text("cannot assign structure to space - %d", x.kind));
        if (is_constant_or_address_kind(s.addrKind))
            return store_fails(run, gen_text("cannot assign space to structure - %d", s.addrKind));
    }
    return true;
}

}  // namespace

// With P for the stack pointer's name, text "x" and offset 2 give [P+x+2]; an empty text and
// offset 0 give just [P].
std::string stack_slot(const std::string& text, int offset)
{
    std::string inside = kStackPointerName;
    if (!text.empty())
        inside += "+" + text;
    if (offset != 0)
        inside += "+" + std::to_string(offset);
    return "[" + inside + "]";
}

// Prepares the segment and, for a named place, the scratch pointer. The result must go to
// close_es_bracket; it is kNone when no segment was selected, as for a near pointer.
RegisterNumber open_es_bracket(CompileRun& run, const StoreSite& x)
{
    RegisterNumber selected = reg::kNone;
    if (x.dest.name) {
        if (x.dest.fixedPlace == 1) {
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_ES", x.dest_text.c_str());
            selected = kScratchPointer;
            gen_seg_select(run, 1, selected);
        }
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", kScratchPointerName, x.dest_text.c_str());
    } else if (x.through_pointer && x.dest.typeCode == ot::kFarPointer) {
        // The segment is the low byte of the pointer's high word.
        RegisterNumber segment = reg_low_byte(reg_high_word(x.dest.reg));
        asm_printf(run, "\tMOV.b\t%s,%s\n", "?C_ES", reg_name(segment)[0].c_str());
        selected = x.dest.reg;
        gen_seg_select(run, 1, selected);
    }
    return selected;
}

void close_es_bracket(CompileRun& run, RegisterNumber selected)
{
    if (selected != reg::kNone)
        gen_seg_select(run, 0, selected);
}

// The source is taken by value, so changes made to it while loading stay local; the destination is
// the caller's own and is normalised by the store.
void store_through_register(CompileRun& run, OperandDesc source, OperandDesc* destination)
{
    // The staging register must not be the one that points to the destination, even where
    // the caller has not marked it.
    bool hold = destination->addrKind == ak::kRegister && reg_is_free(run, destination->reg);
    // Marked only if it was free, so a register the caller already holds keeps its state.
    if (hold)
        reg_set_state(run, destination->reg, RegisterState::kTaken);
    OperandDesc staged = gen_reg_alloc(run, source);
    // Undone before the result is tested, so that a failed allocation also leaves the destination
    // register as it was found.
    if (hold)
        reg_set_state(run, destination->reg, RegisterState::kFree);
    if (staged.reg == reg::kNone)
        return;   // reported by the allocator
    gen_move_to_reg(run, &source, &staged);
    gen_move_to_mem(run, &staged, destination);
    operand_release_reg(run, staged);
}

void gen_move_to_mem(CompileRun& run, OperandDesc* source, OperandDesc* destination)
{
    normalise(*source);
    normalise(*destination);
    StoreSite x{*source, *destination, operand_text(run, *source), operand_text(run, *destination),
                is_pointer_register(*destination), 0, 0, 0, {}, false, reg_name(source->reg)};
    // The checks and the pointer text both read the effective kind, type and size, so this comes
    // before them.
    set_effective_place(x);
    if (!store_checks_pass(run, x))
        return;
    x.pointer = pointer_text(x);
    // True only for a pointer in a register other than the scratch pointer; named and frame
    // destinations leave it false.
    x.keep_pointer = x.through_pointer && x.dest.reg != kScratchPointer;
    if (x.type == ot::kStruct) {
        store_block(run, x);
        return;
    }
    // Addresses of locals and parameters have no case of their own and go to the memory path with
    // the default.
    switch (source->addrKind) {
    case ak::kRegister: case ak::kCarry: store_from_register(run, x); break;
    case ak::kAddressOfName: store_address(run, x); break;
    case ak::kConstant: store_constant(run, x); break;
    default: store_from_memory(run, x); break;
    }
}
