// What every tool library and every host agree on: the kinds of messages, the results of a
// tool entry, and the two callbacks a host hands to its tools in words 0 and 1 of a record.
#pragma once

enum MsgType : int {
    MSG_WARNING = 1,
    MSG_ERROR = 2,
    MSG_FATAL = 3,      // the tool ends its run
    MSG_INTERNAL = 4,
    MSG_PLAIN = 5,      // a plain text line; only the IDE sends it, to its own output window
};

enum ExitCode : int {
    EXIT_CLEAN = 0,     // no message
    EXIT_WARNINGS = 1,  // warnings only
    EXIT_ERRORS = 2,
    EXIT_FATAL = 3,     // also a host's own result for a missing library or entry
    EXIT_STOPPED = 4,   // the progress callback answered non-zero
};

// int msg_out(kind, tool tag, number, file or null, line, text); returns 0.
using MsgOutCallback = int (*)(MsgType kind, char* tool, int number, char* file, long line,
                               char* text);

// int update(file or null, line, pass, fatal flag, errors, warnings, percent); non-zero asks
// the tool to stop. Named `update` in the console drivers and `IsCancelled` in the IDE.
using ProgressCallback = int (*)(char* file, long line, int pass, int fatal_flag, int errors,
                                 int warnings, int percent);

// A host counts a step as failed exactly when its result is 2 to 5; every other value,
// negative ones included, counts as success.
constexpr bool is_failure(int result)
{
    return result >= 2 && result <= 5;
}
