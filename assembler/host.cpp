// Calls into the host. The callbacks take `char*`, so each call hands over private copies.
#include "host.h"

void HostLink::message(MsgType kind, int number, const std::string* file, long line,
                       std::string_view text) const
{
    if (!msg_out)
        return;
    std::string tool = "A";
    std::string file_copy = file ? *file : std::string();
    std::string text_copy(text);
    msg_out(kind, tool.data(), number, file ? file_copy.data() : nullptr, line, text_copy.data());
}

int HostLink::progress(const std::string* file, long line, int pass, int flag, int errors,
                       int warnings, int percent) const
{
    if (!update)
        return 0;
    std::string file_copy = file ? *file : std::string();
    return update(file ? file_copy.data() : nullptr, line, pass, flag, errors, warnings, percent);
}
