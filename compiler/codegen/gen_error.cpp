// The code generator's two internal error reports.
#include "codegen/gen_error.h"

#include <cstdarg>
#include <cstdio>

#include "diagnostics/diagnostics.h"

void gen_error(CompileRun& run, std::string text)
{
    report_own_text(run, msg::kGeneratorInternal, DiagnosticKind::kInternal, std::move(text));
}

void operand_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kOperandInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
}

std::string gen_text(const char* format, ...)
{
    // The first vsnprintf only measures and uses up `args`, so the second pass needs its own copy.
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    // One extra character holds the terminating null, which the resize drops: "illegal result
    // space - 12" measures 25, so 26 are allocated and 25 kept.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.resize(static_cast<std::size_t>(length));
    return text;
}
