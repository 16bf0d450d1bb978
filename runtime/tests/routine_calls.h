// Test support: a program that calls one run-time routine once per row of an operand table and
// prints what it returns, so that a test compares every row with the host's own result.
//
// Each row gives the routine A in R3:R2 and B in R1:R0 (the long and float routines' operand
// registers); the program prints R3:R2, R1:R0 and the low byte of PSW after each call. R4 and
// R5 hold the program's own table pointer and count across the calls, and R6 a mark that is
// printed at the end, so a routine that does not keep them shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime_program.h"

struct OperandPair {
    uint32_t a;
    uint32_t b;
};

struct RoutineResult {
    uint32_t a = 0;     // R3:R2
    uint32_t b = 0;     // R1:R0
    uint8_t flags = 0;  // PSW low byte: C is bit 7, Z bit 0
};

struct RoutineRun {
    ProgramResult program;
    std::vector<RoutineResult> results;  // one per row, as far as the program printed
    bool registers_kept = false;         // R4 to R6 came through every call
};

inline constexpr uint8_t kCarry = 0x80;
inline constexpr uint8_t kZero = 0x01;

// Calls `routine` for every row of `rows` in a program built for `model`; `extra` is more
// assembly text for the program (a handler, for example).
RoutineRun call_routine(const MemoryModel& model, const std::string& routine,
                        const std::vector<OperandPair>& rows, const std::string& extra = "");

// A reproducible spread of 32-bit operands: small and large magnitudes of both signs.
std::vector<uint32_t> spread_operands(unsigned seed, std::size_t count);
