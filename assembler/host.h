// The run's two ways back to the host: the message callback and the progress callback from
// words 0 and 1 of the parameter record. A null callback is treated as a silent host (no
// message shown, every progress answer 0); the host's memory is never written.
#pragma once

#include <string>
#include <string_view>

#include "tool_contract.h"

struct HostLink {
    MsgOutCallback msg_out = nullptr;
    ProgressCallback update = nullptr;

    // One message with the tool tag "A". A null `file` is passed as null.
    void message(MsgType kind, int number, const std::string* file, long line,
                 std::string_view text) const;
    // One progress call; returns the host's answer (0 for a missing callback).
    int progress(const std::string* file, long line, int pass, int flag, int errors,
                 int warnings, int percent) const;
};
