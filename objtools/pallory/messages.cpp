// Reporting a failure through the host's callback and ending the run.
#include "messages.h"

#include <string>

#include "pallory_run.h"

void stop(PalloryRun& run, std::string_view text)
{
    if (run.msg_out) {
        // The callback takes writable strings; it gets copies, never our own names.
        std::string tool = "PALLORY";
        std::string file = run.input_name;
        std::string message(text);
        run.msg_out(MSG_ERROR, tool.data(), -1, run.has_input ? file.data() : nullptr, -1,
                    message.data());
    }
    throw PalloryStop{};
}
