// Passing an operation's lines on until it is closed.
#include "operation_output.h"

// Forwards lines to a target until closed. One lock covers both the test and the forwarding, so no
// line follows the closing.
void OperationOutput::AddLine(OutputLine line)
{
    std::lock_guard lock(Guard);
    if (!Closed)
        Target.AddLine(std::move(line));
}

bool OperationOutput::CloseWith(const std::vector<OutputLine>& last)
{
    std::lock_guard lock(Guard);
    if (Closed)
        return false;
    // Sent under the same lock, so no other line comes between them.
    for (const OutputLine& line : last)
        Target.AddLine(line);
    Closed = true;
    return true;
}

void OperationOutput::Close()
{
    std::lock_guard lock(Guard);
    Closed = true;
}
