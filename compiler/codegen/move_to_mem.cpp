// Stores of a value into memory, the stack or the stack top: the operands are normalised, the
// place the value really goes is worked out, the pair is checked, and the case is chosen by
// where the value comes from.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/store_site.h"
#include "output/asm_print.h"
#include "output/operand_text.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

void normalise(OperandDesc& d)
{
    if (d.space == operand_space::kBitData || d.space == operand_space::kSfr)
        d.space = operand_space::kDirectData;
    direct_kind_of_bit_data(d);
}

bool is_pointer_register(const OperandDesc& d)
{
    return d.addrKind == ak::kRegister && (d.typeCode == ot::kNearPointer || d.typeCode == ot::kFarPointer);
}

bool is_standard_size(int32_t z) { return z == 1 || z == 2 || z == 4 || z == 8; }

bool is_address_kind(AddrKind k) { return k >= ak::kConstant && k <= ak::kAddressOfParameter; }

// Through a pointer register the pointee is written; a directly addressable or frame space
// is plain DATA to a pointer.
void set_effective_place(StoreSite& x)
{
    if (!x.through_pointer) {
        x.k = x.d.addrKind;
        x.y = x.d.typeCode;
        x.z = x.d.size;
        return;
    }
    x.k = x.d.space;
    if (x.k == ak::kDirectData || x.k == ak::kLocal || x.k == ak::kParameter)
        x.k = ak::kData;
    x.y = x.d.pointeeType;
    x.z = x.d.pointeeSize;
}

std::string pointer_text(const StoreSite& x)
{
    if (x.through_pointer || (x.k == ak::kRegister && x.d.typeCode != ot::kDouble))
        return reg_name(x.d.reg)[0];
    if (x.d.addrKind == ak::kLocal || x.d.addrKind == ak::kParameter ||
        (x.k == ak::kRegister && x.d.typeCode == ot::kDouble))
        return "r7";
    return "r6";
}

bool fail(CompileRun& run, const std::string& text)
{
    emitter_error(run, kStoreEmitter, text);
    return false;
}

bool checks_pass(CompileRun& run, const StoreSite& x)
{
    const OperandDesc& s = x.s;
    if (s.size != x.z)
        return fail(run, gen_text("size difference - %ld,%ld", long{x.z}, long{s.size}));
    bool source_ok = is_arith_type(s.typeCode) || s.typeCode == ot::kStruct || s.typeCode == ot::kNearPointer ||
                     s.typeCode == ot::kFarPointer;
    if (!source_ok)
        return fail(run, gen_text("unsupported exp type assignment - %d", s.typeCode));
    OperandType own = x.d.typeCode;
    bool result_ok = is_arith_type(x.y) || own == ot::kBit || own == ot::kStruct || own == ot::kNearPointer ||
                     own == ot::kFarPointer;
    if (!result_ok)
        return fail(run, gen_text("unsupported result type assignment - %d", x.y));
    if (s.typeCode != x.y)
        return fail(run, gen_text("type difference - %d,%d", s.typeCode, x.y));
    if (!is_standard_size(x.z) && x.y != ot::kStruct)
        return fail(run, gen_text("unsupported size - %ld", long{x.z}));
    if (x.y == ot::kStruct) {
        if (is_address_kind(x.k))
            return fail(run, gen_text("cannot assign structure to space - %d", x.k));
        if (is_address_kind(s.addrKind))
            return fail(run, gen_text("cannot assign space to structure - %d", s.addrKind));
    }
    return true;
}

}  // namespace

uint32_t const_word16(const OperandDesc& d, int i)
{
    auto at = static_cast<std::size_t>(2 * i);
    return static_cast<uint32_t>(d.constValue[at]) | static_cast<uint32_t>(d.constValue[at + 1]) << 8;
}

std::string stack_slot(const std::string& text, int offset)
{
    std::string inside = "r7";
    if (!text.empty())
        inside += "+" + text;
    if (offset != 0)
        inside += "+" + std::to_string(offset);
    return "[" + inside + "]";
}

RegisterNumber open_es_bracket(CompileRun& run, const StoreSite& x)
{
    RegisterNumber selected = reg::kNone;
    if (x.d.name) {
        if (x.d.fixedPlace == 1) {
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_ES", x.u.c_str());
            selected = kScratchPointer;
            gen_seg_select(run, 1, selected);
        }
        asm_printf(run, "\tMOV\t%s,# OFFSET %s\n", "r6", x.u.c_str());
    } else if (x.through_pointer && x.d.typeCode == ot::kFarPointer) {
        // The segment is the low byte of the pointer's high word.
        RegisterNumber segment = reg_low_byte(reg_high_word(x.d.reg));
        asm_printf(run, "\tMOV.b\t%s,%s\n", "?C_ES", reg_name(segment)[0].c_str());
        selected = x.d.reg;
        gen_seg_select(run, 1, selected);
    }
    return selected;
}

void close_es_bracket(CompileRun& run, RegisterNumber selected)
{
    if (selected != reg::kNone)
        gen_seg_select(run, 0, selected);
}

void store_through_register(CompileRun& run, OperandDesc source, OperandDesc* destination)
{
    // The staging register must not be the one that points to the destination, even where
    // the caller has not marked it.
    bool hold = destination->addrKind == ak::kRegister && reg_is_free(run, destination->reg);
    if (hold)
        reg_set_state(run, destination->reg, 3);
    OperandDesc staged = gen_reg_alloc(run, source);
    if (hold)
        reg_set_state(run, destination->reg, 0);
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
    set_effective_place(x);
    if (!checks_pass(run, x))
        return;
    x.p = pointer_text(x);
    x.keep_pointer = x.through_pointer && x.d.reg != kScratchPointer;
    if (x.y == ot::kStruct) {
        store_block(run, x);
        return;
    }
    switch (source->addrKind) {
    case ak::kRegister: case ak::kCarry: store_from_register(run, x); break;
    case ak::kAddressOfName: store_address(run, x); break;
    case ak::kConstant: store_constant(run, x); break;
    default: store_from_memory(run, x); break;
    }
}
