// Collecting output lines under a lock.
#include "collected_output.h"

void CollectedOutput::AddLine(OutputLine line)
{
    std::lock_guard lock(Guard);
    Lines.push_back(std::move(line));
}

std::vector<OutputLine> CollectedOutput::GetLines() const
{
    std::lock_guard lock(Guard);
    return Lines;
}
