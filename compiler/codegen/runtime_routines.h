// The run-time library routines that stand in for float, double and 32-bit operations. Each
// name handed out is recorded once in the unit's list of used routines, which the module's
// end declares as EXTRN CODE.
#pragma once

#include <string>
#include <vector>

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

struct CompileRun;

inline constexpr std::size_t kMaxUsedRoutines = 100;
// The name given for an operation that has no routine.
inline constexpr const char* kNoRoutine = "!LibOpERR!";
// The bytes of a double, which the double routines take on the stack.
inline constexpr long kDoubleBytes = 8;

// True when `name` is in `list` (compared exactly) or has been appended; false when the list
// already holds `capacity` names.
bool name_list_add(std::vector<std::string>& list, std::size_t capacity, const std::string& name);

// Records `name` among the unit's routines (a full list is internal error 610; the name is
// still used) and gives it back.
const char* record_routine(CompileRun& run, const char* name);

const char* float_routine(CompileRun& run, GenOp op);
const char* float_conv_routine(CompileRun& run, OperandType from, OperandType to);
// Letter U chooses the unsigned routine.
const char* long_routine(CompileRun& run, GenOp op, char letter);
// k when `op` is a multiply and `right` the constant 2 to the power k (k at least 1): a long
// multiplied so is its left operand shifted left by k, signed or not, and needs no routine.
// 0 otherwise.
int long_multiply_shift(GenOp op, const OperandDesc& right);
// `reversed`: the operands come in exchanged.
const char* double_routine(CompileRun& run, GenOp op, bool reversed);
const char* double_conv_routine(CompileRun& run, OperandType from, OperandType to);

// After a float or double compare routine: tests its result in r0l and branches to `label`
// when `op` holds. Gives "?ERROR?" and prints nothing for an operation that is no relation.
const char* gen_cmp_result_branch(CompileRun& run, GenOp op, const std::string& label);
// The same with the result code in the byte register named `code`.
const char* gen_cmp_code_branch(CompileRun& run, GenOp op, const char* code, const std::string& label);
