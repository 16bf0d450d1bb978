// Test support: a compile run over a source written into a scratch folder, with the host's
// callbacks captured. A test either scans the source token by token or compiles it whole.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host_capture.h"
#include "records.h"
#include "run.h"
#include "scratch_dir.h"

struct ScannedToken {
    int kind;
    std::string text;
    bool operator==(const ScannedToken&) const = default;
};

inline void PrintTo(const ScannedToken& t, std::ostream* out)
{
    *out << "{" << t.kind << ", \"" << t.text << "\"}";
}

class CompileFixture {
public:
    CompileFixture();

    // The record of a console driver's compile of `source_name` (limits 25 and 100).
    CompileFileSetStruct& record() { return record_; }
    std::string write_source(std::string_view text, std::string_view name = "a.i");

    // Compiles `text` through the entry's path; the result.
    int compile(std::string_view text);
    // Opens `text` for scanning and gives the run; scan() reads its tokens.
    CompileRun& open(std::string_view text);
    // The tokens to the end of the input or up to a fatal stop (which leaves `stopped` set).
    std::vector<ScannedToken> scan();

    ScratchDir dir;
    HostCapture host;
    unsigned errors = 0;
    unsigned warnings = 0;
    bool stopped = false;

private:
    CompileFileSetStruct record_{};
    std::string source_, asm_, debug_;
    std::unique_ptr<CompileRun> run_;
};
