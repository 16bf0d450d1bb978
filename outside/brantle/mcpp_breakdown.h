// What the preprocessor says when mcpp did not complete: the child that ran it tells by its
// exit status what ran out (mcpp_pipe.h), and the message names the limit that was met;
// anything else is a breakdown inside the preprocessor.
#pragma once

#include <sys/resource.h>

#include <string>

#include "tool_contract.h"

struct BreakdownMessage {
    MsgType kind;
    bool names_output;  // the message is about the output file, else about the source
    std::string text;
};

// The message for a child that ended with `end_status` (a wait status, -1 when unknown), whose
// stack could grow to `stack_limit` bytes (RLIM_INFINITY: no limit).
BreakdownMessage breakdown_message(int end_status, rlim_t stack_limit);
