// The line-end step: which text is written, and when. A redundant line and a jump to the
// next line are not decided at once: they wait, with the blank, comment and marker lines
// that follow them, until the next line that does something shows whether they are needed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "line_outcome.h"

namespace optimizer {

class LineWriter {
public:
    explicit LineWriter(std::ostream& out) : out_(out) {}

    // Start of a pass: nothing waits.
    void reset();
    // Pass 1 writes only the header lines.
    void header_line(const LineOutcome& outcome, const std::string& text);
    // Pass 2: the line-end step for every line that is not a header line.
    void line_end(const LineOutcome& outcome, const std::string& text);
    // End of pass 2: whatever still waits is written.
    void finish();

private:
    enum class Waiting { None, Held, Jump };

    void decide_waiting_line(const LineOutcome& next);
    void write(const std::string& text);

    std::ostream& out_;
    Waiting waiting_ = Waiting::None;
    std::string waiting_text_;
    std::string waiting_label_;   // "name:" of a jump line that carries a label
    std::string jump_target_;
    FlagSet held_flags_ = 0;
    std::vector<std::string> behind_;  // lines read after the waiting line, in order
};

}  // namespace optimizer
