// Naming what stopped mcpp.
#include "mcpp_breakdown.h"

#include <cstring>

#include "mcpp_call.h"
#include "mcpp_pipe.h"

BreakdownMessage breakdown_message(int failure, rlim_t stack_limit)
{
    if (failure == mcpp_pipe::kStackExhausted) {
        std::string size = stack_limit == RLIM_INFINITY
                               ? std::string("all the stack")
                               : "the " + std::to_string(stack_limit / 1024) + " KiB of stack";
        return {MSG_FATAL, false,
                "Not enough stack: the preprocessor used up " + size +
                    " it may use (ulimit -s)"};
    }
    if (failure == mcpp_pipe::kMemoryExhausted)
        return {MSG_FATAL, false,
                "Not enough memory: the preprocessor used up the " +
                    std::to_string(kMcppMemoryBudget >> 20) + " MiB it may use"};
    if (failure > mcpp_pipe::kWriteFailed)
        return {MSG_FATAL, true,
                std::string("Can't write output file: ") +
                    std::strerror(failure - mcpp_pipe::kWriteFailed)};
    return {MSG_INTERNAL, false, "Internal error in the preprocessor"};
}
