// Test support: arithmetic steps written by the arithmetic emitter into functions, each run
// over a table of operand pairs by a hand-written main that is linked with the run-time
// library and run on the simulator. Every function reads its operands from where the case
// puts them (direct DATA, DATA through r6, a frame place, a parameter, a constant or a
// register) and leaves the result in a direct variable, whose bytes main prints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

enum class Place { kDirect, kData, kDataFixed, kLocal, kParameter, kConstant, kRegister };

struct ArithCase {
    GenOp op;
    OperandType type;         // the left operand's and the result's type
    OperandType right_type;   // differs from `type` only for a shift count
    Place left;
    Place right;
    Place result;
    uint64_t constant = 0;             // the right operand's bits when it is a constant
    RegisterNumber left_reg = 0;       // the registers of register places
    RegisterNumber right_reg = 0;
    RegisterNumber result_reg = 0;
    std::vector<RegisterNumber> busy;  // registers marked in use around the step
    bool through_operation = false;    // the operation generator places the result
};

struct OperandRow {
    uint64_t a;
    uint64_t b;
};

struct ArithRun {
    std::string failure;                       // build log, internal errors or a bad stop
    std::vector<std::vector<uint64_t>> results;   // per case, per row: the result's bits
    std::string code;                          // the generated functions
};

// Builds and runs a program whose main is `main_body` (its last line returns) followed by
// `tables`, with the generated `code` and the run-time routines it uses. The program declares
// the direct variables _a, _b, _r, the DATA variables _ma, _mb, _mr and the bits _p, _q, _x.
// Gives what the program printed, or fills `failure`.
std::string run_with_main(const std::string& main_body, const std::string& tables, const std::string& code,
                          const std::vector<std::string>& routines, std::string& failure);

// Runs every case over its rows (rows[i] for cases[i]) in one program.
ArithRun run_arith_cases(const std::vector<ArithCase>& cases, const std::vector<std::vector<OperandRow>>& rows);
