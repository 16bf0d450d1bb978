// An output sink that keeps the lines in the order they arrived, for a build run without a
// window and for reading the lines back after it.
#pragma once

#include <mutex>
#include <vector>

#include "output_sink.h"

class CollectedOutput : public OutputSink {
public:
    void AddLine(OutputLine line) override;
    // A copy of the lines so far.
    std::vector<OutputLine> GetLines() const;

private:
    mutable std::mutex Guard;
    std::vector<OutputLine> Lines;
};
