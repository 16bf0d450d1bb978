// The files a compiling driver's run will write, looked at before any tool runs, so that a run
// that could not write them as asked writes nothing at all: an output may not be one of the
// run's sources reached under another name (a symbolic or a hard link: writing it would put
// the object in place of the source), and a name made from a source must fit the file system.
#pragma once

#include <optional>
#include <string>
#include <vector>

// "Can't write t.obj: it is the same file as the source t.c" for the first of `outputs` that
// reaches the same file as one of `sources`, whatever the spelling; nothing when none does.
// An output that does not exist yet is no source.
std::optional<std::string> output_over_source(const std::vector<std::string>& outputs,
                                              const std::vector<std::string>& sources);

// "Can't compile <source>: the file name <name> made from it has 256 characters, 255 at most"
// for the first of `made` whose last part is longer than its folder takes; nothing when all
// fit. The message names the source, which the user gave, and the last part of the name.
std::optional<std::string> name_too_long(const std::string& source,
                                         const std::vector<std::string>& made);
