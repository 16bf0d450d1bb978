// mcpp's diagnostics, read from its text and sorted into the messages the host is told about.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tool_contract.h"

struct Diagnostic {
    MsgType kind = MSG_ERROR;
    std::string file;  // empty for a line that names no place
    long line = 0;
    std::string text;
};

// One diagnostic per non-empty line. mcpp writes "file:line: warning: text", "...: error: ..."
// and "...: fatal error: ..."; a line without that form (mcpp rejecting its start) is an error
// without a place.
std::vector<Diagnostic> parse_diagnostics(std::string_view text);

struct DiagnosticContext {
    bool assembly = false;
    std::string mcpp_main_name;  // mcpp's name for the source
    std::string source_name;     // the host's name for it
};

// The diagnostics the host hears about, in order:
// - the note that CR LF line ends were read as LF is dropped (such sources are normal here);
// - the warning that a null character is ignored is dropped: mcpp reads no further in that
//   file, which the preprocessor reports as an error of its own;
// - the warnings about line numbers past 32767 are dropped (the readers take greater ones);
// - for assembly text, the warnings about an unterminated character constant are dropped:
//   mcpp cannot tell a comment and warns for every apostrophe in one, while a real one in an
//   operand is reported by the assembler itself;
// - for assembly text, an unterminated string literal is an error: mcpp then joins every
//   following line to it and its output no longer holds the source, so the run must fail;
//   only the first line of such a run is reported;
// - a comment left open at the end of the input is an error: everything behind its start is
//   gone from the output (in assembly text a "/*" inside a ";" comment does that);
// - of the lines without a place only the first is kept (what follows it is mcpp's usage),
//   and mcpp's closing count of errors is dropped;
// - mcpp's name for the source becomes the host's; a diagnostic without a place gets the
//   source with line 0.
std::vector<Diagnostic> select_diagnostics(const std::vector<Diagnostic>& all,
                                           const DiagnosticContext& context);
