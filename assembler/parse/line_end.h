// The end-of-line step that closes every source line: in pass 2 the collected listing line is
// printed and the line's messages are handed over right behind it; in both passes the per-line
// flags start again and every 55th line asks the host whether to go on.
#pragma once

struct AsmRun;

enum class LineEndKind {
    Listed,  // an ordinary line: its collected text is printed
    Data,    // a data directive: its listing part has printed the line already
    LastLine,  // the end of the input: a line is printed only when text is still waiting,
               // that is when the source's last line has no line end
};

void end_of_line_step(AsmRun& run, LineEndKind kind = LineEndKind::Listed);
