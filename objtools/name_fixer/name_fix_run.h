// Everything one run of the name fixer knows. Built inside the entry, so no run sees
// another's state; its files close, and an unfinished copy's temporary goes, when it is
// destroyed.
#pragma once

#include <optional>
#include <string>

#include "input_file.h"
#include "object_record.h"
#include "staged_output.h"

struct NameFixRun {
    NameFixRun(std::string input_path, std::string output_path)
        : input_name(std::move(input_path)), output_name(std::move(output_path))
    {
    }

    std::string input_name;
    std::string output_name;
    InputFile input;
    std::optional<StagedOutput> output;  // the copy, put in place when it is complete
    ObjectRecord record;                 // one buffer, grown to the largest record read
    std::string failure;  // why the run failed ("Can't open in.abs: Permission denied")
};
