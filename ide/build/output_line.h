// The Build list line of one tool message. A message of kind 1 to 4 reads
// "KIND(tool:number):file(line):text" or one of its shorter forms; a number below 1 shows as
// 777; a plain line (kind 5) is the file's name followed by the text; a kind no tool sends
// shows its text alone. File names are shown relative to the project directory; the line's
// target is the file as the tool passed it, with the line, except for a plain line.
#pragma once

#include <string>

#include "output_sink.h"
#include "tool_contract.h"

OutputLine format_output_line(MsgType kind, const char* tool, int number, const char* file,
                              long line, const char* text, const std::string& project_dir);
