// Where the IDE is installed and the folders it finds there. The program lives in a folder of
// its own (".../bin/orbelle"); the installation directory is that folder's parent, with a final
// "/", and holds the Include and Lib folders and the help file.
#pragma once

#include <string>
#include <string_view>

// The parent of the folder of the program file `program_path`, with a final "/": "/opt/k/" for
// "/opt/k/bin/orbelle". The root has no parent and stays "/". Empty when the path names no
// folder.
std::string install_dir_of(std::string_view program_path);

// The installation directory of the running program, read from /proc/self/exe; empty when that
// cannot be read.
std::string read_install_dir();

// The default Include (`include` true) or Lib folder under `install_dir`: the first of the usual
// spellings that exists ("Include", "include"; "Lib", "lib/xa", "lib"), else "Include" or "Lib".
// Empty when the installation directory is unknown.
std::string default_tool_dir(const std::string& install_dir, bool include);

// The help file under the installation directory.
std::string help_file_path(const std::string& install_dir);
