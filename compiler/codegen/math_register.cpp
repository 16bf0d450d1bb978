// Arithmetic into a register: the left is loaded into the result register, a right operand
// that the instruction cannot take is staged in a register, and the one- or two-word form is
// printed by where the right operand lives.
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/math_step.h"
#include "codegen/runtime_routines.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr RegisterNumber kScratchLow = 13;   // r6l

void math_error(CompileRun& run, const std::string& text) { emitter_error(run, kMathEmitter, text); }

// The register that takes a right operand the instruction cannot read from where it is: the
// multiply's own other half, r6 for a divisor, r6l for a shift count; 0 for none.
RegisterNumber staging_register(const MathStep& s)
{
    AddrKind k = s.r->addrKind;
    if (k == ak::kRegister || k == ak::kConstant || k == ak::kNoOperand)
        return reg::kNone;
    int32_t size = s.res->size;
    if (s.op == gen_op::kMul && size <= 2) {
        RegisterNumber half = size == 1 ? reg_high_byte(s.res->reg) : reg_high_word(s.res->reg);
        if (half != reg::kNone)
            return half;
    }
    if (is_muldiv_op(s.op) && size <= 2)
        return size == 1 ? kScratchLow : kScratchPointer;
    if (is_shift_op(s.op))
        return s.r->size == 1 ? kScratchLow : kScratchPointer;
    return reg::kNone;
}

// A shift count is read from the low byte of its register.
RegisterNumber count_byte(RegisterNumber r)
{
    if (is_double_reg(r))
        r = reg_low_word(r);
    return is_word_reg(r) ? reg_low_byte(r) : r;
}

// Loads the right operand into `into`; a long shift count is read as its low word.
void stage_right(CompileRun& run, MathStep& s, RegisterNumber into)
{
    OperandDesc staged = *s.r;
    if (is_shift_op(s.op) && staged.size == 4) {
        staged.typeCode = ot::kUnsignedInt;
        staged.size = 2;
    }
    OperandDesc target{};
    register_operand(target, into);
    target.typeCode = staged.typeCode;
    target.size = staged.size;
    gen_move_to_reg(run, &staged, &target);
    *s.r = target;
    s.rr = reg_name(into);
}

// A byte multiply names the low byte of the word that receives the product.
void name_byte_multiply(MathStep& s)
{
    if (s.op == gen_op::kMul && s.res->size == 1 && is_word_reg(s.res->reg))
        s.d[0] = reg_name(reg_low_byte(s.res->reg))[0];
}

// A CODE operand is read into a register of its own first; false when none is free.
bool code_into_register(CompileRun& run, MathStep& s, OperandDesc& held)
{
    if (!reg_any_free(run, s.r->size)) {
        math_error(run, "Cannot perform operation - simplify expression");
        return false;
    }
    held = gen_reg_alloc(run, *s.r);
    gen_move_to_reg(run, s.r, &held);
    s.rr = reg_name(held.reg);
    return true;
}

void print2(CompileRun& run, const std::string& mn, const char* a, const std::string& b)
{
    asm_printf(run, "\t%s\t%s,%s\n", mn.c_str(), a, b.c_str());
}

void register_one_word(CompileRun& run, MathStep& s)
{
    const char* d0 = s.D(0);
    const std::string& t = s.t;
    switch (s.r->addrKind) {
    case ak::kData:
        open_data_access(run, *s.r, t);
        print2(run, s.mn, d0, "[r6]");
        close_data_access(run, *s.r);
        break;
    case ak::kDirectData: print2(run, s.mn, d0, t); break;
    case ak::kXdata: {
        const char* scratch = s.r->size == 1 ? "r6l" : kScratchPointerName;
        asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", t.c_str());
        asm_printf(run, "\tMOVX\t%s,[r6]\n", scratch);
        print2(run, s.mn, d0, scratch);
        break;
    }
    case ak::kCode: {
        OperandDesc held{};
        if (!code_into_register(run, s, held))
            return;
        print2(run, s.mn, d0, s.rr[0]);
        operand_release_reg(run, held);
        break;
    }
    case ak::kConstant:
        if (!s.low_noop)
            asm_printf(run, "\t%s\t%s,#%ld\n", s.mn.c_str(), d0, s.value);
        break;
    case ak::kAddressOfName: print2(run, s.mn, d0, "# OFFSET " + t); break;
    case ak::kAddressOfLocal: case ak::kAddressOfParameter: math_error(run, "Stack Symbol Space not handled"); break;
    case ak::kLocal: case ak::kParameter: print2(run, s.mn, d0, "[r7+" + t + "]"); break;
    case ak::kRegister:
        print2(run, s.mn, d0, is_shift_op(s.op) ? reg_name(count_byte(s.r->reg))[0] : s.rr[0]);
        break;
    case ak::kStackTop: print2(run, s.mn, d0, "[r7]"); break;
    case ak::kNoOperand: asm_printf(run, "\t%s\t%s\n", s.mn.c_str(), d0); break;
    default: math_error(run, gen_text("unsupported right space - %d", s.r->addrKind)); break;
    }
}

void register_two_word_constant(CompileRun& run, const MathStep& s)
{
    uint32_t low = math_const_word(*s.r, 0);
    uint32_t high = math_const_word(*s.r, 1);
    if (s.low_noop) {
        if (!s.high_noop)
            asm_printf(run, "\t%s\t%s,#%u\n", s.mn.c_str(), s.D(1), high);
        return;
    }
    asm_printf(run, "\t%s\t%s,#%u\n", s.mn.c_str(), s.D(0), low);
    if (!s.high_noop)
        asm_printf(run, "\t%s\t%s,#%u\n", s.mnc.c_str(), s.D(1), high);
}

// A long negated: both words complemented and one added with the carry into the high word.
void negate_two_words(CompileRun& run, const MathStep& s)
{
    asm_printf(run, "\tCPL\t%s\n", s.D(0));
    asm_printf(run, "\tCPL\t%s\n", s.D(1));
    asm_printf(run, "\tADD\t%s,#1\n", s.D(0));
    asm_printf(run, "\tADDC\t%s,#0\n", s.D(1));
}

void pair(CompileRun& run, const MathStep& s, const std::string& low, const std::string& high)
{
    print2(run, s.mn, s.D(0), low);
    print2(run, s.mnc, s.D(1), high);
}

void register_two_words(CompileRun& run, MathStep& s)
{
    const std::string& t = s.t;
    switch (s.r->addrKind) {
    case ak::kData:
        open_data_access(run, *s.r, t);
        pair(run, s, "[r6+]", "[r6]");
        close_data_access(run, *s.r);
        break;
    case ak::kDirectData: pair(run, s, t, t + "+2"); break;
    case ak::kXdata:
        asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", t.c_str());
        asm_put(run, "\tMOVX\tr6,[r6]\n");
        print2(run, s.mn, s.D(0), kScratchPointerName);
        asm_printf(run, "\tMOV\tr6,# OFFSET %s+2\n", t.c_str());
        asm_put(run, "\tMOVX\tr6,[r6]\n");
        print2(run, s.mnc, s.D(1), kScratchPointerName);
        break;
    case ak::kCode: {
        OperandDesc held{};
        if (!code_into_register(run, s, held))
            return;
        pair(run, s, s.rr[0], s.rr[1]);
        operand_release_reg(run, held);
        break;
    }
    case ak::kConstant: register_two_word_constant(run, s); break;
    case ak::kAddressOfName: pair(run, s, "# OFFSET " + t, "# SEG " + t); break;
    case ak::kAddressOfLocal: case ak::kAddressOfParameter: math_error(run, "Stack Symbol Space not handled"); break;
    case ak::kLocal: case ak::kParameter: pair(run, s, "[r7+" + t + "]", "[r7+" + t + "+2]"); break;
    case ak::kRegister:
        if (is_shift_op(s.op))
            print2(run, s.mn, s.D(0), reg_name(count_byte(s.r->reg))[0]);
        else
            pair(run, s, s.rr[0], s.rr[1]);
        break;
    case ak::kStackTop: pair(run, s, "[r7]", "[r7+2]"); break;
    case ak::kNoOperand:
        if (s.op == gen_op::kNeg) {
            negate_two_words(run, s);
        } else {
            asm_printf(run, "\t%s\t%s\n", s.mn.c_str(), s.D(0));
            asm_printf(run, "\t%s\t%s\n", s.mnc.c_str(), s.D(1));
        }
        break;
    default: math_error(run, gen_text("unsupported right space - %d", s.r->addrKind)); break;
    }
}

}  // namespace

// The dividend's high half filled from its low half: zeros, or copies of the sign.
void extend_dividend(CompileRun& run, const OperandDesc& work)
{
    bool bytes = work.size == 1;
    if (bytes ? !is_word_reg(work.reg) : !is_double_reg(work.reg))
        return;   // not held in a pair: nothing above it to fill
    RegisterNumber low = bytes ? reg_low_byte(work.reg) : reg_low_word(work.reg);
    RegisterNumber high = bytes ? reg_high_byte(work.reg) : reg_high_word(work.reg);
    std::string lo = reg_name(low)[0];
    std::string hi = reg_name(high)[0];
    if (!is_signed_type(work.typeCode)) {
        asm_printf(run, "\tMOVS\t%s,#0\n", hi.c_str());
        return;
    }
    asm_printf(run, "\tMOV\t%s,%s\n", hi.c_str(), lo.c_str());
    asm_printf(run, "\t%s\t%s,#%d\n", bytes ? "ASR.b" : "ASR.w", hi.c_str(), bytes ? 7 : 15);
}

void math_into_register(CompileRun& run, MathStep& s)
{
    OperandType type = s.res->typeCode;
    if (!is_reg_operand(*s.l, s.res->reg)) {
        // A byte worked in a word register is loaded into its low byte.
        OperandDesc into = *s.res;
        if (into.size == 1 && is_word_reg(into.reg))
            into.reg = reg_low_byte(into.reg);
        gen_move_to_reg(run, s.l, &into);
    }
    // A far pointer's index is scaled so: one shift in place of the routine.
    int exponent = is_long_code(type) ? long_multiply_shift(s.op, *s.r) : 0;
    if (exponent > 0) {
        asm_printf(run, "\tASL.d\t%s,#%d\n", s.D(0), exponent);
        return;
    }
    if (type == ot::kFloat || (is_long_code(type) && is_muldiv_op(s.op))) {
        math_through_routine(run, s);
        return;
    }
    if (RegisterNumber into = staging_register(s); into != reg::kNone)
        stage_right(run, s, into);
    // DIV divides the whole register pair: the dividend's high half is made from its sign.
    if (is_div_op(s.op) && s.res->size <= 2 && !(s.r->addrKind == ak::kConstant && s.low_noop))
        extend_dividend(run, *s.res);
    name_byte_multiply(s);
    if (type >= ot::kSignedChar && type <= ot::kUnsignedInt)
        register_one_word(run, s);
    else if (is_long_code(type))
        register_two_words(run, s);
}
