// The parts of the comparison emitter: one-word compares, two-word compares that test the
// high words first, and float and double compares through the run-time routines. Each part
// writes its compares and the branch to the target taken when the relation holds.
#pragma once

#include <string>

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

struct CompileRun;

inline constexpr const char* kRelEmitter = "gen_rel";

// The branch letter of an operand: C the carry, B a bit, U an unsigned type, blank signed.
char relation_letter(const OperandDesc& d);
// "\tmnemonic\tlabel\n" for the relation's branch with `letter`.
void rel_branch(CompileRun& run, GenOp relation, char letter, const std::string& label);
// A memory operand that must not be reached by the plain compare forms: DATA that needs its
// segment, XDATA and CODE. It is loaded into a register through the load paths first.
bool needs_staging(const OperandDesc& d);
// `d` loaded into a new register of its width; register 0 when none is free (reported).
OperandDesc stage_in_register(CompileRun& run, const OperandDesc& d);

// Memory left with a constant or address right (types 5 to 10).
void rel_memory_forms(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                      const std::string& label);
// Register left, one word (types 5 to 8).
void rel_register_word(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       const std::string& label);
// Register left, two words (types 9 and 10).
void rel_register_long(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       const std::string& label);
// Float (11) and double (19) operands of any kind, through ?c_fcmp and ?c_dcmp (or ?c_dcmpr,
// which takes its operands the other way round). The routines find the left operand greater
// when either is a NaN, so they are given the source's order: `exchanged` operands (gen_rel)
// go back, and the relation is tested as the source wrote it.
void rel_float(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
               const std::string& label, bool exchanged);
void rel_double(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                const std::string& label, bool exchanged);

// The high-word and low-word compares of a two-word comparison, each with the lines that
// prepare it. `failed`: a message was reported and only the final branch follows.
struct WordCompares {
    std::string high;
    std::string low;
    bool failed = false;
    bool low_zero = false;   // the right operand's low word is the constant 0
};
// High words first: unequal high words decide every relation but equality, equal ones pass
// to the low words, which compare unsigned. Against a low word of 0 they need not for >= and
// <: equal high words make the first hold and the second fail.
void rel_two_words(CompileRun& run, GenOp relation, char letter, const WordCompares& compares,
                   const std::string& label);

// A one-word constant as the compare writes it for the left operand's type.
std::string rel_constant_text(const OperandDesc& left, const OperandDesc& right);
void rel_stack_symbol_message(CompileRun& run);
