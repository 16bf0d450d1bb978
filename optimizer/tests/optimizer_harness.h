// Runs the optimizer on text held in memory and records what it tells the host, so that a
// test reads as: these lines in, these lines out, these messages, this result.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host_capture.h"

namespace optimizer {

struct ProgressCall {
    long line;
    int pass;

    bool operator==(const ProgressCall&) const = default;
};

struct RunResult {
    std::string output;
    int result = -1;
    unsigned errors = 0;
    std::vector<CapturedMessage> messages;
    std::vector<ProgressCall> progress;
};

// optimizeFlags: bit 0 header lines first, bit 1 shortening, bit 3 redundancy and jumps.
inline constexpr uint32_t kRulesOnly = 0x08;   // redundancy and jumps; every line in input order
inline constexpr uint32_t kHostFlags = 0x0B;   // what the hosts pass for an optimized compile

struct RunOptions {
    uint32_t optimize_flags = kRulesOnly;
    uint32_t asm_flags = 2;       // identifiers keep their case
    long stop_at_line = -1;       // the progress answer is non-zero at this line mark
    std::string input_path = "in.asm";
};

RunResult optimize_string(const std::string& input, const RunOptions& options = {});

// Lines joined with line ends, each line ended.
std::string lines(std::initializer_list<std::string> text);

// Body lines placed in a code segment of a complete module, as the compiler frames a
// function; the frame passes through the optimizer unchanged.
std::string in_segment(std::initializer_list<std::string> body);

std::string read_file(const std::string& path);

// A body in, the body the optimizer writes out; `what` names the case.
struct RewriteCase {
    const char* what;
    std::initializer_list<std::string> in;
    std::initializer_list<std::string> out;
};

// Runs each case's body in a code segment with `flags` and expects its body out, cleanly.
void expect_rewrites(const std::vector<RewriteCase>& cases, uint32_t flags = kRulesOnly);

}  // namespace optimizer
