// The drivers' interrupt handler.
#include "interrupt_cleanup.h"

#include <csignal>

#include "temporary_registry.h"

namespace {

// Only async-signal-safe calls: the sweep of the temporaries, then the signal again. The
// handler was reset to the default on entry, so the signal, delivered once the handler
// returns, ends the process.
extern "C" void remove_temporaries_and_end(int signal_number)
{
    temporaries::remove_all();
    std::raise(signal_number);
}

}  // namespace

void remove_temporaries_on_interrupt()
{
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_end;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction previous {};
        // A signal ignored when the driver started (a background job of a shell without job
        // control, a run under nohup) stays ignored.
        if (::sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal_number, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}
