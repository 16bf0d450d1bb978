// Reporting through the host's callback.
#include "messages.h"

#include <string>

#include "strip_run.h"

void report(StripRun& run, MsgType kind, std::string_view text)
{
    if (!run.msg_out)
        return;
    // The callback takes writable strings; it gets copies, never our own names.
    std::string tool = "STRIP";
    std::string file = run.input_name;
    std::string message(text);
    run.msg_out(kind, tool.data(), -1, run.has_input ? file.data() : nullptr, -1, message.data());
}

void stop(StripRun& run, MsgType kind, std::string_view text)
{
    report(run, kind, text);
    throw StripStop{};
}
