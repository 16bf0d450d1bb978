// A project converted from the previous format holds its segment names as the old file had
// them, and nothing in that format makes an empty name stand for a default: an empty or
// otherwise bad name would reach the compiler's and the assembler's segment directives and
// fail the build ("Syntax error - near 'SEGMENT'"). The IDE opens such a project the way the
// Names pages store a bad name: it reports the name and puts that segment's default in place.
#pragma once

#include "prj_info.h"
#include "user_prompt.h"

// The first line of the message about empty names; a paragraph for each set follows.
inline constexpr const char* kEmptySegmentNamesMessage =
    "Empty segment names were replaced by their defaults:";

// Replaces every segment name of the project's compiler and assembler sets and of its files'
// own sets that is no segment name by that segment's default. Each different bad text is
// reported once, with the Names pages' message, in the order the pages check their names. The
// empty names are reported together, after them, in one message: a paragraph for each set,
// "Compiler settings of the project and main.c:" over the names, each empty segment named by
// the default now in its place; sets that left the same names empty share a paragraph, so a
// project whose every name is empty gives one for each tool, not one per file. True when a
// name was replaced.
bool ReplaceInvalidSegmentNames(CPrjInfo& project, UserPrompt& prompt);
