// printf into the run's current text: the one way the writing primitives print.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

#include "run.h"

// Measures the text with a first vsnprintf, then prints it into the grown string. The arguments
// are copied because the first pass uses them up. They must not point into the output text, which
// resize can move.
[[gnu::format(printf, 2, 3)]] inline void asm_printf(CompileRun& run, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string& out = run.output.out();
    std::size_t start = out.size();
    // The extra byte takes the terminating zero that vsnprintf writes; the last resize removes it
    // again.
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, again);
    va_end(again);
    out.resize(start + static_cast<std::size_t>(length));
}

inline void asm_put(CompileRun& run, const std::string& text) { run.output.out() += text; }
