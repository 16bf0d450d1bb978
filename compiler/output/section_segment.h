// A section's segment: opened before the section's first line and closed at its end only when
// it was opened, so that a section with nothing to write leaves no trace.
#pragma once

#include "output/asm_writer.h"

class SectionSegment {
public:
    SectionSegment(CompileRun& run, int kind) : run_(run), kind_(kind) {}
    void open()
    {
        if (!opened_)
            asm_segment_switch(run_, kind_);
        opened_ = true;
    }
    void close()
    {
        if (opened_)
            asm_ends(run_);
        opened_ = false;
    }
    bool opened() const { return opened_; }

private:
    CompileRun& run_;
    int kind_;
    bool opened_ = false;
};

