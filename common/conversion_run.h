// What the tools called with a ConvFileSetStruct (the hex converter and the stripper) share of
// a run: our copies of the host's callback and file names, the input opened read-only, the
// output staged under a temporary name beside it, one record buffer, and the way they report:
// uncounted, under the tool's tag, with the input file and no number or line. A reported
// failure ends the run with the kernel's fatal stop, which the entry guard turns into result 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "input_file.h"
#include "kernel/tool_entry.h"
#include "object_record.h"
#include "records.h"
#include "staged_output.h"
#include "tool_contract.h"

struct ConversionRun {
    ConversionRun(const ConvFileSetStruct& params, std::string_view tool_tag);

    kernel::Reporter report;       // under the tool's tag: "PALLORY", "STRIP"
    bool has_input;
    bool has_output;
    std::string input_name;        // our copies of the host's names
    std::string output_name;
    InputFile input;
    std::string input_failure;     // why the input could not be opened or closed
    std::optional<StagedOutput> output;  // the temporary that becomes the output
    ObjectRecord record;           // one buffer, grown to the largest record read
};

void report(const ConversionRun& run, MsgType kind, std::string_view text);

// Reports and ends the run.
[[noreturn]] void stop(const ConversionRun& run, MsgType kind, std::string_view text);

// Reports `text` as `stop` does and, on a second line of the same kind, the file the failure
// concerns with the system's reason ("out.hex" and "No space left on device"); then ends the
// run. The tools' texts have no place for either.
[[noreturn]] void stop_with_reason(const ConversionRun& run, MsgType kind, std::string_view text,
                                   const std::string& file, std::string_view reason);

// The same for a failure of the input: its name and why it could not be opened or closed.
[[noreturn]] void stop_for_input(const ConversionRun& run, MsgType kind, std::string_view text);

// The same for a failure of the output: its name and the reason its staged file gave.
[[noreturn]] void stop_for_output(const ConversionRun& run, MsgType kind, std::string_view text);

// Opens the input for reading only; false when there is none or it can't be opened (the reason
// is kept for `stop_for_input`).
bool open_input(ConversionRun& run);

// Closes the input; false when closing fails (the reason is kept for `stop_for_input`).
bool close_run_input(ConversionRun& run);

// Creates the output's temporary; false when there is no output name or it can't be created.
bool open_output(ConversionRun& run);

// Reads the next record of the input into `run.record`; false at the end of the file. A record
// cut short by the end of the file, or a read that fails, reports `text` as `kind` and ends the
// run: a failing read is not the end of the file. Checksums are not judged.
bool read_next_record(ConversionRun& run, MsgType kind, std::string_view text);

// The body of a conversion entry: builds the run, does the work, and answers 0, or 2 when the
// run ended early; warnings do not change the result. Nothing escapes to the host; the run's
// files close and its temporary goes when the run is destroyed.
template <typename Run>
ExitCode run_conversion(const ConvFileSetStruct& record, void (*work)(Run&))
{
    return static_cast<ExitCode>(
        kernel::run_entry<Run>(record, nullptr, nullptr, work, EXIT_ERRORS));
}
