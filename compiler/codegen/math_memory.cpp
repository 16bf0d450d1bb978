// Arithmetic on a memory result in place: the left has been stored into the result, and the
// right operand (a constant, an address or a register) is combined into it by one instruction
// per word. Results that no instruction can change in place are worked in a register.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/math_step.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The result's word i as an operand: [r6] (post-incremented before the high word), the name,
// or the frame place.
std::string result_word(const MathStep& s, int i, bool two_words)
{
    switch (s.res->addrKind) {
    case ak::kData: return !two_words ? "[r6]" : i == 0 ? "[r6+]" : "[r6]";
    case ak::kDirectData: return i == 0 ? s.u : s.u + "+2";
    default: return "[r7+" + s.u + (i == 0 ? "]" : "+2]");
    }
}

// A high word operated on alone is reached at its offset, without the post-increment.
std::string high_word_alone(const MathStep& s)
{
    return s.res->addrKind == ak::kData ? "[r6+2]" : result_word(s, 1, true);
}

void memory_one_word(CompileRun& run, const MathStep& s)
{
    const char* size = s.res->size == 1 ? ".b" : ".w";
    std::string place = result_word(s, 0, false);
    switch (s.r->addrKind) {
    case ak::kConstant:
        if (!s.low_noop)
            asm_printf(run, "\t%s%s\t%s,#%ld\n", s.mn.c_str(), size, place.c_str(), s.value);
        break;
    case ak::kAddressOfName:
        asm_printf(run, "\t%s%s\t%s,# %s %s\n", s.mn.c_str(), size, place.c_str(),
                   s.res->size == 1 ? "LOW" : "OFFSET", s.t.c_str());
        break;
    case ak::kRegister: asm_printf(run, "\t%s\t%s,%s\n", s.mn.c_str(), place.c_str(), s.R(0)); break;
    default: emitter_error(run, kMathEmitter, "Stack Symbol Space not handled"); break;
    }
}

void memory_two_words(CompileRun& run, const MathStep& s)
{
    std::string low = result_word(s, 0, true);
    std::string high = result_word(s, 1, true);
    switch (s.r->addrKind) {
    case ak::kConstant: {
        uint32_t low_value = math_const_word(*s.r, 0);
        uint32_t high_value = math_const_word(*s.r, 1);
        if (s.low_noop) {
            if (!s.high_noop)
                asm_printf(run, "\t%s.w\t%s,#%u\n", s.mn.c_str(), high_word_alone(s).c_str(), high_value);
            break;
        }
        asm_printf(run, "\t%s.w\t%s,#%u\n", s.mn.c_str(), low.c_str(), low_value);
        if (!s.high_noop)
            asm_printf(run, "\t%s.w\t%s,#%u\n", s.mnc.c_str(), high.c_str(), high_value);
        break;
    }
    case ak::kAddressOfName:
        asm_printf(run, "\t%s.w\t%s,# OFFSET %s\n", s.mn.c_str(), low.c_str(), s.t.c_str());
        asm_printf(run, "\t%s.w\t%s,# SEG %s\n", s.mnc.c_str(), high.c_str(), s.t.c_str());
        break;
    case ak::kRegister:
        asm_printf(run, "\t%s\t%s,%s\n", s.mn.c_str(), low.c_str(), s.R(0));
        asm_printf(run, "\t%s\t%s,%s\n", s.mnc.c_str(), high.c_str(), s.R(1));
        break;
    default: emitter_error(run, kMathEmitter, "Stack Symbol Space not handled"); break;
    }
}

// The register that holds a multiply or divide of one or two bytes: twice the width.
OperandDesc wide_work_register(CompileRun& run, const OperandDesc& res)
{
    OperandDesc wide = res;
    wide.size = res.size * 2;
    wide = gen_reg_alloc(run, wide);
    wide.size = res.size;
    return wide;
}

OperandDesc part_operand(const OperandDesc& d, RegisterNumber part)
{
    OperandDesc p = d;
    p.reg = part;
    return p;
}

}  // namespace

void math_memory_forms(CompileRun& run, MathStep& s)
{
    OperandType type = s.res->typeCode;
    if (s.res->addrKind == ak::kData)
        asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", s.u.c_str());
    if (type >= ot::kSignedChar && type <= ot::kUnsignedInt)
        memory_one_word(run, s);
    else if (type == ot::kLong || type == ot::kUnsignedLong)
        memory_two_words(run, s);
}

void math_through_register(CompileRun& run, MathStep& s)
{
    const OperandDesc& res = *s.res;
    bool narrow_muldiv = is_muldiv_op(s.asked) && res.size <= 2 && res.typeCode != ot::kFloat;
    OperandDesc work = narrow_muldiv ? wide_work_register(run, res) : gen_reg_alloc(run, res);
    if (work.reg == reg::kNone)
        return;   // reported by the allocator
    OperandDesc value = work;
    if (narrow_muldiv) {
        bool bytes = res.size == 1;
        RegisterNumber low = bytes ? reg_low_byte(work.reg) : reg_low_word(work.reg);
        RegisterNumber high = bytes ? reg_high_byte(work.reg) : reg_high_word(work.reg);
        OperandDesc low_part = part_operand(work, low);
        gen_move_to_reg(run, s.l, &low_part);
        value = part_operand(work, s.op == gen_op::kMod ? high : low);
    } else {
        gen_move_to_reg(run, s.l, &work);
    }
    OperandDesc same = work;
    gen_math(run, s.asked, &same, s.r, &work);
    gen_move_to_mem(run, &value, s.res);
    operand_release_reg(run, work);
}
