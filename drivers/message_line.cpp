// The message header forms shared by the hosts.
#include "message_line.h"

#include <strings.h>

#include <cstdio>

#include "format_path.h"

namespace {

// Relative directory and the name with its extension; case flags keep the case here.
constexpr unsigned kMessagePathFlags = FP_NAME_LOWER | FP_DIR_RELATIVE | FP_DIR_LOWER;
constexpr int kMessagePathRoom = 260;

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

const char* message_kind_word(MsgType kind)
{
    switch (kind) {
    case MSG_WARNING: return "WARNING";
    case MSG_ERROR: return "ERROR";
    case MSG_FATAL: return "FATAL";
    case MSG_INTERNAL: return "INTERNAL";
    default: return nullptr;
    }
}

std::string message_file_name(const char* file, const char* base_dir)
{
    if (!file || !*file)
        return {};
    return format_path(file, base_dir, kMessagePathRoom, kMessagePathFlags).value_or(file);
}

std::string message_header(MsgType kind, const char* tool, int number,
                           const std::string& shown_file, long line)
{
    const char* word = message_kind_word(kind);
    if (!tool)
        tool = "";
    // A message without a number of its own (the tools pass -1) shows none.
    std::string head = number < 0 ? printf_string("%s(%s):", word, tool)
                                  : printf_string("%s(%s:%i):", word, tool, number);
    if (is_lineless_tool(tool))
        return head + shown_file + ":";
    if (kind == MSG_INTERNAL && number == 2)
        return head;
    // A message about a file as a whole (the tools pass line -1) names the file alone.
    if (line < 0)
        return shown_file.empty() ? head : head + shown_file + ":";
    return head + printf_string("%s(%i):", shown_file.c_str(), static_cast<int>(line));
}
