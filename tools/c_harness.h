// The compiler harness: fills a CompileFileSetStruct as the console C driver does for one
// source, lets any field be set or made null by name, calls VivavurIZE through the hosts'
// loader, and records every message and every progress call the library makes, then its
// result and counters. The files the compiler writes are left where they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "records.h"

struct CHarnessOptions {
    std::string source;
    std::map<std::string, int64_t> numbers;                    // numeric fields by name
    std::map<std::string, std::optional<std::string>> texts;   // string fields; none: null
    bool null_callbacks = false;
    bool null_counters = false;
    int stop_at = 0;                     // the n-th progress call on answers 1; 0: never
    std::filesystem::path library_dir;   // where nemrath.so is; empty: ../bin beside the harness
};

// Reads the flags; on a wrong flag returns nothing and describes it in `error`.
std::optional<CHarnessOptions> parse_c_harness_arguments(std::span<char* const> args,
                                                         std::string& error);

// The record the options describe; the strings it points to live in `options`.
CompileFileSetStruct build_compile_record(const CHarnessOptions& options);

struct CHarnessMessage {
    int kind;
    int number;
    std::string file;   // "-" for none
    long line;
    std::string text;
};

struct CHarnessProgress {
    std::string file;
    long line;
    int pass, fatal_flag, errors, warnings, percent;
};

struct CHarnessResult {
    int result = 0;
    unsigned errors = 0;
    unsigned warnings = 0;
    std::vector<CHarnessMessage> messages;
    std::vector<CHarnessProgress> progress;
};

// Calls the compiler once and writes what it reports to `out`: one line per message
// ("message <kind> <tool> <number> <"file" or -> <line> <text>"), one per progress call
// ("progress <"file" or -> <line> <pass> <fatal> <errors> <warnings> <percent>"), and finally
// "result <r> errors <e> warnings <w>".
CHarnessResult run_c_harness(const CHarnessOptions& options, std::ostream& out);

extern const char* const kCHarnessUsage;
