// Reporting, opening the files and reading the records of a conversion run.
#include "conversion_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "regular_input.h"

// Holds the steps a conversion goes through: copying the host's names, opening input and output,
// reading records, closing, and ending the run on a failure. The open and close helpers only
// return false; for the input they also leave a reason in the run, which stop_for_input then
// reports. The stop functions report before they throw FatalStop, so code after them does not run.
// read_next_record needs an input that open_input has opened.
ConversionRun::ConversionRun(const ConvFileSetStruct& params, std::string_view tool_tag)
    : report({params.msgOut, nullptr}, std::string(tool_tag), {EXIT_ERRORS}),
      has_input(params.inputFile != nullptr),
      has_output(params.outputFile != nullptr),
      input_name(params.inputFile ? params.inputFile : ""),
      output_name(params.outputFile ? params.outputFile : "")
{
}

void report(const ConversionRun& run, MsgType kind, std::string_view text)
{
    // Without an input name a null pointer is sent, not the empty copy.
    run.report.send({kind, -1, run.has_input ? &run.input_name : nullptr, -1, text});
}

void stop(const ConversionRun& run, MsgType kind, std::string_view text)
{
    report(run, kind, text);
    throw kernel::FatalStop{};
}

void stop_with_reason(const ConversionRun& run, MsgType kind, std::string_view text,
                      const std::string& file, std::string_view reason)
{
    report(run, kind, text);
    run.report.send({kind, -1, &file, -1, reason});
    throw kernel::FatalStop{};
}

void stop_for_input(const ConversionRun& run, MsgType kind, std::string_view text)
{
    stop_with_reason(run, kind, text, run.input_name, run.input_failure);
}

void stop_for_output(const ConversionRun& run, MsgType kind, std::string_view text)
{
    // An output never staged, or one that kept no failure text, leaves this empty, and the report
    // then says "no name given".
    std::string_view reason = run.output ? std::string_view(run.output->failure()) : "";
    stop_with_reason(run, kind, text, run.output_name, reason.empty() ? "no name given" : reason);
}

bool open_input(ConversionRun& run)
{
    // Read-only: a file the user may not change can still be read.
    if (run.has_input)
        run.input.reset(open_file_input(run.input_name));
    if (run.input)
        return true;
    // Saved first, because input_refusal and the string building below could change errno.
    int failure = errno;
    run.input_failure = !run.has_input ? std::string("no name given")
                                       : input_refusal(run.input_name)
                                             .value_or(std::string(std::strerror(failure)));
    return false;
}

bool close_run_input(ConversionRun& run)
{
    if (close_input(run.input))
        return true;
    run.input_failure = std::strerror(errno);
    return false;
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
