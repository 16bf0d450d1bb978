// The link's input files: one module per object file of the object list, and the libraries
// of the library list, looked for as given and then in the directories of the library path.
// Every input is opened for reading only, so installed read-only libraries serve every user.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "read/modules.h"

struct LinkRun;

// Error 1 and a stop when the host gave no output file or no object file.
void check_command_line(LinkRun& run);

// One module per object file, in list order. Each file is read whole on the way, so a missing
// object file stops the run before any record is read, and no pass opens a file again.
void build_module_list(LinkRun& run);

// The directories of a library path: the parts between ";", empty ones left out.
std::vector<std::string> library_directories(const char* path);

// Opens the libraries of the library list that can be found; warning 12 for each other one.
void open_libraries(LinkRun& run);

// The library `name`: the file itself when it exists, otherwise, for a plain file name, the
// first directory of `directories` that holds it. Nothing after warning 12 when not found. A
// folder, a pipe or a device found under the name is error 2 with what it is, which stops the
// run.
std::optional<LinkLibrary> open_library(LinkRun& run, const char* name,
                                        const std::vector<std::string>& directories);

// Error 2, naming both, and a stop when the output or the map is one of the link's object files
// or libraries under another name (a symbolic or a hard link): writing it would put the
// output in place of the input. Called once the inputs are open and before anything is written.
void refuse_outputs_over_inputs(LinkRun& run);

// Closes the libraries. A library that cannot be closed is error 3, which stops the run
// unless the run is stopping already.
void close_libraries(LinkRun& run, bool stop_on_failure = true);
