// Console message output.
#include "console_messages.h"

#include <strings.h>

#include <cstdio>
#include <optional>

#include "format_path.h"

namespace {

const char* kind_word(MsgType kind)
{
    switch (kind) {
    case MSG_WARNING: return "WARNING";
    case MSG_ERROR: return "ERROR";
    case MSG_FATAL: return "FATAL";
    case MSG_INTERNAL: return "INTERNAL";
    default: return nullptr;
    }
}

// The linker's and the librarian's messages name a file but no line.
bool is_lineless_tool(const char* tool)
{
    return strcasecmp(tool, "l") == 0 || strcasecmp(tool, "hebrom") == 0;
}

std::string printf_string(const char* format, auto... args)
{
    int length = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<std::size_t>(length), '\0');
    std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

}  // namespace

std::string format_message_line(MsgType kind, const char* tool, int number, const char* file,
                                long line, const char* text, const char* current_dir)
{
    const char* word = kind_word(kind);
    if (!word)
        return {};
    if (!tool)
        tool = "";
    std::string shown;
    if (file && *file)
        shown = format_path(file, current_dir, 260, FP_NAME_LOWER | FP_DIR_RELATIVE | FP_DIR_LOWER)
                    .value_or(file);

    std::string header;
    if (is_lineless_tool(tool))
        header = printf_string("%s(%s:%i):%s:", word, tool, number, shown.c_str());
    else if (kind == MSG_INTERNAL && number == 2)
        header = printf_string("%s(%s:%i):", word, tool, number);
    else
        header = printf_string("%s(%s:%i):%s(%i):", word, tool, number, shown.c_str(),
                               static_cast<int>(line));
    return header + (text ? text : "");
}

int msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    std::string out = format_message_line(kind, tool, number, file, line, text, nullptr);
    std::fputs(out.c_str(), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int update(char*, long, int, int, int, int, int)
{
    return 0;
}

void write_error_line(const std::string& text)
{
    std::fflush(stdout);
    std::fputs(text.c_str(), stderr);
    std::fputc('\n', stderr);
}
