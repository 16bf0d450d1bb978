// Runs the optimizer's driver on text in memory with the host's capturing callbacks, and
// checks rewrites case by case.
#include "optimizer_harness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver.h"

namespace optimizer {

// Runs the driver on a string and gathers what it wrote and reported into one RunResult. The
// record carries the callbacks and options into the run, and the messages and progress calls are
// read back from the host capture afterwards. The capture must therefore exist before
// optimize_text starts and outlive it. The other helpers build framed input for this function or
// compare its output.
RunResult optimize_string(const std::string& input, const RunOptions& options)
{
    RunResult result;
    HostCapture host;
    // A non-zero answer is given only at the chosen line; the default of -1 matches no real line
    // number.
    host.answer = [&](const CapturedProgress& call) {
        return call.line == options.stop_at_line ? 1 : 0;
    };
    OptFileSetStruct record{};
    record.msgOut = capture_msg_out;
    record.update = capture_update;
    record.inputFile = options.input_path.c_str();
    record.asmFlags = options.asm_flags;
    record.optimizeFlags = options.optimize_flags;
    OptRun run(record);
    run.input = input;
    std::ostringstream output;
    result.result = optimize_text(run, output);
    result.output = output.str();
    result.errors = run.report.errors();
    result.messages = host.messages;
    for (const CapturedProgress& call : host.progress)
        result.progress.push_back({call.line, call.pass});
    return result;
}

std::string lines(std::initializer_list<std::string> text)
{
    std::string joined;
    for (const std::string& line : text)
        joined += line + "\n";
    return joined;
}

std::string in_segment(std::initializer_list<std::string> body)
{
    return "?TEXT\tSEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC\n" + lines(body) + "\tENDS\n\tEND\n";
}

std::string read_file(const std::string& path)
{
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void expect_rewrites(const std::vector<RewriteCase>& cases, uint32_t flags)
{
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult run = optimize_string(in_segment(c.in), {.optimize_flags = flags});
        EXPECT_EQ(run.output, in_segment(c.out));
        EXPECT_EQ(run.result, EXIT_CLEAN);
    }
}

}  // namespace optimizer
