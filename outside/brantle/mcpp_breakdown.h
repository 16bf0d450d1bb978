// What the preprocessor says when mcpp did not complete: the run tells on its pipe what ran
// out (mcpp_pipe.h), and the message names the limit that was met; anything else is a
// breakdown inside the preprocessor.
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
// reason), whose stack could grow to `stack_limit` bytes (RLIM_INFINITY: no limit).
BreakdownMessage breakdown_message(int failure, rlim_t stack_limit);
