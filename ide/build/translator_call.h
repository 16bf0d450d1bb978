// Running the outside Embedded C++ translator once: load "convert", call `Convert` with the
// argument vector, fetch its message records with `GetErrInfo`, unload. A missing library or
// entry is reported through `report` and gives result 3 with no message records.
#pragma once

#include <filesystem>
#include <vector>

#include "convert_err_info.h"
#include "tool_loader.h"

// The most message records the translator is asked for.
inline constexpr int kTranslatorMessageRoom = 100;

struct TranslatorRun {
    int result = EXIT_FATAL;                // `Convert`'s answer; 0 is success
    std::vector<ConvertErrInfo> messages;   // at most kTranslatorMessageRoom
};

// `argv` holds `argc` arguments; `directory` is where "convert.so" is looked for.
TranslatorRun CallEcppTranslator(int argc, char** argv, const LoaderReport& report,
                                 const std::filesystem::path& directory = host_directory());
