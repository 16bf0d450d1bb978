// Integer conversions in registers: chars and ints widen into the low part of the result,
// sign-extended or with zeros above; narrowing takes the low part of the source's register;
// a bit becomes 0 or 1; a near pointer gains the segment of the space it points into.
#include "codegen/cast_emit.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/registers.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The part of the result of `width` bytes at its start, as a register operand of `type`.
OperandDesc result_part(const OperandDesc& result, OperandType type, int width)
{
    OperandDesc part = result;
    part.typeCode = type;
    part.size = width;
    part.reg = width == 1 ? reg_low_byte(result.reg) : reg_low_word(result.reg);
    if (is_word_reg(result.reg) && width == 2)
        part.reg = result.reg;
    return part;
}

// The source into the low part of the result. A MOV of a register to itself still sets the
// flags that SEXT reads.
void into_low_part(CompileRun& run, OperandDesc& source, const OperandDesc& result, int width)
{
    OperandDesc part = result_part(result, source.typeCode, width);
    if (source.addrKind == ak::kRegister && source.reg == part.reg) {
        std::string r = reg_text(part.reg);
        asm_printf(run, "\tMOV\t%s,%s\n", r.c_str(), r.c_str());
        return;
    }
    gen_move_to_reg(run, &source, &part);
}

RegisterNumber low_word_of(const OperandDesc& result)
{
    return is_word_reg(result.reg) ? result.reg : reg_low_word(result.reg);
}

void fill_above(CompileRun& run, const OperandDesc& result, int from_width, bool sign)
{
    const char* fill = sign ? "\tSEXT\t%s\n" : "\tMOVS\t%s,#0\n";
    if (from_width == 1 && result.size >= 2)
        asm_printf(run, fill, reg_text(reg_high_byte(low_word_of(result))).c_str());
    if (result.size == 4)
        asm_printf(run, fill, reg_text(reg_high_word(result.reg)).c_str());
}

void widen_integer(CompileRun& run, OperandDesc& source, OperandDesc& result)
{
    into_low_part(run, source, result, source.size);
    fill_above(run, result, source.size, is_signed_type(source.typeCode));
}

// The result is the low part of the source's register; what lies above it is free again.
void narrow(CompileRun& run, const OperandDesc& source, OperandDesc& result)
{
    if (source.addrKind != ak::kRegister)
        return;
    RegisterNumber low = source.size == 4 ? reg_low_word(source.reg) : source.reg;
    if (source.size == 4) {
        OperandDesc high = source;
        high.reg = reg_high_word(source.reg);
        high.size = 2;
        operand_release_reg(run, high);
    }
    result.reg = result.size == 1 ? reg_low_byte(low) : low;
    if (result.size == 1) {
        OperandDesc above = source;
        above.reg = reg_high_byte(low);
        above.size = 1;
        operand_release_reg(run, above);
    }
}

void carry_loaded(CompileRun& run, OperandDesc& source)
{
    if (source.addrKind == ak::kCarry)
        return;
    OperandDesc carry = carry_operand(source);
    gen_move_to_reg(run, &source, &carry);
}

void from_bit(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    carry_loaded(run, source);
    RegisterNames d = reg_name(result.reg);
    if (result.size == 4)
        asm_printf(run, "\tMOVS\t%s,#0\n", d[1].c_str());
    asm_printf(run, "\tMOVS\t%s,#0\n", d[0].c_str());
    asm_printf(run, "\tMOV\t%s.0,C\n", d[0].c_str());
}

void near_to_far(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    OperandDesc low = result;
    low.typeCode = ot::kNearPointer;
    low.size = 2;
    low.reg = reg_low_word(result.reg);
    std::string t = source.addrKind == ak::kAddressOfName ? operand_text(run, source) : std::string();
    AddrKind kind = source.addrKind;
    OperandSpace space = source.space;
    gen_move_to_reg(run, &source, &low);
    RegisterNumber high = reg_high_word(result.reg);
    std::string b = reg_text(reg_low_byte(high));
    if (kind == ak::kAddressOfName) {
        asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", b.c_str(), t.c_str());
    } else if (space == operand_space::kData || space == operand_space::kDirectData) {
        asm_printf(run, "\tMOV.b\t%s,%s\n", b.c_str(), "?C_DS");
    } else if (space == operand_space::kXdata) {
        asm_printf(run, "\tMOVS.b\t%s,#0\n", b.c_str());
    } else if (space == operand_space::kCode) {
        asm_printf(run, "\tMOV.b\t%s,%s\n", b.c_str(), "?C_CS");
    } else {
        emitter_error(run, kCastEmitter,
                      gen_text("unsupported space for casting - %d,%d,%d", kind, ot::kNearPointer, ot::kFarPointer));
    }
    asm_printf(run, "\tMOVS.b\t%s,#0\n", reg_text(reg_high_byte(high)).c_str());
}

bool is_short(OperandType t) { return t == ot::kInt || t == ot::kUnsignedInt; }

}  // namespace

bool cast_integer_forms(CompileRun& run, OperandDesc& source, OperandDesc& result)
{
    OperandType from = source.typeCode;
    OperandType to = result.typeCode;
    if (from == ot::kNearPointer) {
        near_to_far(run, source, result);
    } else if (from == ot::kBit) {
        if (to != ot::kBit)
            from_bit(run, source, result);
    } else if (source.size < result.size) {
        widen_integer(run, source, result);
    } else if (source.size > result.size && (is_short(from) || is_long_code(from))) {
        narrow(run, source, result);
    } else if (source.size == result.size && (is_char_code(from) || is_short(from) || is_long_code(from))) {
        if (source.addrKind == ak::kRegister)
            result.reg = source.reg;   // the same bits read with the other sign
    } else {
        return false;
    }
    return true;
}
