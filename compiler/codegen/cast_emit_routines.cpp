// Conversions with a float or double side, through the run-time routines: to float the value
// goes in and comes back in r2:r3 (chars in r2l); to double an int comes in r0 and a long in
// r0:r1, and the double comes back in r0-r3; from float the 32 bits come back in r2:r3; from
// double, in r0-r3, the 32 bits or the float come back in r2:r3. Words of r0-r3 that hold
// other live values are saved around the calls that leave them free.
#include "codegen/calls.h"
#include "codegen/cast_emit.h"
#include "codegen/code_labels.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/registers.h"
#include "codegen/routine_saves.h"
#include "codegen/runtime_routines.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr RegisterNumber kFloatPair = reg::kR2R3;

bool is_integer(OperandType t) { return t >= ot::kSignedChar && t <= ot::kUnsignedLong; }

// `source` into register `r` unless it is there; a MOV of a char register to itself still sets
// the flags that SEXT reads.
void bring_into(CompileRun& run, OperandDesc& source, RegisterNumber r)
{
    if (source.addrKind == ak::kRegister && source.reg == r) {
        if (source.size == 1)
            asm_printf(run, "\tMOV\t%s,%s\n", reg_text(r).c_str(), reg_text(r).c_str());
        return;
    }
    OperandDesc into = source;
    into.addrKind = ak::kRegister;
    into.reg = r;
    into.name = nullptr;
    gen_move_to_reg(run, &source, &into);
    source = into;
}

RegisterNumber part_register(RegisterNumber r, int width)
{
    if (is_quad_reg(r))
        r = reg::kR0R1 + 2 * (r - reg::kR0R3);   // its low pair
    switch (width) {
    case 1: return reg_low_byte(r);
    case 2: return is_word_reg(r) ? r : reg_low_word(r);
    case 4: return is_double_reg(r) ? r : reg_double_of(r);
    default: return r;
    }
}

void exchange_register_pairs(CompileRun& run, RegisterNumber a, RegisterNumber b)
{
    RegisterNames x = reg_name(a);
    RegisterNames y = reg_name(b);
    asm_printf(run, "\tXCH\t%s,%s\n", x[0].c_str(), y[0].c_str());
    asm_printf(run, "\tXCH\t%s,%s\n", x[1].c_str(), y[1].c_str());
}

// The routine called with the pair `held` exchanged into r2:r3 for the call.
void call_in_float_pair(CompileRun& run, RegisterNumber held, const char* routine)
{
    RoutineSaves saves = save_live_words(run, {held});
    if (held != kFloatPair)
        exchange_register_pairs(run, kFloatPair, held);
    gen_call_insn(run, routine);
    if (held != kFloatPair)
        exchange_register_pairs(run, kFloatPair, held);
    restore_live_words(run, saves);
}

void bit_to_real(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    CodeLabel skip = new_label(run, label_kind::kInner);
    std::string l = label_text(skip);
    if (source.addrKind != ak::kCarry) {
        OperandDesc carry = carry_operand(source);
        gen_move_to_reg(run, &source, &carry);
    }
    RegisterNames d = reg_name(result.reg);
    int words = result.size / 2;
    for (int i = 0; i < words; ++i)
        asm_printf(run, "\tMOVS\t%s,#0\n", d[static_cast<std::size_t>(i)].c_str());
    asm_printf(run, "\tBCC\t%s\n", l.c_str());
    const char* one_high = result.typeCode == ot::kFloat ? "3F80h" : "3FF0h";
    asm_printf(run, "\tMOV\t%s,#%s\n", d[static_cast<std::size_t>(words - 1)].c_str(), one_high);
    gen_label_insn(run, l.c_str());
}

void integer_to_float(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    RegisterNumber pair = part_register(result.reg, 4);
    bring_into(run, source, part_register(pair, source.size));
    call_in_float_pair(run, pair, float_conv_routine(run, source.typeCode, ot::kFloat));
}

bool quad_result(CompileRun& run, const OperandDesc& source, const OperandDesc& result)
{
    if (result.reg == reg::kR0R3)
        return true;
    cast_unsupported_space(run, source, result);
    return false;
}

void integer_to_double(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    if (!quad_result(run, source, result))
        return;
    OperandType from = source.typeCode;
    bring_into(run, source, part_register(reg::kR0R3, source.size));
    if (from == ot::kSignedChar)
        asm_put(run, "\tSEXT\tr0h\n");
    else if (from == ot::kUnsignedChar)
        asm_put(run, "\tMOVS.b\tr0h,#0\n");
    OperandType as = from == ot::kSignedChar ? ot::kInt : from == ot::kUnsignedChar ? ot::kUnsignedInt : from;
    gen_call_insn(run, double_conv_routine(run, as, ot::kDouble));
}

void float_to_double(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    if (!quad_result(run, source, result))
        return;
    bring_into(run, source, kFloatPair);
    gen_call_insn(run, double_conv_routine(run, ot::kFloat, ot::kDouble));
}

void float_to_integer(CompileRun& run, OperandDesc& source, OperandDesc& result)
{
    if (source.addrKind != ak::kRegister)
        bring_into(run, source, part_register(result.reg, 4));
    RegisterNumber pair = part_register(source.reg, 4);
    call_in_float_pair(run, pair, float_conv_routine(run, ot::kFloat, result.typeCode));
    result.reg = part_register(pair, result.size);
}

// The 32 bits or the float in r2:r3 moved into the result's register.
void from_float_pair(CompileRun& run, const OperandDesc& result)
{
    RegisterNames d = reg_name(result.reg);
    RegisterNumber r2 = reg_low_word(kFloatPair);
    if (result.size == 1) {
        if (result.reg != reg_low_byte(r2))
            asm_printf(run, "\tMOV\t%s,%s\n", d[0].c_str(), reg_text(reg_low_byte(r2)).c_str());
        return;
    }
    if (part_register(result.reg, 2) != r2)
        asm_printf(run, "\tMOV\t%s,%s\n", d[0].c_str(), "r2");
    if (result.size == 4 && result.reg != kFloatPair)
        asm_printf(run, "\tMOV\t%s,%s\n", d[1].c_str(), "r3");
}

void double_to_narrower(CompileRun& run, OperandDesc& source, const OperandDesc& result)
{
    bring_into(run, source, reg::kR0R3);
    gen_call_insn(run, double_conv_routine(run, ot::kDouble, result.typeCode));
    from_float_pair(run, result);
}

}  // namespace

void cast_routine_forms(CompileRun& run, OperandDesc& source, OperandDesc& result)
{
    OperandType from = source.typeCode;
    OperandType to = result.typeCode;
    if (from == ot::kBit && (to == ot::kFloat || to == ot::kDouble))
        bit_to_real(run, source, result);
    else if (is_integer(from) && to == ot::kFloat)
        integer_to_float(run, source, result);
    else if (is_integer(from) && to == ot::kDouble)
        integer_to_double(run, source, result);
    else if (from == ot::kFloat && to == ot::kDouble)
        float_to_double(run, source, result);
    else if (from == ot::kFloat && is_integer(to))
        float_to_integer(run, source, result);
    else if (from == ot::kDouble && (is_integer(to) || to == ot::kFloat))
        double_to_narrower(run, source, result);
    else if (from != to)
        emitter_error(run, kCastEmitter, gen_text("unsupported casting - %d,%d", from, to));
}
