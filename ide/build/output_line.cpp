// Formatting a tool message for the Build list.
#include "output_line.h"

#include "message_line.h"
#include "project_paths.h"

namespace {

// Tools that have no number for a message pass 0 or -1; the list shows those as 777.
constexpr int kNoNumberShown = 777;

OutputLine with_target(std::string text, const char* file, long line)
{
    if (!file || !*file)
        return {std::move(text), {}, 0};
    return {std::move(text), file, line};
}

// The file relative to the project directory. A relative name from a tool belongs to the
// project directory; it is found there by text alone, since the process's working directory
// is shared with every other thread and is neither read nor changed here.
std::string shown_file_name(const char* file, const std::string& project_dir)
{
    if (!file || !*file)
        return {};
    if (project_dir.empty())
        return message_file_name(file, nullptr);
    const std::string full = resolve_project_path(file, project_dir);
    return message_file_name(full.c_str(), project_dir.c_str());
}

}  // namespace

OutputLine format_output_line(MsgType kind, const char* tool, int number, const char* file,
                              long line, const char* text, const std::string& project_dir)
{
    const std::string body = text ? text : "";
    const std::string shown = shown_file_name(file, project_dir);
    if (kind == MSG_PLAIN)
        return {shown + body, {}, 0};
    if (!message_kind_word(kind))
        return with_target(body, file, line);
    const int shown_number = number < 1 ? kNoNumberShown : number;
    return with_target(message_header(kind, tool, shown_number, shown, line) + body, file, line);
}
