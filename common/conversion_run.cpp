// Reporting, opening the files and reading the records of a conversion run.
#include "conversion_run.h"

#include <cstdio>

ConversionRun::ConversionRun(const ConvFileSetStruct& params, std::string_view tool_tag)
    : msg_out(params.msgOut),
      tool_tag(tool_tag),
      has_input(params.inputFile != nullptr),
      has_output(params.outputFile != nullptr),
      input_name(params.inputFile ? params.inputFile : ""),
      output_name(params.outputFile ? params.outputFile : "")
{
}

void report(const ConversionRun& run, MsgType kind, std::string_view text)
{
    if (!run.msg_out)
        return;
    // The callback takes writable strings; it gets copies, never our own names.
    std::string tool = run.tool_tag;
    std::string file = run.input_name;
    std::string message(text);
    run.msg_out(kind, tool.data(), -1, run.has_input ? file.data() : nullptr, -1, message.data());
}

void stop(const ConversionRun& run, MsgType kind, std::string_view text)
{
    report(run, kind, text);
    throw ConversionStop{};
}

bool open_input(ConversionRun& run)
{
    // Read-only: a file the user may not change can still be read.
    if (run.has_input)
        run.input.reset(std::fopen(run.input_name.c_str(), "rb"));
    return run.input != nullptr;
}

bool open_output(ConversionRun& run)
{
    run.output.emplace(run.output_name);
    return run.has_output && run.output->open();
}

bool read_next_record(ConversionRun& run, MsgType kind, std::string_view text)
{
    RecordStatus status = read_record(run.input.get(), run.record);
    if (status == RecordStatus::Truncated || std::ferror(run.input.get()))
        stop(run, kind, text);
    return status != RecordStatus::End;
}
