// The XA registers as the code generator numbers them, their texts and relations, and the
// use mask from which temporaries are taken.
//   1-16     byte registers R0L, R0H, R1L, ... R7H (odd: the low byte of word (n-1)/2)
//   101-116  word registers R0 to R15
//   201-208  pairs (R0,R1) to (R14,R15), the even register holding the low word
//   401-404  quads (R0-R3) to (R12-R15) for doubles, the lowest register the lowest word
// R7 is the stack pointer; R6 and R8 to R15 are never handed out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "codegen/operand_desc.h"

struct CompileRun;

namespace reg {
inline constexpr RegisterNumber kNone = 0;
// The first and the last number of each width.
inline constexpr RegisterNumber kFirstByte = 1;
inline constexpr RegisterNumber kLastByte = 16;
inline constexpr RegisterNumber kFirstWord = 101;
inline constexpr RegisterNumber kLastWord = 116;
inline constexpr RegisterNumber kFirstPair = 201;
inline constexpr RegisterNumber kLastPair = 208;
inline constexpr RegisterNumber kFirstQuad = 401;
inline constexpr RegisterNumber kLastQuad = 404;
// The registers the generator names.
inline constexpr RegisterNumber kR0L = 1;
inline constexpr RegisterNumber kR0 = 101;
inline constexpr RegisterNumber kR1 = 102;
inline constexpr RegisterNumber kR2 = 103;
inline constexpr RegisterNumber kR5 = 106;
inline constexpr RegisterNumber kR6 = 107;
inline constexpr RegisterNumber kR7 = 108;
inline constexpr RegisterNumber kR0R1 = 201;
inline constexpr RegisterNumber kR2R3 = 202;
inline constexpr RegisterNumber kR0R3 = 401;
}  // namespace reg

// A register's state in the use mask.
enum class RegisterState { kFree = 0, kTaken = 3 };

// Words of a value of 1, 2, 4 or 8 bytes.
inline int value_words(int32_t size) { return size == 8 ? 4 : size == 4 ? 2 : 1; }

bool is_byte_reg(RegisterNumber r);
bool is_word_reg(RegisterNumber r);
bool is_double_reg(RegisterNumber r);
bool is_quad_reg(RegisterNumber r);
// R0 and its parts, which carry a function's result.
bool is_return_reg(RegisterNumber r);
// Whether the two registers share a byte.
bool reg_overlaps(RegisterNumber a, RegisterNumber b);
// R0, R2, ..., R14: the low words of the pairs.
bool is_pair_low_word(RegisterNumber r);

// The register's texts, one per word it spans ("r4", "r5"; "r0l"); unused slots read "ERR".
using RegisterNames = std::array<std::string, 4>;
RegisterNames reg_name(RegisterNumber r);
// The text of the register's first word ("r4"; "r0l" for a byte).
std::string reg_text(RegisterNumber r);
// "r2,r3" of the word registers in `mask` (bit k: Rk), as PUSH and POP list them.
std::string word_register_list(uint32_t mask);
// The result registers that take a value of `size` bytes: R0L, R0, R0:R1 or R0-R3.
RegisterNumber result_register(int32_t size);

// Relations between the widths; 0 where a register has none.
RegisterNumber reg_low_byte(RegisterNumber r);
RegisterNumber reg_high_byte(RegisterNumber r);
RegisterNumber reg_low_word(RegisterNumber r);
RegisterNumber reg_high_word(RegisterNumber r);
RegisterNumber reg_double_of(RegisterNumber r);

// The use mask.
bool reg_is_free(const CompileRun& run, RegisterNumber r);
void reg_set_state(CompileRun& run, RegisterNumber r, RegisterState state);
void reserve_fixed_regs(CompileRun& run);
// All registers free but the fixed ones: at every function head.
void gen_reset_regs(CompileRun& run);
void operand_release_reg(CompileRun& run, const OperandDesc& d);
// Whether the value in `r` can grow to `width` bytes in place.
bool reg_can_widen(const CompileRun& run, RegisterNumber r, int width);
bool reg_any_free(const CompileRun& run, int width);
bool is_reg_operand(const OperandDesc& d, RegisterNumber r);

// A copy of `d` placed in a newly taken register of its width (2 for a structure's address);
// register 0 and internal error 610 when none is free.
OperandDesc gen_reg_alloc(CompileRun& run, const OperandDesc& d);
// A call's result as the registers it comes back in.
OperandDesc take_call_result(const OperandDesc& d);
// Sets (non-zero) or clears the bit that makes indirect access through a pointer register use
// the extra segment.
void gen_seg_select(CompileRun& run, int set, RegisterNumber r);
