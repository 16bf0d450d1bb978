// Everything one conversion knows. Built inside the entry, so no run sees another's state;
// its files close, and an unfinished output's temporary goes, when it is destroyed.
#pragma once

#include <optional>
#include <string>

#include "intel_hex.h"
#include "input_file.h"
#include "object_record.h"
#include "records.h"
#include "staged_output.h"

struct PalloryRun {
    explicit PalloryRun(const ConvFileSetStruct& params)
        : msg_out(params.msgOut),
          has_input(params.inputFile != nullptr),
          has_output(params.outputFile != nullptr),
          input_name(params.inputFile ? params.inputFile : ""),
          output_name(params.outputFile ? params.outputFile : "")
    {
    }

    MsgOutCallback msg_out;
    bool has_input;
    bool has_output;
    std::string input_name;    // our copies of the host's names
    std::string output_name;
    InputFile input;
    std::optional<StagedOutput> output;
    HexAddressState hex;
    ObjectRecord record;       // one buffer, grown to the largest record read
    std::string lines;         // the hex lines of one content record
};
