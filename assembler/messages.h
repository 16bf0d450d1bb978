// The assembler's diagnostics. Every Part reports through report_asm_message. The source is
// read twice, so pass 1 only queues its messages; pass 2 hands each one over when it reaches
// the message's line, right after the line is listed. Each line keeps one message: the first,
// unless a later error replaces a warning. The message table with its exact texts lives here.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AsmRun;

// A message of pass 1, waiting for pass 2 to reach its line.
struct QueuedMessage {
    int number = 0;
    std::string text;         // the extra text, at most 255 characters
    long display_line = 0;
    long source_line = 0;
    std::string file;         // the C file name at the time of the report (C mode only)
};

// A message of the current line of pass 2, waiting for the line's end.
struct OutputMessage {
    std::string full_line;    // header and text, as the listing shows it
    std::string text;         // what the host receives
    long display_line = 0;
    bool is_error = false;
    std::string file;
    int number = 0;
};

// The messages on their way to the host; the run's reporter counts them as they arrive.
struct Diagnostics {
    // The pass-1 queue in report order, and an index from (source line, file) to the queued
    // entries of that line, oldest first, so pass 2 finds a line's message in constant time.
    std::map<uint64_t, QueuedMessage> queue;
    std::map<std::pair<long, std::string>, std::deque<uint64_t>> queue_index;
    uint64_t next_sequence = 0;

    std::vector<OutputMessage> output;  // the front is the head
};

constexpr int kFatalMemoryMessage = 500;
// A "$" control line other than $LIST and $NOLIST: listed and dropped, with this warning.
constexpr int kUnsupportedControlMessage = 415;

inline bool is_warning_number(int number)
{
    return number >= 400 && number <= 499;
}

// The file a message names: the C source in C mode, else the file being read.
const std::string& message_file(const AsmRun& run);

// The host text of a message: the table's text with the extra text put in its place.
std::string message_text(int number, std::string_view extra);

// The one entry for all messages. Number 0 is the grammar's end-of-line call: it replays a
// queued pass-1 message of the current line and otherwise does nothing.
void report_asm_message(AsmRun& run, int number, std::string_view text);

// Puts a message on the current line's output list (pass 2 and replay).
void emit_asm_message(AsmRun& run, int number, std::string_view text, long line);

enum class FlushPoint {
    LineEnd,    // after a listed line of pass 2: message 300 counts one extra error
    RunEnd,     // the driver after pass 2: a progress call follows each message
};

// Where each message line is written before the host sees it: the listing, behind its line.
using MessageLineWriter = void (*)(AsmRun& run, std::string_view full_line);

// Writes every message of the output list through `write_line` and to the host, counts it
// and empties the list.
void flush_line_messages(AsmRun& run, FlushPoint point, MessageLineWriter write_line);

// Moves what is still queued from pass 1 to the output list, in order and without the
// one-per-line rule, so that no message of pass 1 is lost when its line never reported.
void hand_over_queued_messages(AsmRun& run);
