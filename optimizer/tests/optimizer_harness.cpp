// The host callbacks are plain function pointers, so the harness keeps the run it records
// in one place for the length of a call; the tests run one optimizer call at a time.
#include "optimizer_harness.h"

#include <fstream>
#include <sstream>

#include "driver.h"

namespace {

RunResult* recording = nullptr;
long stop_line = -1;

int record_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    recording->messages.push_back(
        {kind, tool ? tool : "(null)", number, file ? file : "(null)", line, text ? text : ""});
    return 0;
}

int record_progress(char*, long line, int pass, int, int, int, int)
{
    recording->progress.push_back({line, pass});
    return line == stop_line ? 1 : 0;
}

}  // namespace

RunResult optimize_string(const std::string& input, const RunOptions& options)
{
    RunResult result;
    recording = &result;
    stop_line = options.stop_at_line;
    OptFileSetStruct record{};
    record.msgOut = record_message;
    record.update = record_progress;
    record.inputFile = options.input_path.c_str();
    record.asmFlags = options.asm_flags;
    record.optimizeFlags = options.optimize_flags;
    OptRun run(record);
    run.input = input;
    std::ostringstream output;
    result.result = optimize_text(run, output);
    result.output = output.str();
    result.errors = run.report.errors();
    recording = nullptr;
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
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
