// Test support: a program that calls one double routine once per row of an operand table and
// prints what it returns.
//
// Each row gives the routine X in R3:R2:R1:R0 and Y on the stack, addressed by R6, as compiled
// code passes the two operands of a double routine. After each call the program prints the low
// byte of PSW, R0 to R3 and the difference between R6 and the stack pointer (0 when R6 was
// kept); R4 and R5 hold the program's own table pointer and count across the calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime_program.h"

struct DoublePair {
    uint64_t x;
    uint64_t y;
};

struct DoubleResult {
    uint64_t value = 0;    // R3:R2:R1:R0
    uint8_t flags = 0;     // PSW low byte
    bool r6_kept = false;  // R6 still addressed the operand, and the operand was unchanged
};

struct DoubleRun {
    ProgramResult program;
    std::vector<DoubleResult> results;
};

DoubleRun call_double_routine(const MemoryModel& model, const std::string& routine,
                              const std::vector<DoublePair>& rows);
