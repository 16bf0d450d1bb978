// Velcor's command line: the switches with their sub-words, and the C sources in command-line
// order.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "targets.h"

struct VelcorOptions {
    bool word_sfr = false;                // /Asfr16
    bool overlap = false;                 // /Aoverlap
    bool registers_16 = false;            // /Ar16
    bool ansi_promotion = true;           // cleared by /Cnoansi
    int code_model = CODE_LARGE;          // /Ccm:s, /Ccm:l, /Ccm:h
    int data_model = DATA_MEDIUM;         // /Cdm:t ... /Cdm:h
    std::vector<std::string> definitions; // /D texts, in order
    bool extensions = true;               // cleared by /Gnocext
    bool ignore_warnings = false;         // /Gigw
    bool preprocess = true;               // cleared by /Gnocpp
    bool sfr_static = false;              // /Gstat
    bool source_priority = false;         // /Gspri
    int chip = CHIP_XAG3;                 // /Gxag3, /Gxas3, /Gxah4
    std::string include_path;             // /I paths joined with ";"
    bool listing = false;                 // /Lprint
    bool object = true;                   // cleared by /Onoobj
    bool optimize = true;                 // cleared by /Pnoopt
    std::vector<std::string> sources;
};

// Either the options, or the exit code after "Wrong parameter -..." has been written.
struct VelcorParse {
    std::optional<VelcorOptions> options;
    int exit_code = 0;
};

VelcorParse parse_velcor_arguments(std::span<char* const> args);

// A C source: "." second from last, then "c" or "C".
bool is_c_source(std::string_view name);
