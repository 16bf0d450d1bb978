// The files the translator writes: the C translation of a source, or in link mode the link
// unit holding the table of static initialisers. Each is written whole or not at all.
#pragma once

#include <string>

#include "arguments.h"
#include "message_log.h"

namespace ecpp {

// "-O:" or the source's own folder.
std::string output_folder(const ConvertOptions& options);

// "<folder>/<source name>.c".
std::string c_file_path(const ConvertOptions& options);

// "<folder>/<stem>_lnk.c".
std::string link_file_path(const ConvertOptions& options);

// The link unit: the table of static initialisers, which this subset leaves empty, so it holds
// only the null entry that ends it.
std::string link_unit_text(const std::string& file_name);

// Puts `text` at `path` in one step; a failure is reported to `log` and leaves an older file.
bool write_whole_file(const std::string& path, const std::string& text, MessageLog& log);

// Removes an older output of a source that failed, so no stale translation is compiled.
void remove_older_output(const std::string& path);

}  // namespace ecpp
