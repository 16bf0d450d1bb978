// The header every host puts before a tool's message text: the kind word, the tool's tag, the
// number, and the file and line in one of three forms. The console drivers and the IDE both
// build their lines from these pieces and differ only in what surrounds them.
#pragma once

#include <string>

#include "tool_contract.h"

// "WARNING", "ERROR", "FATAL" or "INTERNAL"; null for any other kind.
const char* message_kind_word(MsgType kind);

// `file` as a message shows it: relative to `base_dir` (null: the current directory), with
// its name and extension; empty when there is no file or it is empty.
std::string message_file_name(const char* file, const char* base_dir);

// "WORD(tool:number):" followed by the shown file and line: the linker's and the librarian's
// messages name a file but no line, an internal message numbered 2 names neither, every other
// message both. A message about a file as a whole (a negative line) names the file alone
// ("FATAL(A:2):a.asm:"), or nothing when it has no file either, and one without a number of
// its own (a negative number) shows the tool alone ("FATAL(A):"). `kind` is one of the four
// with a kind word.
std::string message_header(MsgType kind, const char* tool, int number,
                           const std::string& shown_file, long line);
