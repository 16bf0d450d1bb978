// Counts the preprocessor's messages and passes each to the host's message callback with the
// tool tag "P".
#pragma once

#include <string>

#include "tool_contract.h"

class Reporter {
public:
    explicit Reporter(MsgOutCallback msg_out) : msg_out_(msg_out) {}

    // A fatal or internal message counts as an error and makes the result 3.
    void report(MsgType kind, const std::string& file, long line, const std::string& text);

    // Something failed inside the preprocessor itself: counted like a fatal message, and
    // reported when that is still possible.
    void internal_error() noexcept;

    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }

    // 3 after a fatal message, else 2 with errors, 1 with warnings only, 0 without messages.
    ExitCode result() const;

private:
    void count(MsgType kind) noexcept;
    void send(MsgType kind, const std::string& file, long line, const std::string& text);

    MsgOutCallback msg_out_;
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
    bool fatal_ = false;
};
