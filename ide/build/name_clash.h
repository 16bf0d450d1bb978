// Files of one build that would fall on each other. Every source writes its intermediates and
// its object under names made from its file name alone, so a/main.c and b/main.c share an
// object, main.c and main.asm share one too, and a source kept in the output directory can lie
// at another source's intermediate name; compiling such a project would overwrite one source's
// object with another's, or a user's source with a tool's output. The build looks for such a
// clash before it compiles anything.
#pragma once

#include <optional>
#include <string>

#include "build_context.h"
#include "file_info.h"

// Full paths: the file that writes the name, the one that holds it too (another writer, or the
// source lying there), and the shared name. The pre-link step's writer is the project file.
struct NameClash {
    std::string first;
    std::string second;
    std::string name;
};

// The first clash among the project's sources, in project order; with `only`, the first one
// that involves that file. The pre-link step's files take part when the project holds an
// Embedded C++ source.
std::optional<NameClash> find_name_clash(const BuildContext& build,
                                         const CFileInfo* only = nullptr);

// Reports the clash as "<file> and <file> write the same file <name>!", names shown relative
// to the project directory, and counts one error.
void report_name_clash(BuildContext& build, const NameClash& clash);
