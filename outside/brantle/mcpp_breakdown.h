// What the preprocessor says when mcpp did not complete: the run tells on its pipe what ran
// out (mcpp_pipe.h), and the message names the limit that was met; a signal that ended the
// program is named; anything else is a breakdown inside the preprocessor.
#pragma once

#include <sys/resource.h>

#include <string>

#include "tool_contract.h"

struct BreakdownMessage {
    MsgType kind;
    bool names_output;  // the message is about the output file, else about the source
    std::string text;
};

// The message for a run that failed for `failure` (McppOutput::failure, 0 when it gave no
// reason), whose program was ended by the signal `end_signal` (0: by none), whose stack could
// grow to `stack_limit` bytes (RLIM_INFINITY: no limit) and which could take `cpu_seconds` of
// CPU time. A signal of a fault (a crash, an abort) is a breakdown inside the preprocessor;
// any other came from outside, and its message is fatal. A run that used up its CPU time is an
// error of the source: mcpp does not end on it.
BreakdownMessage breakdown_message(int failure, int end_signal, rlim_t stack_limit,
                                   unsigned cpu_seconds);
