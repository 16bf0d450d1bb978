// Register numbers, texts, relations and the use mask.
#include "codegen/registers.h"

#include "run.h"

namespace {

// The mask bits a register covers: two per word register, one per byte.
uint32_t reg_bits(RegisterNumber r)
{
    // Bits 0 to 15 serve the bytes and the words R0 to R7 alike, so taking R1H (4, bit 3) also
    // makes R1 (bits 2 and 3), the pair R0:R1 and the quad R0-R3 count as taken.
    if (is_byte_reg(r))
        return 1u << (r - 1);
    if (is_word_reg(r))
        return 3u << (2 * (r - reg::kFirstWord));
    if (is_double_reg(r))
        return 0xFu << (4 * (r - reg::kFirstPair));
    if (is_quad_reg(r))
        return 0xFFu << (8 * (r - reg::kFirstQuad));
    // kNone and numbers between the groups cover no bits. The callers rely on this: such a number
    // overlaps nothing, is never free, and setting its state changes nothing.
    return 0;
}

// The register's lowest mask bit.
int reg_shift(RegisterNumber r)
{
    // Meaningful only for a valid register: the last line treats whatever is left as a quad, so
    // state_pattern tests reg_bits before it calls this.
    if (is_byte_reg(r))
        return r - 1;
    if (is_word_reg(r))
        return 2 * (r - reg::kFirstWord);
    return is_double_reg(r) ? 4 * (r - reg::kFirstPair) : 8 * (r - reg::kFirstQuad);
}

// The state over the register's bits: its bit 0 for a byte, both bits once per word.
uint32_t state_pattern(RegisterNumber r, RegisterState state)
{
    if (reg_bits(r) == 0)
        return 0;   // not a register
    uint32_t two = static_cast<uint32_t>(state) & 3;
    // The two state bits are repeated over eight bits, enough for a quad; the final mask cuts them
    // to the register's width. For R2 taken, 0xFF << 4 is 0xFF0, and masked with 0x30 it leaves
    // 0x30.
    uint32_t per_word = two | two << 2 | two << 4 | two << 6;
    uint32_t pattern = is_byte_reg(r) ? (static_cast<uint32_t>(state) & 1) : per_word;
    return (pattern << reg_shift(r)) & reg_bits(r);
}

// Bits 12 to 31, two per word from R6 up. R0 to R5 are the remaining twelve bits.
constexpr uint32_t kFixedRegs = 0xFFFFF000u;   // R6, R7 and R8 to R15

// The other byte of a byte register's word.
RegisterNumber other_byte(RegisterNumber r) { return r % 2 != 0 ? r + 1 : r - 1; }
// The other word of a word register's pair.
RegisterNumber other_word(RegisterNumber r) { return is_pair_low_word(r) ? r + 1 : r - 1; }

}  // namespace

bool is_byte_reg(RegisterNumber r) { return r >= reg::kFirstByte && r <= reg::kLastByte; }
bool is_word_reg(RegisterNumber r) { return r >= reg::kFirstWord && r <= reg::kLastWord; }
bool is_double_reg(RegisterNumber r) { return r >= reg::kFirstPair && r <= reg::kLastPair; }
bool is_quad_reg(RegisterNumber r) { return r >= reg::kFirstQuad && r <= reg::kLastQuad; }
// The bytes run from R0L to R1H, so both halves of a two-word result count; R2, R3 and the quad
// R0-R3 do not.
bool is_return_reg(RegisterNumber r) { return (r >= reg::kR0L && r <= reg::kR0L + 3) || r == reg::kR0 || r == reg::kR1 || r == reg::kR0R1; }
bool reg_overlaps(RegisterNumber a, RegisterNumber b) { return (reg_bits(a) & reg_bits(b)) != 0; }
bool is_pair_low_word(RegisterNumber r) { return is_word_reg(r) && (r - reg::kFirstWord) % 2 == 0; }

RegisterNames reg_name(RegisterNumber r)
{
    // Slots not filled below keep "ERR", and so does the whole array for a number that is no
    // register. 4 gives "r1h", 202 gives "r2","r3", and 402 gives "r4" to "r7".
    RegisterNames names{"ERR", "ERR", "ERR", "ERR"};
    auto word = [](int k) { return "r" + std::to_string(k); };
    if (is_byte_reg(r))
        names[0] = word((r - 1) / 2) + ((r - 1) % 2 == 0 ? "l" : "h");
    else if (is_word_reg(r))
        names[0] = word(r - reg::kFirstWord);
    else if (is_double_reg(r))
        for (int i = 0; i < 2; ++i)
            names[static_cast<std::size_t>(i)] = word(2 * (r - reg::kFirstPair) + i);
    else if (is_quad_reg(r))
        for (int i = 0; i < 4; ++i)
            names[static_cast<std::size_t>(i)] = word(4 * (r - reg::kFirstQuad) + i);
    return names;
}

std::string reg_text(RegisterNumber r) { return reg_name(r)[0]; }

std::string word_register_list(uint32_t mask)
{
    // The mask here has one bit per word register, unlike the use mask with its two. Each name
    // brings a leading comma and the first is cut off: 0x0C builds ",r2,r3" and returns "r2,r3".
    // Bits above 7 are ignored, and an empty mask gives an empty text.
    std::string list;
    for (int k = 0; k < 8; ++k)
        if (mask & (1u << k))
            list += ",r" + std::to_string(k);
    return list.empty() ? list : list.substr(1);
}

RegisterNumber result_register(int32_t size)
{
    switch (size) {
    case 1: return reg::kR0L;
    case 4: return reg::kR0R1;
    case 8: return reg::kR0R3;
    // Size 2 ends here, and so does any size without a case of its own.
    default: return reg::kR0;
    }
}

RegisterNumber reg_low_byte(RegisterNumber r)
{
    if (is_byte_reg(r))
        return r;
    // Only R0 to R7 have byte numbers, so wider registers that start above R7 give 0. R2 (103)
    // gives 5, which is R2L; the pair R2:R3 (202) gives 5 as well.
    if (is_word_reg(r) && r <= reg::kR7)
        return 2 * (r - reg::kFirstWord) + 1;
    if (r >= reg::kFirstPair && r <= reg::kR0R1 + 3)
        return 4 * (r - reg::kFirstPair) + 1;
    // The quads R0-R3 and R4-R7; the second starts at byte 9, R4L.
    if (r == reg::kFirstQuad || r == reg::kR0R3 + 1)
        return 8 * (r - reg::kFirstQuad) + 1;
    return 0;
}

RegisterNumber reg_high_byte(RegisterNumber r)
{
    if (is_byte_reg(r))
        return r;
    if (is_word_reg(r) && r <= reg::kR7)
        return 2 * (r - reg::kFirstWord) + 2;
    // The high byte of a pair is the high byte of its high word.
    if (r >= reg::kFirstPair && r <= reg::kR0R1 + 3)
        return 4 * (r - reg::kFirstPair) + 4;
    // Quads have no answer here, although reg_low_byte has one for the first two.
    return 0;
}

RegisterNumber reg_low_word(RegisterNumber r)
{
    // Two byte numbers share a word: 5 and 6 both give 103, R2.
    if (is_byte_reg(r))
        return reg::kFirstWord + (r - 1) / 2;
    if (is_word_reg(r))
        return r;
    if (is_double_reg(r))
        return reg::kFirstWord + 2 * (r - reg::kFirstPair);
    return 0;
}

RegisterNumber reg_high_word(RegisterNumber r)
{
    // A byte or a word lies within one word, so its high word equals its low word; only a pair
    // gives different ones, as 202 gives R3 (104) here and R2 (103) there.
    if (is_byte_reg(r))
        return reg::kFirstWord + (r - 1) / 2;
    if (is_word_reg(r))
        return r;
    if (is_double_reg(r))
        return reg::kR1 + 2 * (r - reg::kFirstPair);
    return 0;
}

RegisterNumber reg_double_of(RegisterNumber r)
{
    // Four bytes or two words make a pair: byte 6 and word 104 both give 202, R2:R3.
    if (is_byte_reg(r))
        return reg::kFirstPair + (r - 1) / 4;
    if (is_word_reg(r))
        return reg::kFirstPair + (r - reg::kFirstWord) / 2;
    if (is_double_reg(r))
        return r;
    // Of the quads, only R0-R3 has an answer, its low pair.
    if (r == reg::kFirstQuad)
        return reg::kFirstPair;
    return 0;
}

bool reg_is_free(const CompileRun& run, RegisterNumber r)
{
    uint32_t bits = reg_bits(r);
    // Every bit must be clear: a word with one byte in use is not free. The test for zero bits
    // keeps an invalid number from passing as free.
    return bits != 0 && (run.codegen.reg_mask & bits) == 0;
}

void reg_set_state(CompileRun& run, RegisterNumber r, RegisterState state)
{
    // The register's old bits are cleared before the new ones go in, so the call sets the state
    // outright and leaves other registers alone. There is no use count: releasing a pair frees
    // both words, whoever took them.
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
        reg_set_state(run, d.reg, RegisterState::kFree);
    // Releasing an operand held in R6, for example, would clear a fixed register's bits and let
    // the allocator hand it out, so they are set again after each release.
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
        // A byte grows into its word, so the other half must be free, whether the value sits in
        // the low or the high byte.
        return is_byte_reg(r) && reg_is_free(run, other_byte(r));
    case 4:
        if (is_double_reg(r))
            return true;
        if (is_word_reg(r))
            return reg_is_free(run, other_word(r));
        // For R2L the test needs R2H and all of R3 free; the value's own byte is in use and is not
        // tested.
        return is_byte_reg(r) && reg_is_free(run, other_byte(r)) &&
               reg_is_free(run, other_word(reg_low_word(r)));
    // Width 8 is refused, even for a register that is already a quad.
    default:
        return false;
    }
}

bool reg_any_free(const CompileRun& run, int width)
{
    auto any = [&](RegisterNumber first, RegisterNumber last, RegisterNumber skip) {
        // Looks without taking anything or spilling, so the answer holds only until the mask next
        // changes.
        for (RegisterNumber r = first; r <= last; ++r)
            if (r != skip && reg_is_free(run, r))
                return true;
        return false;
    };
    switch (width) {
    case 1: return any(reg::kFirstByte, reg::kLastByte, reg::kNone);
    case 2: return any(reg::kFirstWord, reg::kLastWord, reg::kR7);   // the stack pointer is never a candidate
    case 4: return any(reg::kFirstPair, reg::kLastPair, reg::kNone);
    // Width 8 also answers false; stage_in_register asks about R0-R3 directly for a double.
    default: return false;
    }
}

bool is_reg_operand(const OperandDesc& d, RegisterNumber r)
{
    // The kind is tested too because other kinds can carry a register number, as a kept structure
    // result does in take_call_result.
    return d.addrKind == addr_kind::kRegister && d.reg == r;
}
