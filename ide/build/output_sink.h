// Where the build's lines go: the Build list of the output window, or whatever stands in for it.
// Lines come from the worker thread that runs the tools, and may come from any thread, so a
// sink takes them from any thread and keeps their order per thread.
#pragma once

#include <string>

// One line of the Build list and the place a double click on it opens.
struct OutputLine {
    std::string Text;
    std::string File;   // the file as the tool named it; empty: the line has no target
    long Line = 0;
};

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Takes one line; safe to call from any thread at once.
    virtual void AddLine(OutputLine line) = 0;
};
