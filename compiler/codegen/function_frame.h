// Function heads and tails, return values and the stack adjustments of the calling
// convention. Arguments are pushed last first as whole words; results come back in R0L, R0,
// R0:R1 or R0-R3, a structure through a hidden pointer pushed after the arguments. R7 is the
// stack pointer; a frame place is addressed from it with the bytes pushed since the frame was
// reserved added, a parameter beyond the frame with the frame-size symbol, the saved registers
// and the return address added too.
#pragma once

#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

namespace function_kind {
inline constexpr int32_t kOrdinary = 0;
inline constexpr int32_t kMainSystem = 2;   // main in system mode, the default
inline constexpr int32_t kMainUser = 3;
inline constexpr int32_t kInterrupt = 4;
}  // namespace function_kind

namespace function_head_flags {
inline constexpr uint32_t kSaveAll = 1u << 2;     // R0 to R7 saved around the body
inline constexpr uint32_t kSaveLow = 1u << 3;     // R0 to R3
}  // namespace function_head_flags

// What the head and the tail of a function need of its definition.
struct FunctionHead {
    char* name;          // owned: the prefixed name
    int32_t kind;        // function_kind
    int32_t vector;      // interrupt vector number
    int32_t bank;        // register bank
    int32_t priority;
    int32_t callModel;   // 2 small (CALL), 4 large, 5 huge (FCALL)
    uint32_t flags;      // function_head_flags
};

// The head: segments, start-up and interrupt symbols, the register saves and the frame.
// `returns` gives the return type (a structure comes back through a hidden pointer).
void gen_function_prologue(CompileRun& run, const FunctionHead& head, const OperandDesc& returns);
// A float parameter whose argument came promoted to a double: the double at the parameter's
// place is narrowed to the float kept there. Called after the head.
void gen_narrow_parameter(CompileRun& run, const OperandDesc& parameter);
// A return statement: the value (size 0: none) into the result registers, then the jump to
// the function's tail.
void gen_return_value(CompileRun& run, OperandDesc value);
// The tail: frame release, register restores, return and the frame-size definition.
void gen_function_epilogue(CompileRun& run, const FunctionHead& head, long frame_size);

// R7 moved by n bytes (positive: released) and the push depth with it.
void gen_stack_adjust(CompileRun& run, long n);
// R7 moved by the value of `symbol`: up for a positive sign, down otherwise.
void gen_frame_adjust(CompileRun& run, int sign, const char* symbol);
