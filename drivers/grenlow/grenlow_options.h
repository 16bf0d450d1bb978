// Grenlow's command line: the switches with their sub-words, and the assembly sources in
// command-line order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "targets.h"

struct GrenlowOptions {
    bool word_sfr = false;               // /Asfr16
    bool source_priority = false;        // /Aspri
    bool overlap = false;                // /Aoverlap
    bool preprocess = true;              // cleared by /Anoapp
    bool registers_16 = false;           // /Ar16
    std::vector<std::string> definitions;// /D texts, in order
    bool branch_expanding = true;        // cleared by /Gnoabr
    bool case_sensitive = true;          // cleared by /Gcaseno
    bool nop_elimination = false;        // /Gnope
    int chip = CHIP_XAG3;                // /Gxag3, /Gxas3, /Gxah4
    int code_model = CODE_LARGE;         // /Gcm:s, /Gcm:l, /Gcm:h
    int data_model = DATA_MEDIUM;        // /Gdm:t ... /Gdm:h
    std::string include_path;            // /I paths joined with ";"
    bool listing = false;                // /Lprint
    bool object = true;                  // cleared by /Onoobj
    std::vector<std::string> sources;
};

// Either the options, or the exit code after "Wrong parameter -..." has been written.
struct GrenlowParse {
    std::optional<GrenlowOptions> options;
    int exit_code = 0;
};

GrenlowParse parse_grenlow_arguments(std::span<char* const> args);

// An assembly source: "." fourth from last, then "asm" in any case.
bool is_assembly_source(std::string_view name);
