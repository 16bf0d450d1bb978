// What the line parser decided about one line, for the line-end step that writes it.
#pragma once

#include <cstddef>
#include <string>

#include "flag_effects.h"

namespace optimizer {

enum class Disposition {
    Write,  // written as it stands (shortened when marked)
    Drop,   // left out at once
    Hold,   // redundant: held until the next instruction shows whether its flags matter
    Jump,   // a jump, left out when the next written line is its target's label
};

struct LineOutcome {
    bool significant = false;   // anything but blank, comment and marker lines
    bool header = false;        // written in pass 1, ahead of everything else
    bool instruction = false;
    std::string label;          // the label the line defines, if any
    std::size_t label_end = 0;  // end of "name:" in the line text
    Disposition disposition = Disposition::Write;
    std::string jump_target;
    FlagSet held_flags = 0;         // Hold: the flags the line would have set
    FlagSet flags_overwritten = 0;  // the flags this instruction overwrites without reading
    bool shorten = false;           // MOV to be written as MOVS
};

}  // namespace optimizer
