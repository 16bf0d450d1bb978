// Taking registers for temporaries, the registers of a call's result, and the segment-select
// bits of pointer registers. The allocation orders prefer the registers that calls and the
// run-time routines leave alone, and hand out R0 and R1, which carry results, last.
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/registers.h"
#include "output/asm_print.h"

namespace {

constexpr RegisterNumber kByteOrder[] = {13, 9, 15, 11, 14, 10, 16, 12, 5, 7, 6, 8, 4, 3, 2, 1};
constexpr RegisterNumber kWordOrder[] = {115, 113, 111, 109, 116, 114, 112, 110,
                                         107, 105, 103, 108, 106, 104, 102, 101};
constexpr RegisterNumber kDoubleOrder[] = {208, 207, 206, 205, 204, 203, 202, 201};
constexpr RegisterNumber kQuadOrder[] = {404, 403, 402, 401};

template <std::size_t N>
RegisterNumber first_free(const CompileRun& run, const RegisterNumber (&order)[N])
{
    for (RegisterNumber r : order)
        if (reg_is_free(run, r))
            return r;
    return reg::kNone;
}

RegisterNumber first_free_of_width(const CompileRun& run, int width)
{
    switch (width) {
    case 1: return first_free(run, kByteOrder);
    case 2: return first_free(run, kWordOrder);
    case 4: return first_free(run, kDoubleOrder);
    default: return first_free(run, kQuadOrder);
    }
}

// The next register of `width` taken, kNone when none is free; false for a width no register
// has. When none is free, values kept by the expression go to the stack top, oldest first, as
// far as the order of the stack allows.
bool take_register(CompileRun& run, int width, RegisterNumber& taken)
{
    if (width != 1 && width != 2 && width != 4 && width != 8)
        return false;
    taken = first_free_of_width(run, width);
    while (taken == reg::kNone && spill_held_value(run))
        taken = first_free_of_width(run, width);
    if (taken == reg::kNone)
        gen_error(run, " (gen_reg_alloc) No free register for relocation\n");
    else
        reg_set_state(run, taken, RegisterState::kTaken);
    return true;
}

// The select bit of a pointer register: r0 to r6 have one, and a pair (r0,r1) to (r4,r5) is
// selected through its low word.
const char* seg_select_bit(RegisterNumber r)
{
    static constexpr const char* kSelectBits[] = {"?C_R0SEG", "?C_R1SEG", "?C_R2SEG", "?C_R3SEG",
                                                  "?C_R4SEG", "?C_R5SEG", "?C_R6SEG"};
    RegisterNumber word = r;
    if (is_double_reg(r)) {
        if (r > reg::kR2R3 + 1)
            return nullptr;
        word = reg_low_word(r);
    }
    if (!is_word_reg(word) || word > reg::kR6)
        return nullptr;
    return kSelectBits[word - reg::kFirstWord];
}

}  // namespace

OperandDesc gen_reg_alloc(CompileRun& run, const OperandDesc& d)
{
    OperandDesc placed = d;
    int width = d.typeCode == operand_type::kStruct ? 2 : d.size;   // a structure: its address
    RegisterNumber taken = reg::kNone;
    if (take_register(run, width, taken))
        placed.reg = taken;
    placed.addrKind = addr_kind::kRegister;
    std::fill(std::begin(placed.constValue), std::end(placed.constValue), uint8_t{0});
    placed.name = nullptr;
    placed.displacement = 0;
    placed.frameOffset = 0;
    return placed;
}

OperandDesc take_call_result(const OperandDesc& d)
{
    OperandDesc result = d;
    if (d.addrKind != addr_kind::kCallResult && d.addrKind != addr_kind::kCallResultThroughR0)
        return result;
    result.addrKind = addr_kind::kRegister;
    if (d.typeCode == operand_type::kStruct) {
        // The structure's address: left in R0, unless it was moved on while the structure was
        // kept.
        result.reg = d.reg != reg::kNone ? d.reg : reg::kR0;
        result.space = d.addrKind == addr_kind::kCallResultThroughR0 ? 4 : 12;
        return result;
    }
    switch (d.size) {
    case 1: result.reg = reg::kR0L; break;
    case 4: result.reg = reg::kR0R1; break;
    case 8: result.reg = reg::kR0R3; break;
    default: result.reg = reg::kR0; break;
    }
    return result;
}

void gen_seg_select(CompileRun& run, int set, RegisterNumber r)
{
    if (const char* bit = seg_select_bit(r))
        asm_printf(run, "\t%s\t%s\n", set != 0 ? "SETB" : "CLR", bit);
}
