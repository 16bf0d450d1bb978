// The output of one build operation: it passes the operation's lines on to the Build list
// until it is closed, and drops every line after that. A stop closes it with its own last
// lines, so that the "Cancelled by user..." line stays the last one whatever the worker, still
// finishing its tool call, has left to say; the end of the operation closes it quietly, so a
// stop that comes too late writes nothing.
#pragma once

#include <mutex>
#include <vector>

#include "output_sink.h"

class OperationOutput : public OutputSink {
public:
    // `target` must outlive the output.
    explicit OperationOutput(OutputSink& target) : Target(target) {}

    void AddLine(OutputLine line) override;

    // Writes `last` and closes; false, writing nothing, when it was closed already.
    bool CloseWith(const std::vector<OutputLine>& last);
    void Close();

private:
    OutputSink& Target;
    std::mutex Guard;   // held while a line is passed on, so none can follow the closing lines
    bool Closed = false;
};
