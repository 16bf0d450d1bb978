// Naming what stopped mcpp.
#include "mcpp_breakdown.h"

#include <csignal>
#include <cstring>

#include "mcpp_call.h"
#include "mcpp_pipe.h"

namespace {

constexpr const char* kInternalText = "Internal error in the preprocessor";

// The signals a process gets from a fault of its own rather than from someone else.
bool is_fault_signal(int signal)
{
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        if (signal == fault)
            return true;
    return false;
}

// "signal 9 (Killed)"
std::string signal_name(int signal)
{
    // strsignal may return null for a number it does not know, and its text may sit in a buffer
    // that a later call overwrites, so it is tested and copied at once.
    const char* name = strsignal(signal);
    return "signal " + std::to_string(signal) + (name ? std::string(" (") + name + ")" : "");
}

}  // namespace

// The failure code is tested before the end signal, so when both are set the message names the
// specific cause, not just the signal.
BreakdownMessage breakdown_message(int failure, int end_signal, rlim_t stack_limit,
                                   unsigned cpu_seconds)
{
    if (failure == mcpp_pipe::kStackExhausted) {
        // The limit is in bytes: 8388608 gives "the 8192 KiB of stack". RLIM_INFINITY is a marker,
        // not a size, so it gets words instead of a number.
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
    if (failure == mcpp_pipe::kCpuTimeExhausted)
        return {MSG_ERROR, false,
                "The preprocessor did not end within the " + std::to_string(cpu_seconds) +
                    (cpu_seconds == 1 ? " second" : " seconds") + " of CPU time it may use"};
    // Codes above kWriteFailed carry an errno as their distance from it: kWriteFailed + ENOSPC
    // yields the system's text for a full disk. kWriteFailed itself holds no errno and does not
    // match here.
    if (failure > mcpp_pipe::kWriteFailed)
        return {MSG_FATAL, true,
                std::string("Can't write output file: ") +
                    std::strerror(failure - mcpp_pipe::kWriteFailed)};
    if (end_signal != 0 && is_fault_signal(end_signal))
        return {MSG_INTERNAL, false,
                std::string(kInternalText) + ": its process ended by " + signal_name(end_signal)};
    // Signals outside the fault list end here, such as SIGKILL, and count as fatal rather than
    // internal.
    if (end_signal != 0)
        return {MSG_FATAL, false,
                "The preprocessor's process was ended by " + signal_name(end_signal)};
    return {MSG_INTERNAL, false, kInternalText};
}
