// Opening an input file: a file, never a pipe or a device.
#pragma once

#include <cstdio>
#include <string>

// Opens `path` for binary reading; null when it cannot be opened or is a pipe, a socket or a
// device (a symbolic link counts as what it names). A folder opens, and its reading fails as
// the tool reports it. A pipe or a device (a FIFO, /dev/zero) need never end,
// and reading one whole would run until memory is gone; a FIFO is opened without waiting for
// a writer, so that the refusal comes at once.
std::FILE* open_file_input(const std::string& path);
