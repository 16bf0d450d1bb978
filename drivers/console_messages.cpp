// Console message output.
#include "console_messages.h"

#include <cstdio>

#include "message_line.h"

// Turns a tool's message into one line, header first and text after it, and writes it to standard
// output, while the drivers' own complaints go to the error output.
std::string format_message_line(MsgType kind, const char* tool, int number, const char* file,
                                long line, const char* text, const char* current_dir)
{
    // A kind that has no word gives an empty string, without a header or text.
    if (!message_kind_word(kind))
        return {};
    return message_header(kind, tool, number, message_file_name(file, current_dir), line) +
           (text ? text : "");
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
