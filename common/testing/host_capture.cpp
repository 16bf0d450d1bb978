// The capturing callbacks.
#include "host_capture.h"

namespace {

// Hands what a tool reports through its callbacks to the HostCapture made last, which this pointer
// names. Without one, the callbacks drop the report and return 0.
HostCapture* current = nullptr;  // the C callbacks carry no context

}  // namespace

HostCapture::HostCapture()
{
    current = this;
}

HostCapture::~HostCapture()
{
    // A capture made later keeps its place when an older one goes.
    if (current == this)
        current = nullptr;
}

std::vector<int> HostCapture::numbers() const
{
    std::vector<int> out;
    for (const CapturedMessage& m : messages)
        out.push_back(m.number);
    return out;
}

int capture_msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    if (current)
        current->messages.push_back(
            {kind, tool ? tool : "(null)", number, file ? file : "(null)", line, text ? text : ""});
    return 0;
}

int capture_update(char* file, long line, int pass, int fatal_flag, int errors, int warnings,
                   int percent)
{
    if (!current)
        return 0;
    CapturedProgress call{file ? file : "(null)", line, pass, fatal_flag, errors, warnings,
                          percent};
    // Stored before the answer is asked for, so `answer` already finds this call in `progress`.
    current->progress.push_back(call);
    return current->answer ? current->answer(call) : 0;
}
