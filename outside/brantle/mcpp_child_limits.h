// The limits of the program that runs mcpp (brantle_mcpp), and how a run tells which one it met:
// its memory and its CPU time are capped, its stack is the host's, and a limit on the size of
// files holds for its files in memory as far as the hard limit goes. A run that meets one sends
// the reason on its pipe (mcpp_pipe.h). This code uses the C library alone, as the program does.
#pragma once

#include <cstddef>
#include <cstdio>

// Caps the address space at what the process holds now plus `budget`, so that an input that
// makes mcpp grow without end fails an allocation (mcpp reports "Out of memory", or breaks down
// on an allocation it does not check) instead of filling the machine; each forked run has the
// same cap. Not in an AddressSanitizer build: its allocator cannot report a failed allocation
// under such a cap without locking itself up.
void limit_memory(std::size_t budget);

// Caps the CPU time of the process at `seconds`, as the host computed it (mcpp_call.h), so that
// an input on which mcpp never ends stops it; each forked run has the same cap, counted from
// its fork. A run that reaches it while mcpp is at work sends that reason, with the file and line
// mcpp was reading, on its pipe and ends with 1. One that reaches it after mcpp's work, while
// sending that work, goes on: the system kills it a few seconds later, at the hard limit.
void limit_cpu_time(unsigned seconds);

// The files in memory are no files of the user's: a limit on the size of what the host writes
// ("ulimit -f") does not hold for them, as far as the hard limit allows. A write past what
// holds fails with "File too large" instead of ending the process (SIGXFSZ is ignored).
void lift_file_size_limit();

// Notes where the stack may grow and installs the handler of faults, on a stack of its own,
// unless a fault already has a handler (a sanitizer's, which reports the fault itself). A fault
// while a run's mcpp is at work that comes from its stack or its memory running out sends that
// reason, with the file and line mcpp was reading, on the run's pipe and ends the process with 1; any other fault ends it as it would
// have. Called once, before the runs are forked: they inherit it.
void watch_for_exhaustion();

// The pipe on which a fault sends its reason: the running run's while mcpp is at work, else -1.
void tell_faults_on(int pipe);

// The errno of a failed write of `stream` to its file in memory `file`, or 0 when all of it was
// written. A file that stopped at the limit on the size of files is "File too large", whatever
// errno mcpp's later calls left.
int write_failure(std::FILE* stream, int file);
