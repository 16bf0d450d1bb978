// The console drivers' host callbacks: `msg_out` prints one message line on standard output
// with its header ("ERROR(A:2):src/x.asm(12):" and its shorter forms), `update` lets every
// tool run to its end.
#pragma once

#include <string>

#include "tool_contract.h"

// The line `msg_out` prints for a message, without its line end. File names are shown
// relative to `current_dir`.
std::string format_message_line(MsgType kind, const char* tool, int number, const char* file,
                                long line, const char* text, const char* current_dir);

int msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text);
int update(char* file, long line, int pass, int flag, int errors, int warnings, int percent);

// Writes a line to the error output; standard output is flushed first so the two streams
// keep their order on a terminal.
void write_error_line(const std::string& text);
