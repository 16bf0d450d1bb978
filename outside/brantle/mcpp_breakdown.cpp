// Naming what stopped mcpp.
#include "mcpp_breakdown.h"

#include <sys/wait.h>

#include <cstring>

#include "mcpp_call.h"
#include "mcpp_pipe.h"

BreakdownMessage breakdown_message(int end_status, rlim_t stack_limit)
{
    const int code = end_status >= 0 && WIFEXITED(end_status) ? WEXITSTATUS(end_status) : -1;
    if (code == mcpp_pipe::kStackExhausted) {
        std::string size = stack_limit == RLIM_INFINITY
                               ? std::string("all the stack")
                               : "the " + std::to_string(stack_limit / 1024) + " KiB of stack";
        return {MSG_FATAL, false,
                "Not enough stack: the preprocessor used up " + size +
                    " it may use (ulimit -s)"};
    }
    if (code == mcpp_pipe::kMemoryExhausted)
        return {MSG_FATAL, false,
                "Not enough memory: the preprocessor used up the " +
                    std::to_string(kMcppMemoryBudget >> 20) + " MiB it may use"};
    if (code > mcpp_pipe::kWriteFailed)
        return {MSG_FATAL, true,
                std::string("Can't write output file: ") +
                    std::strerror(code - mcpp_pipe::kWriteFailed)};
    return {MSG_INTERNAL, false, "Internal error in the preprocessor"};
}
