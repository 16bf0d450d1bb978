// Register numbers, texts, relations and the use mask.
#include "codegen/registers.h"

#include "run.h"

namespace {

// The mask bits a register covers: two per word register, one per byte.
uint32_t reg_bits(RegisterNumber r)
{
    if (is_byte_reg(r))
        return 1u << (r - 1);
    if (is_word_reg(r))
        return 3u << (2 * (r - 101));
    if (is_double_reg(r))
        return 0xFu << (4 * (r - 201));
    if (is_quad_reg(r))
        return 0xFFu << (8 * (r - 401));
    return 0;
}

// The register's lowest mask bit.
int reg_shift(RegisterNumber r)
{
    if (is_byte_reg(r))
        return r - 1;
    if (is_word_reg(r))
        return 2 * (r - 101);
    return is_double_reg(r) ? 4 * (r - 201) : 8 * (r - 401);
}

// The state over the register's bits: its bit 0 for a byte, both bits once per word.
uint32_t state_pattern(RegisterNumber r, int state)
{
    if (reg_bits(r) == 0)
        return 0;   // not a register
    uint32_t two = static_cast<uint32_t>(state & 3);
    uint32_t per_word = two | two << 2 | two << 4 | two << 6;
    uint32_t pattern = is_byte_reg(r) ? static_cast<uint32_t>(state & 1) : per_word;
    return (pattern << reg_shift(r)) & reg_bits(r);
}

constexpr uint32_t kFixedRegs = 0xFFFFF000u;   // R6, R7 and R8 to R15

// The other byte of a byte register's word.
RegisterNumber other_byte(RegisterNumber r) { return r % 2 != 0 ? r + 1 : r - 1; }
// The other word of a word register's pair.
RegisterNumber other_word(RegisterNumber r) { return is_pair_low_word(r) ? r + 1 : r - 1; }

}  // namespace

bool is_byte_reg(RegisterNumber r) { return r >= 1 && r <= 16; }
bool is_word_reg(RegisterNumber r) { return r >= 101 && r <= 116; }
bool is_double_reg(RegisterNumber r) { return r >= 201 && r <= 208; }
bool is_quad_reg(RegisterNumber r) { return r >= 401 && r <= 404; }
bool is_return_reg(RegisterNumber r) { return (r >= 1 && r <= 4) || r == 101 || r == 102 || r == 201; }
bool is_pair_low_word(RegisterNumber r) { return is_word_reg(r) && (r - 101) % 2 == 0; }

RegisterNames reg_name(RegisterNumber r)
{
    RegisterNames names{"ERR", "ERR", "ERR", "ERR"};
    auto word = [](int k) { return "r" + std::to_string(k); };
    if (is_byte_reg(r))
        names[0] = word((r - 1) / 2) + ((r - 1) % 2 == 0 ? "l" : "h");
    else if (is_word_reg(r))
        names[0] = word(r - 101);
    else if (is_double_reg(r))
        for (int i = 0; i < 2; ++i)
            names[static_cast<std::size_t>(i)] = word(2 * (r - 201) + i);
    else if (is_quad_reg(r))
        for (int i = 0; i < 4; ++i)
            names[static_cast<std::size_t>(i)] = word(4 * (r - 401) + i);
    return names;
}

RegisterNumber reg_low_byte(RegisterNumber r)
{
    if (is_byte_reg(r))
        return r;
    if (is_word_reg(r) && r <= 108)
        return 2 * (r - 101) + 1;
    if (r >= 201 && r <= 204)
        return 4 * (r - 201) + 1;
    if (r == 401 || r == 402)
        return 8 * (r - 401) + 1;
    return 0;
}

RegisterNumber reg_high_byte(RegisterNumber r)
{
    if (is_byte_reg(r))
        return r;
    if (is_word_reg(r) && r <= 108)
        return 2 * (r - 101) + 2;
    // The high byte of a pair is the high byte of its high word.
    if (r >= 201 && r <= 204)
        return 4 * (r - 201) + 4;
    return 0;
}

RegisterNumber reg_low_word(RegisterNumber r)
{
    if (is_byte_reg(r))
        return 101 + (r - 1) / 2;
    if (is_word_reg(r))
        return r;
    if (is_double_reg(r))
        return 101 + 2 * (r - 201);
    return 0;
}

RegisterNumber reg_high_word(RegisterNumber r)
{
    if (is_byte_reg(r))
        return 101 + (r - 1) / 2;
    if (is_word_reg(r))
        return r;
    if (is_double_reg(r))
        return 102 + 2 * (r - 201);
    return 0;
}

RegisterNumber reg_double_of(RegisterNumber r)
{
    if (is_byte_reg(r))
        return 201 + (r - 1) / 4;
    if (is_word_reg(r))
        return 201 + (r - 101) / 2;
    if (is_double_reg(r))
        return r;
    if (r == 401)
        return 201;
    return 0;
}

bool reg_is_free(const CompileRun& run, RegisterNumber r)
{
    uint32_t bits = reg_bits(r);
    return bits != 0 && (run.codegen.reg_mask & bits) == 0;
}

void reg_set_state(CompileRun& run, RegisterNumber r, int state)
{
    uint32_t bits = reg_bits(r);
    run.codegen.reg_mask = (run.codegen.reg_mask & ~bits) | state_pattern(r, state);
}

void reserve_fixed_regs(CompileRun& run) { run.codegen.reg_mask |= kFixedRegs; }

void gen_reset_regs(CompileRun& run)
{
    run.codegen.reg_mask = 0;
    reserve_fixed_regs(run);
}

void operand_release_reg(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind == addr_kind::kRegister)
        reg_set_state(run, d.reg, 0);
    reserve_fixed_regs(run);
}

bool reg_can_widen(const CompileRun& run, RegisterNumber r, int width)
{
    switch (width) {
    case 1:
        return true;
    case 2:
        if (is_word_reg(r) || is_double_reg(r))
            return true;
        return is_byte_reg(r) && reg_is_free(run, other_byte(r));
    case 4:
        if (is_double_reg(r))
            return true;
        if (is_word_reg(r))
            return reg_is_free(run, other_word(r));
        return is_byte_reg(r) && reg_is_free(run, other_byte(r)) &&
               reg_is_free(run, other_word(reg_low_word(r)));
    default:
        return false;
    }
}

bool reg_any_free(const CompileRun& run, int width)
{
    auto any = [&](RegisterNumber first, RegisterNumber last, RegisterNumber skip) {
        for (RegisterNumber r = first; r <= last; ++r)
            if (r != skip && reg_is_free(run, r))
                return true;
        return false;
    };
    switch (width) {
    case 1: return any(1, 16, 0);
    case 2: return any(101, 116, reg::kR7);   // the stack pointer is never a candidate
    case 4: return any(201, 208, 0);
    default: return false;
    }
}

bool is_reg_operand(const OperandDesc& d, RegisterNumber r)
{
    return d.addrKind == addr_kind::kRegister && d.reg == r;
}
