// One run of the Embedded C++ translator as a build step: the argument vector is handed over
// as given, each message record the translator returns becomes a Build list line under the
// tool name "ECPP2C", and the records are counted into the totals.
#pragma once

#include <string>
#include <vector>

#include "build_context.h"
#include "translator_call.h"

// The record's file and text, read no further than their room: the translator need not end
// them with a zero.
std::string translator_message_file(const ConvertErrInfo& info);
std::string translator_message_text(const ConvertErrInfo& info);

// Runs the translator with `arguments` (argv[0] first) and reports its records. A run that
// answered non-zero without a record reports "Translation error!Call Korvantis!" as an internal
// message. The records count as their types say (1 a warning, 2 an error); a failed run counts
// at least one error. True when the translation succeeded: the translator answered 0 and
// reported no error. A stopped operation runs nothing and answers false.
bool run_translation(BuildContext& build, const std::vector<std::string>& arguments);
