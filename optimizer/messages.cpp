// Message table and host calls. A message names the C source and line when the input is
// compiler output inside a code segment and the compiler has named its source; otherwise
// the optimizer's own input file and line.
#include "messages.h"

namespace optimizer {

namespace {

struct MessageRow {
    int number;
    MsgType kind;
    const char* text;
    bool stops_run;
};

constexpr MessageRow kMessages[] = {
    {msg::kInternalError, MSG_INTERNAL, "", true},
    {msg::kSyntaxError, MSG_INTERNAL, "Syntax error", false},
    {msg::kNotEnoughMemory, MSG_FATAL, "Not enough memory", true},
    {msg::kUnknown, MSG_ERROR, "Unknown", false},
    // The input has ended inside the comment; the run goes on to its normal end.
    {msg::kEndOfFileInComment, MSG_FATAL, "End of file in comment", false},
    // The input has ended inside a protected region; reported at the region's first line.
    {msg::kEndOfFileInRegion, MSG_ERROR, "End of file in protected region", false},
    {msg::kIllegalCharacter, MSG_ERROR, "Illegal character", false},
};

constexpr MessageRow kOtherMessage{-1, MSG_ERROR, "Unknown", false};

const MessageRow& row_for(int number)
{
    for (const MessageRow& row : kMessages)
        if (row.number == number)
            return row;
    return kOtherMessage;
}

}  // namespace

Reporter::Reporter(MsgOutCallback msg_out, ProgressCallback update, std::string input_path)
    : report_({msg_out, update}, "O"), input_path_(std::move(input_path))
{
    if (input_path_.size() > 255)
        input_path_.resize(255);
}

void Reporter::message(int number, const SourcePlace& place)
{
    if (report_.stopped())
        return;
    const MessageRow& row = row_for(number);
    bool c_place = place.c_generated && !place.c_file.empty() && place.in_code_segment;
    const std::string& file = c_place ? place.c_file : input_path_;
    long line = c_place ? place.c_line : place.input_line;
    report_.count_error();  // warnings included: every message counts as an error
    report_.send({row.kind, number, &file, line, row.text});
    if (row.stops_run)
        report_.end_run();
}

void Reporter::fatal_text(const char* text)
{
    if (report_.stopped())
        return;
    report_.count_error();
    report_.mark_fatal();
    report_.send({MSG_FATAL, -1, nullptr, -1, text});
}

void Reporter::progress(long line, int pass)
{
    report_.progress_stops(nullptr, line, pass);
}

void Reporter::final_progress()
{
    report_.progress(nullptr, -1, 2);
}

void Reporter::fatal_progress()
{
    if (report_.progress(nullptr, -1, -1) != 0)
        report_.set_stopped();
}

}  // namespace optimizer
