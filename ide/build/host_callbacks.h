// The IDE's two callbacks, handed to every tool in words 0 and 1 of its record: `msg_out`
// adds the message's line to the running operation's output, `IsCancelled` tells the tool
// whether the user has stopped the operation. Both run on the thread that called the tool.
#pragma once

#include "tool_contract.h"

struct HostCallbacks {
    MsgOutCallback msgOut;
    ProgressCallback update;
};

// Formats the message (see output_line.h) and adds it to the output of the calling thread's
// operation; without an operation the message goes nowhere. Returns 0.
int msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text);

// 1 when the calling thread's operation has been asked to stop, else 0.
int IsCancelled(char* file, long line, int pass, int fatalFlag, int errors, int warnings,
                int percent);

// `msg_out` and `IsCancelled`, as the build fills them into its records.
constexpr HostCallbacks kIdeCallbacks{msg_out, IsCancelled};
