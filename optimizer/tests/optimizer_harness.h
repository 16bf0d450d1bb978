// Runs the optimizer on text held in memory and records what it tells the host, so that a
// test reads as: these lines in, these lines out, these messages, this result.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tool_contract.h"

struct SentMessage {
    MsgType kind;
    std::string tool;
    int number;
    std::string file;  // "(null)" when none was passed
    long line;
    std::string text;

    bool operator==(const SentMessage&) const = default;
};

struct ProgressCall {
    long line;
    int pass;

    bool operator==(const ProgressCall&) const = default;
};

struct RunResult {
    std::string output;
    int result = -1;
    unsigned errors = 0;
    std::vector<SentMessage> messages;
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
