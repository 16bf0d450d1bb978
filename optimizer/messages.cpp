// Message table and host calls. A message names the C source and line when the input is
// compiler output inside a code segment and the compiler has named its source; otherwise
// the optimizer's own input file and line.
#include "messages.h"

#include <vector>

namespace {

struct MessageRow {
    int number;
    MsgType kind;
    const char* text;
    bool stops_run;
};

constexpr MessageRow kMessages[] = {
    {kInternalError, MSG_INTERNAL, "", true},
    {kSyntaxError, MSG_INTERNAL, "Syntax error", false},
    {kNotEnoughMemory, MSG_FATAL, "Not enough memory", true},
    {kUnknown, MSG_ERROR, "Unknown", false},
    // The input has ended inside the comment; the run goes on to its normal end.
    {kEndOfFileInComment, MSG_FATAL, "End of file in comment", false},
    // The input has ended inside a protected region; reported at the region's first line.
    {kEndOfFileInRegion, MSG_ERROR, "End of file in protected region", false},
    {kIllegalCharacter, MSG_ERROR, "Illegal character", false},
};

constexpr MessageRow kOtherMessage{-1, MSG_ERROR, "Unknown", false};

const MessageRow& row_for(int number)
{
    for (const MessageRow& row : kMessages)
        if (row.number == number)
            return row;
    return kOtherMessage;
}

// The callback takes non-const strings; hand it copies it may keep until it returns.
std::vector<char> writable(const std::string& text)
{
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

}  // namespace

Reporter::Reporter(MsgOutCallback msg_out, ProgressCallback update, std::string input_path)
    : msg_out_(msg_out), update_(update), input_path_(std::move(input_path))
{
    if (input_path_.size() > 255)
        input_path_.resize(255);
}

void Reporter::message(int number, const SourcePlace& place)
{
    if (stopped_)
        return;
    const MessageRow& row = row_for(number);
    bool c_place = place.c_generated && !place.c_file.empty() && place.in_code_segment;
    std::vector<char> file = writable(c_place ? place.c_file : input_path_);
    long line = c_place ? place.c_line : place.input_line;
    std::vector<char> text = writable(row.text);
    char tool[] = "O";
    ++errors_;
    if (msg_out_)
        msg_out_(row.kind, tool, number, file.data(), line, text.data());
    if (row.stops_run) {
        fatal_ = true;
        throw FatalStop{};
    }
}

void Reporter::fatal_text(const char* text)
{
    if (stopped_)
        return;
    std::vector<char> copy = writable(text);
    char tool[] = "O";
    ++errors_;
    fatal_ = true;
    if (msg_out_)
        msg_out_(MSG_FATAL, tool, -1, nullptr, -1, copy.data());
}

int Reporter::call_update(long line, int pass)
{
    if (!update_)
        return 0;
    return update_(nullptr, line, pass, -1, static_cast<int>(errors_),
                   static_cast<int>(warnings_), -1);
}

void Reporter::progress(long line, int pass)
{
    if (call_update(line, pass) != 0)
        stopped_ = true;
}

void Reporter::final_progress()
{
    call_update(-1, 2);
}

void Reporter::fatal_progress()
{
    if (call_update(-1, -1) != 0)
        stopped_ = true;
}

int Reporter::result() const
{
    if (stopped_)
        return EXIT_STOPPED;
    if (fatal_)
        return EXIT_FATAL;
    if (errors_ > 0)
        return EXIT_ERRORS;
    if (warnings_ > 0)
        return EXIT_WARNINGS;
    return EXIT_CLEAN;
}
