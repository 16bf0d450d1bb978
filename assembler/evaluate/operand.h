// The operand record: one evaluated expression. An absolute expression carries its value; a
// relocatable one carries the fixup steps (FIXOP operations with operands) that the linker
// applies, left to right, to the value of one reference, a segment or an external symbol. The
// record is plain data, copied by value between the grammar, the evaluator and the encoders;
// the name it references is the symbol table's own text, which lasts the run.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

constexpr int kMaxSteps = 20;

struct AsmOperand {
    int defined = 1;         // every symbol of the expression is known
    int knownBefore = 1;     // pass 2: every symbol was defined before this line
    int space = 32;          // memory space of the value (MemorySpace)
    std::array<int32_t, kMaxSteps + 1> stepOperand{};  // entry 0 holds an absolute value
    int segmentRelative = 0; // the reference is a segment, else an external symbol
    int relocatable = 0;
    int segmentSymbol = 0;   // the bare name of a segment: its base address
    int simple = 1;          // the steps can be written as one fixup
    std::array<int32_t, kMaxSteps + 1> stepOp{};       // FIXOP codes; 0 at stepCount
    int stepCount = 1;
    int reference = 0;       // segment id or external index
    int registerSymbol = 0;  // a symbol of register space is in the expression
    int byteRegister = 0;
    int expectedKind = 0;    // the operand kind this position expects
    int bitScaled = 0;       // the reference's value is a byte address of a bit location
    int codeRegion = 0;
    std::string_view name;   // the referenced symbol: its name in the symbol table, or "$"

    // The value: the operand of the last step.
    int32_t value() const { return stepCount > 0 ? stepOperand[stepCount - 1] : 0; }
    void set_value(int32_t v)
    {
        if (stepCount > 0)
            stepOperand[stepCount - 1] = v;
    }
};

static_assert(std::is_trivially_copyable_v<AsmOperand>);

// The operand every leaf and every expression starts from (operand.cpp). New operands are
// copies of it: expressions make them all the time, and a copy is a few wide moves, where the
// compiler fills a new operand's arrays with a string instruction that is slow to start.
extern const AsmOperand kFreshOperand;
