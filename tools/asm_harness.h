// The assembler harness: fills an AsmFileSetStruct from command-line flags, calls
// AsmCompileExported through the hosts' loader, and prints every message and (on request)
// every progress call the library makes, then its result and counters. A developer's way to
// run the assembler with any record, including the odd ones (null words, null counters, a
// progress callback that asks to stop).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "records.h"

struct HarnessOptions {
    std::optional<std::string> source;
    std::optional<std::string> object;
    std::optional<std::string> listing;
    std::optional<std::string> debug_file;
    std::optional<std::string> module_name;
    std::optional<std::string> title;
    std::optional<std::string> date;
    uint32_t asm_flags = 0;
    uint32_t object_flags = 0;
    uint32_t listing_flags = 0;
    int32_t code_model = 2;
    int32_t data_model = 2;
    int32_t register_count = 16;
    int32_t radix = 10;
    int32_t page_length = 60;
    std::optional<std::string> segment_names[8];  // TEXTSEG ... BSSSEG
    bool null_segment_names = false;
    bool null_callbacks = false;
    bool null_counters = false;
    bool show_progress = false;
    int stop_at = 0;                  // the n-th progress call answers 1; 0: never
    std::filesystem::path library_dir;  // where quissel.so is; empty: ../bin beside the harness
};

// Reads the flags; on a wrong flag returns nothing and describes it in `error`.
std::optional<HarnessOptions> parse_harness_arguments(std::span<char* const> args, std::string& error);

// The record the options describe. The strings it points to live in `options`.
AsmFileSetStruct build_record(const HarnessOptions& options);

struct HarnessResult {
    int result = 0;
    unsigned errors = 0;
    unsigned warnings = 0;
    int messages = 0;
    int progress_calls = 0;
};

// Calls the assembler once and writes what it reports to `out`: one line per message
// ("message <kind> <tool> <number> <"file" or -> <line> <text>"), per progress call with
// `show_progress`, and finally "result <r> errors <e> warnings <w>".
HarnessResult run_harness(const HarnessOptions& options, std::ostream& out);

extern const char* const kHarnessUsage;
