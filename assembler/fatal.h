// A fatal stop ends the run at once: the routine that finds the problem reports it and throws
// AsmFatalStop, which only the run's driver catches. Unwinding closes the run's files and frees
// its memory; the driver then makes its last progress call and returns 3.
#pragma once

struct AsmFatalStop {};

[[noreturn]] inline void fatal_stop()
{
    throw AsmFatalStop{};
}
