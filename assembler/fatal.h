// A fatal stop ends the run at once: the routine that finds the problem reports it and throws,
// and only the entry wrapper catches it. Unwinding closes the run's files and frees its memory;
// the entry then makes the last progress call and returns 3.
#pragma once

#include "kernel/reporter.h"

using AsmFatalStop = kernel::FatalStop;

[[noreturn]] inline void fatal_stop()
{
    throw AsmFatalStop{};
}
