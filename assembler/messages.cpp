// Message table, pass-1 queue, per-line output list and the hand-over to the host.
#include "messages.h"

#include <algorithm>
#include <iterator>

#include "fatal.h"
#include "run.h"

namespace {

// One row of the message table: the text is `before` + extra text + `after` when the message
// takes the extra text, else `before` alone. A row that adds its extra text after a dash
// stands alone when there is none, and is `before`, " - " and the extra text otherwise.
struct MessageRow {
    int number;
    const char* before;
    const char* after;        // null: the extra text is not used, or follows a dash
    bool dash_extra = false;  // the extra text, when there is one, follows " - "
};

constexpr MessageRow kMessages[] = {
    {1, "Variable ", " must be predefined"},
    {2, "Duplicate symbol ", ""},
    {3, "Duplicate NAME directive", nullptr},
    {4, "Redefinition of ", ""},
    {6, "Variable ", " of register type in the expression"},
    {7, "Expression is not defined", nullptr, true},  // the first undefined name
    {8, "Type of operation under relocatable expression is not valid", nullptr},
    {9, "Expression is not simple relocatable", nullptr},
    {10, "No such base", nullptr},
    {11, "The constant defined incorrectly", nullptr},
    {12, "Name ", " too long"},
    {13, "Segment size too long", nullptr},
    {14, "Different size of operands", nullptr},
    {15, "No such range of operation", nullptr},
    {16, "Wrong operands", nullptr},
    {17, "Registers from the different sets", nullptr},
    {18, "The same register appear twice in the list", nullptr},
    {19, "Expression must be previously defined", nullptr},
    {20, "'DBIT' directibe allowed only on bit-addressable segments", nullptr},
    {21, "Variable ", " must be of REGISTER type"},
    {23, "Division by zero", nullptr},
    {24, "Instruction are only allowed in code segments", nullptr},
    {25, "Control directive could not appear here", nullptr},
    {26, "Bit address is out of range", nullptr},
    {27, "Constant too big", nullptr},
    {28, "Ambigouos space of direct address in the expression", nullptr},
    {29, "Segment address overflow", nullptr},
    {30, "Registers R8-R15 are not enable", nullptr},
    {31, "Illegal re-definition of segment", nullptr},
    {32, "Illegal definition of segment", nullptr},
    {33, "Mismatch 'ENDS' directive", nullptr},
    {58, "Branch address is out of range", nullptr},
    {59, "Data offset out of range", nullptr},
    {60, "Directive not allowed in C in-line assembly section", nullptr},
    {61, "Initialization directives are only allowed in code segments", nullptr},
    {62, "End of file in comment", nullptr},
    {63, "Segment ", " must be predefined"},
    {64, "Segment ", " already grouped"},
    {65, "Segment ", " must have same space as group has"},
    {66, "Relocatable expression not allowed in this context", nullptr},
    {67, "Code overlap due to branch expansion", nullptr},
    {68, "Segment size overflowed", nullptr},
    {100, "Syntax error", nullptr, true},  // what the parser met, when it says
    {113, "Label out of segment", nullptr},
    {114, "Illegal character", nullptr},
    {115, "External symbol not allowed in this context", nullptr},
    {200, "Wrong checkSum", nullptr},
    {201, "Error writing to file", nullptr, true},  // the file and the system's reason
    {202, "Error reading from file", nullptr},
    {400, "Data bigger than byte", nullptr},
    {401, "Range must be defined", nullptr},
    {402, "Range of operation has no effect", nullptr},
    {403, "Expression is out of range", nullptr},
    {404, "Absolute Segment starts at odd address", nullptr},
    {405, "Ambigouos type of operation", nullptr},
    {406, "Branch address is odd", nullptr},
    {407, "OFFSET operator expected", nullptr},
    {408, "Label alignment is larger than the segment alignment", nullptr},
    {409, "Alignment expression is not a power 2", nullptr},
    {410, "Missing END directive at end of file", nullptr},
    {411, "Text found after END directive", nullptr},
    {413, "Word accessable SFR's may not be supported by your XA architecture", nullptr},
    {414, "Data in segment overlap due to use of ORG directive", nullptr},
    {415, "Control ", " is not supported; the line is ignored"},
    {500, "Not enough memory", nullptr},
};

constexpr std::size_t kMaxExtraText = 255;


long display_line_for(const AsmRun& run, long line)
{
    if (run.c_mode && run.c_line != 0 && !run.c_file_name.empty())
        return run.c_line;
    return line;
}

// Counted as an error, as every fatal stop is, so that the run's totals show it.
[[noreturn]] void stop_for_memory(AsmRun& run, const std::string& file)
{
    run.report.report({MSG_FATAL, msg::kUnnumbered, &file, -1, "Not enough memory"});
    fatal_stop();
}

void queue_message(AsmRun& run, int number, std::string_view text)
{
    Diagnostics& d = run.diagnostics;
    QueuedMessage message;
    message.number = number;
    message.text = std::string(text.substr(0, kMaxExtraText));
    message.display_line = run.c_line != 0 && run.c_mode ? run.c_line : run.line_number;
    message.source_line = run.line_number;
    message.file = run.c_file_name;

    if (!d.queue.empty()) {
        auto last = std::prev(d.queue.end());
        QueuedMessage& held = last->second;
        if (held.display_line == message.display_line && held.file == message.file) {
            // One message per line: a later error still replaces a queued warning.
            if (!(is_warning_number(held.number) && !is_warning_number(number)))
                return;
            auto& old_slot = d.queue_index[{held.source_line, held.file}];
            old_slot.pop_back();  // the newest entry of the queue is the newest of its line
            if (old_slot.empty())
                d.queue_index.erase({held.source_line, held.file});
            held = message;
            d.queue_index[{held.source_line, held.file}].push_back(last->first);
            return;
        }
    }
    uint64_t sequence = d.next_sequence++;
    d.queue_index[{message.source_line, message.file}].push_back(sequence);
    d.queue.emplace(sequence, std::move(message));
}

// Takes the oldest queued message of the current line out of the queue, if there is one.
bool take_queued_message(AsmRun& run, QueuedMessage& out)
{
    Diagnostics& d = run.diagnostics;
    if (d.queue_index.empty())
        return false;  // the usual case at a line end: nothing is queued
    auto slot = d.queue_index.find({run.line_number, run.c_file_name});
    if (slot == d.queue_index.end())
        return false;
    uint64_t sequence = slot->second.front();
    slot->second.pop_front();
    if (slot->second.empty())
        d.queue_index.erase(slot);
    auto entry = d.queue.find(sequence);
    out = std::move(entry->second);
    d.queue.erase(entry);
    return true;
}

OutputMessage build_output_message(AsmRun& run, int number, std::string_view text, long line)
{
    OutputMessage message;
    message.file = message_file(run);
    message.number = number;
    message.is_error = !is_warning_number(number);
    message.text = message_text(number, text.substr(0, kMaxExtraText));
    message.display_line = display_line_for(run, line);
    std::string header = message.is_error ? "Error " : "Warning ";
    header += std::to_string(number);
    if (!message.file.empty())
        header += " in " + message.file;
    header += " " + std::to_string(line) + ": ";
    message.full_line = header + message.text;
    return message;
}

}  // namespace

// The file a message of pass 2 names: the C source in C mode, else the file being read.
const std::string& message_file(const AsmRun& run)
{
    if (run.c_mode && run.c_line != 0 && !run.c_file_name.empty())
        return run.c_file_name;
    if (!run.current_file.empty())
        return run.current_file;
    return run.asm_source_name;
}

std::string write_failure_text(const std::optional<std::string>& file, std::string_view reason)
{
    return (file ? *file : std::string()) + ": " + std::string(reason);
}

void report_write_failure(AsmRun& run, const std::optional<std::string>& file,
                          std::string_view reason)
{
    report_asm_message(run, msg::kWriteError, write_failure_text(file, reason));
}

std::string message_text(int number, std::string_view extra)
{
    if (number == msg::kUnrecognizedToken)
        return "Syntax error, unrecognized token: '" + std::string(extra) + "'";
    if (number == msg::kInternal)
        return std::string(extra);
    for (const MessageRow& row : kMessages) {
        if (row.number != number)
            continue;
        if (row.dash_extra)
            return extra.empty() ? row.before : row.before + std::string(" - ") + std::string(extra);
        if (!row.after)
            return row.before;
        return row.before + std::string(extra) + row.after;
    }
    return "Unknown";
}

void report_asm_message(AsmRun& run, int number, std::string_view text)
{
    if (run.first_pass) {
        if (number == msg::kNotEnoughMemory)
            stop_for_memory(run, run.c_file_name);
        if (number == msg::kLineEnd || run.stop_requested)
            return;
        queue_message(run, number, text);
        return;
    }
    if (number == msg::kLineEnd && run.diagnostics.queue_index.empty())
        return;  // a line end with nothing queued: the usual case
    QueuedMessage queued;
    if (take_queued_message(run, queued)) {
        emit_asm_message(run, queued.number, queued.text, queued.display_line);
        return;
    }
    emit_asm_message(run, number, text, run.line_number);
}

void emit_asm_message(AsmRun& run, int number, std::string_view text, long line)
{
    if (number == msg::kLineEnd)
        return;
    if (number == msg::kNotEnoughMemory)
        stop_for_memory(run, message_file(run));
    OutputMessage message = build_output_message(run, number, text, line);
    std::vector<OutputMessage>& output = run.diagnostics.output;
    if (output.empty()) {
        output.push_back(std::move(message));
        return;
    }
    OutputMessage& head = output.front();
    if (head.display_line == message.display_line && head.file == message.file) {
        if (!head.is_error && message.is_error)
            head = std::move(message);
        return;
    }
    output.push_back(std::move(message));
}

void flush_line_messages(AsmRun& run, FlushPoint point, MessageLineWriter write_line)
{
    if (run.diagnostics.output.empty())
        return;  // the usual case
    // Writing to the listing may report a failure, which starts a new list.
    std::vector<OutputMessage> messages = std::exchange(run.diagnostics.output, {});
    for (OutputMessage& message : messages) {
        if (point == FlushPoint::RunEnd && run.stop_requested)
            break;  // the host asked to stop: the rest is neither shown nor counted
        write_line(run, message.full_line);
        if (message.number == msg::kInternal && point == FlushPoint::LineEnd)
            run.report.count_error();
        MsgType kind = message.is_error ? MSG_ERROR : MSG_WARNING;
        if (message.is_error)
            run.report.count_error();
        else
            run.report.count_warning();
        run.report.send({kind, message.number, &message.file, message.display_line, message.text});
        if (point == FlushPoint::RunEnd)
            progress_call(run, &run.display_name, run.line_number);
    }
}

void hand_over_queued_messages(AsmRun& run)
{
    Diagnostics& d = run.diagnostics;
    for (auto& [sequence, queued] : d.queue)
        d.output.push_back(build_output_message(run, queued.number, queued.text, queued.display_line));
    d.queue.clear();
    d.queue_index.clear();
}
