// The tool steps of one source in a compiling driver's pipeline (the assembler driver's and
// the C compiler driver's): every tool is called with fresh counters, and what it writes back
// is added to the source's totals and to the run's tally, so every tool's warnings count.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "tool_contract.h"
#include "tool_loader.h"

class SourceSteps {
public:
    explicit SourceSteps(const std::filesystem::path& tool_dir) : tool_dir_(tool_dir) {}

    // A new source: its totals start from zero.
    void start_source() { counts_ = {}; }

    // Calls one tool of `tool_dir` with `record` and fresh counters; true when its result is
    // a success. A missing library or entry is a failed step, and a library that cannot be
    // loaded an error of it.
    template <typename Entry, typename Record>
    bool call(const ToolBinding& binding, const Record& record)
    {
        StepCounts step;
        // Tool messages go to standard output; keep them after the lines already printed.
        std::fflush(stdout);
        int result = call_counted_tool_in<Entry>(tool_dir_, binding, write_error_line, record,
                                                 &step.errors, &step.warnings);
        std::fflush(stdout);
        counts_.errors += step.errors;
        counts_.warnings += step.warnings;
        tally_.add(result, step.errors, step.warnings);
        return !is_failure(result);
    }

    unsigned errors() const { return counts_.errors; }
    unsigned warnings() const { return counts_.warnings; }

    // The totals line after a source whose step failed, which ends the run.
    void print_failed_source_totals() const
    {
        std::printf("%u - error(s),%u - warning(s).\n", counts_.errors, counts_.warnings);
    }

    int exit_code() const { return tally_.exit_code(); }

    // The files a source includes, as the preprocessor finds them with `record` (whose output
    // goes to the run's work folder): a run of the preprocessor that says nothing and counts
    // for nothing, for a driver that must know them before the source's turn comes. Its
    // output and its list go again at once; a run that fails gives none.
    std::vector<std::string> included_files(CppFileSetStruct record) const;

private:
    struct StepCounts {
        unsigned errors = 0;
        unsigned warnings = 0;
    };

    std::filesystem::path tool_dir_;
    StepCounts counts_;  // the current source's: the sum over its steps
    StepTally tally_;
};

// Deletes an intermediate or a stale output; a file that is not there is not an error, and a
// device or pipe named as an output stays.
void remove_file_if_present(const std::string& name);

// After a step before the assembler failed: an object or listing of the source that an older
// run made no longer matches it, and is deleted so that it cannot look up to date.
void remove_stale_outputs(const std::string& object, const std::string& listing);
