// Ctrl+C, a kill, a closed terminal, a timer or a CPU time limit while a tool runs: the run's
// temporaries go before the process ends, so that no half-written output, hidden temporary or
// intermediate file stays behind.
#pragma once

// Installs the handler for every signal whose default action ends the process and that can be
// caught: SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM,
// SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, the real-time signals, and the faults (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), on a stack of its own so that a stack that ran out
// leaves it room. It removes every entered temporary, then lets the signal end the process as
// it would have, with the status that tells a shell so. A signal that was ignored or had a
// handler when the driver started keeps it.
//
// Two signals are ignored instead. SIGPIPE: a reader that goes away (`velcor a.c b.c | head
// -1`) makes the writes to standard output fail instead, so every source is still done, and
// the run ends with the failure that lost messages are ("Can't write the messages to the
// standard output: Broken pipe", exit code 2). SIGXFSZ: a write past the limit on the size of
// files ("ulimit -f") fails with "File too large" instead, and the tool that made it says which
// file could not be written and why, as on a full disk.
void remove_temporaries_on_interrupt();
