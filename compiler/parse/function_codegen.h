// What the code generator receives for a function body: the record of its head and tail, and
// the entry points that write them and the jumps to labels.
#pragma once

#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

namespace function_head_kind {
inline constexpr int32_t kOrdinary = 0;
inline constexpr int32_t kMainSystem = 2;
inline constexpr int32_t kMainUser = 3;
inline constexpr int32_t kInterrupt = 4;
}  // namespace function_head_kind

namespace function_head_flags {
inline constexpr int32_t kSaveAllRegisters = 1 << 2;
inline constexpr int32_t kSaveBankRegisters = 1 << 3;
}  // namespace function_head_flags

struct FunctionHead {
    char* asmName;   // owned by the caller
    int32_t kind;
    int32_t vector;
    int32_t bank;
    int32_t priority;
    int32_t codeModel;   // 2 small, 4 large, 5 huge
    int32_t flags;
};

void gen_function_prologue(CompileRun& run, FunctionHead& head, OperandDesc& ret);
void gen_function_epilogue(CompileRun& run, FunctionHead& head, long frame_size);
void gen_goto(CompileRun& run, const char* target);
