// Fambry's command line: switches, object files and libraries in their order, and the
// "TO <output>" tail.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct FambryOptions {
    bool hex_output = false;       // /Fhex
    bool best_fit = false;         // /Galgo
    bool case_insensitive = false; // /Gcaseno
    bool warn_duplicates = false;  // /Gdup
    bool overlap = false;          // /Goverlap
    bool auto_make = false;        // /Gamake
    bool full_map = false;         // /Lprint
    std::vector<std::string> objects;
    std::vector<std::string> libraries;
    std::string output_base;       // without extension
};

// Either the options, or the exit code after the complaint has been written.
struct FambryParse {
    std::optional<FambryOptions> options;
    int exit_code = 0;
};

FambryParse parse_fambry_arguments(std::span<char* const> args);

// A linkable file name: "." fourth from last, then l/o, i/b, b/j in any case.
bool is_link_input(std::string_view name);
bool is_object_file(std::string_view name);
