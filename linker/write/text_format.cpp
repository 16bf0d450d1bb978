// Text helpers: formatting without fixed buffers, base names, case-blind name comparison.
// Letter case is that of ASCII: names are bytes, and no locale may change how they meet.
#include "write/text_format.h"

#include <cstdarg>
#include <cstdio>

std::string format_text(const char* format, ...)
{
    // Most texts are short lines: formatted once into a buffer on the stack; a longer one is
    // formatted again into a string of its length.
    char line[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::string text;
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
        text.assign(line, static_cast<std::size_t>(length));
    } else if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // vsnprintf writes the terminating zero too; std::string keeps room for it.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}
