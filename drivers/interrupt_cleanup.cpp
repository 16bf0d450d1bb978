// The drivers' handler for the signals that end a process.
#include "interrupt_cleanup.h"

#include <signal.h>

#include <csignal>
#include <cstddef>

#include "temporary_registry.h"

namespace {

// Every signal whose default action ends the process (with or without a core file) and that
// a handler may catch, SIGPIPE and SIGXFSZ aside (they are ignored), the real-time signals
// apart (SIGRTMIN to SIGRTMAX, whose numbers are known only at run time).
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1,
    SIGSEGV, SIGUSR2,   SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,
    SIGPWR,  SIGSYS,
};

// Room for the handler when the stack itself has run out (a SIGSEGV of a recursion too deep).
constexpr std::size_t kHandlerStackSize = 64 * 1024;
alignas(16) char g_handler_stack[kHandlerStackSize];

// Only async-signal-safe calls: the sweep of the temporaries, then the signal again. The
// handler was reset to the default on entry, so the signal, delivered once the handler
// returns, ends the process as it would have without the handler. (A fault such as SIGSEGV
// comes again when its instruction is retried, and then ends the process just the same.)
extern "C" void remove_temporaries_and_end(int signal_number)
{
    temporaries::remove_all();
    std::raise(signal_number);
}

// Installs the handler for `signal_number`, unless the signal was ignored or already handled
// when the driver started: a background job of a shell without job control, a run under
// nohup, keeps its ignored signals, and a handler that is there already (a sanitizer's for the
// faults) stays in charge.
void handle(int signal_number, const struct sigaction& action)
{
    struct sigaction previous {};
    if (::sigaction(signal_number, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL)
        return;
    ::sigaction(signal_number, &action, nullptr);
}

}  // namespace

void remove_temporaries_on_interrupt()
{
    stack_t handler_stack{};
    handler_stack.ss_sp = g_handler_stack;
    handler_stack.ss_size = sizeof g_handler_stack;
    ::sigaltstack(&handler_stack, nullptr);

    // Every other signal waits while the handler sweeps: a second one (a second Ctrl+C, a
    // TERM after a HUP) would otherwise end the process in the middle of the sweep.
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_end;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int signal_number : kEndingSignals)
        handle(signal_number, action);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        handle(signal_number, action);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
