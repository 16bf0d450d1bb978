// Opening an input file: a file, never a pipe or a device.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Opens `path` for binary reading; null when it cannot be opened or is a pipe, a socket or a
// device (a symbolic link counts as what it names). A folder opens, and its reading fails as
// the tool reports it. A pipe or a device (a FIFO, /dev/zero) need never end,
// and reading one whole would run until memory is gone; a FIFO is opened without waiting for
// a writer, so that the refusal comes at once.
std::FILE* open_file_input(const std::string& path);

// Why `path` is no input a tool may read: nothing for a regular file (or a symbolic link to
// one), else a short reason ("is a folder", "is not a regular file", or the system's own when
// the file cannot be looked at, as "No such file or directory"). The file is looked at without
// being opened, so that a FIFO is refused at once instead of waiting for a writer.
std::optional<std::string> input_refusal(const std::string& path);

// The whole of the regular file at `path`; nothing when it is no regular file (a folder, a
// pipe, a device) or cannot be read.
std::optional<std::vector<uint8_t>> read_input_file(const std::string& path);
