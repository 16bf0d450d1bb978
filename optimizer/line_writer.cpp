// A held line (an instruction that changes no register) is dropped only when the next
// instruction overwrites every flag it set without reading any; any other next line (a
// label, a jump, a region marker, data, a flag reader) writes it. A jump is dropped only
// when the next line that does something is the label it goes to; a label on the jump line
// is then written alone.
#include "line_writer.h"

#include "shortening.h"

namespace optimizer {

void LineWriter::reset()
{
    waiting_ = Waiting::None;
    behind_.clear();
}

void LineWriter::write(const std::string& text)
{
    if (!text.empty())
        out_ << text << '\n';
}

void LineWriter::header_line(const LineOutcome& outcome, const std::string& text)
{
    if (outcome.header)
        write(text);
}

void LineWriter::decide_waiting_line(const LineOutcome& next)
{
    if (waiting_ == Waiting::Held) {
        bool overwritten = next.instruction && covers(next.flags_overwritten, held_flags_);
        if (!overwritten)
            write(waiting_text_);
    } else if (waiting_ == Waiting::Jump) {
        if (next.label == jump_target_ && !next.label.empty())
            write(waiting_label_);
        else
            write(waiting_text_);
    }
    waiting_ = Waiting::None;
    for (const std::string& text : behind_)
        write(text);
    behind_.clear();
}

void LineWriter::line_end(const LineOutcome& outcome, const std::string& text)
{
    if (!outcome.significant) {
        if (waiting_ == Waiting::None)
            write(text);
        else if (!text.empty())
            behind_.push_back(text);
        return;
    }
    decide_waiting_line(outcome);
    if (outcome.header)
        return;  // written in pass 1
    switch (outcome.disposition) {
    case Disposition::Write:
        write(outcome.shorten ? shortened_text(text) : text);
        break;
    case Disposition::Drop:
        break;
    case Disposition::Hold:
        waiting_ = Waiting::Held;
        waiting_text_ = text;
        held_flags_ = outcome.held_flags;
        break;
    case Disposition::Jump:
        waiting_ = Waiting::Jump;
        waiting_text_ = outcome.shorten ? shortened_text(text) : text;
        waiting_label_ = text.substr(0, outcome.label_end);
        jump_target_ = outcome.jump_target;
        break;
    }
}

void LineWriter::finish()
{
    decide_waiting_line(LineOutcome{});
}

}  // namespace optimizer
