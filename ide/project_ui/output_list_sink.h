// The build's lines into an output list. The worker thread that runs the tools hands each line
// over as a queued call, which the main thread carries out in the order the lines came; the
// worker never waits for the main thread, which may itself be waiting for the worker. The list
// must outlive every operation that writes here (the runner's destructor waits for its worker
// before the windows go); a call still queued when the list goes is dropped by Qt.
#pragma once

#include "output_list.h"
#include "output_sink.h"

class OutputListSink : public OutputSink {
public:
    explicit OutputListSink(COutputList& list) : list_(list) {}

    void AddLine(OutputLine line) override;

private:
    COutputList& list_;
};
