// The source reader: hands the preprocessed source to the scanner's input a physical line at
// a time, so that reading keeps pace with scanning. It keeps a copy of the lines read for the
// source-line comments of the assembly text, tells the host of the progress every 55 physical
// lines and at the end of the input, works out the C line from the "#line" lines, and keeps
// the balance of brackets, which it checks at the end of the input.
//
// The end of the input is a state of its own, never a byte value: every byte 0-255 of the
// source reaches the scanner. A carriage return before a line feed is dropped, as text mode
// reads it. A source the preprocessor did not write has its trigraphs replaced line by line.
#pragma once

#include <cstddef>
#include <string>

#include "kernel/text_source.h"

struct CompileRun;

// current line = base + (physical - base_physical)
struct LinePosition {
    long physical = 1;        // counted by the scanner at each newline
    long base = 0;            // the number of the last "#line" line
    long base_physical = 0;   // the physical line that number applies to
};

// Each depth may go negative; the checks reset a depth to 0 once they have reported it.
struct BracketState {
    long parens = 0;
    long braces = 0;
    long squares = 0;
    bool semicolon_seen = true;   // a ';' or '{' was seen; the parser also sets and clears it
};

struct SourceReader {
    kernel::TextSource text;
    std::string line;             // the line being handed out
    std::size_t line_offset = 0;  // how much of it went out
    long long size = 1;           // bytes of the source file, at least 1
    long long position = 0;       // bytes of the file read and handed out
    bool progress_sent = false;   // the call for the current multiple of 55 lines was made
    bool ended = false;           // the end of the input was handed out
    bool raw_c = false;           // not preprocessed: translation phase 1 is done here
    std::string captured;         // the lines read since the capture was last emptied
    LinePosition lines;
    BracketState brackets;
};

// Opens `path` and measures it; false when it cannot be opened.
bool open_source(CompileRun& run, const std::string& path);

// The scanner's block reader: up to `room` bytes of the current line into `out`; 0 once, at
// the end of the input, after the end-of-input checks and progress call.
std::size_t read_source(CompileRun& run, char* out, std::size_t room);

long current_source_line(const CompileRun& run);

// The share of the source read so far in percent; -1 when no source is open.
int source_percent(const CompileRun& run);

// A single-character token for the bracket balance; -1 for the end of the input.
void bracket_count(CompileRun& run, int c);
