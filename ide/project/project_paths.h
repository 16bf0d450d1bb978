// How the project model reads the paths a project stores. Paths use "/" and keep their case, as
// Linux file names do; a backslash read from a stored path (a project written on Windows) is a
// separator too. A relative stored path belongs to the project directory; the process's working
// directory is never read or changed to find it.
#pragma once

#include <string>
#include <string_view>

// The two directories of the open project that a file record needs: the project directory and
// the output directory of the tools. The project hands them to its records with each call.
struct ProjectDirs {
    std::string dir;
    std::string output_dir;
};

// The parts of a path: its directory with the final separator, the name, and the extension
// from the last "." of the file name on (empty when it has none).
struct PathParts {
    std::string dir;
    std::string name;
    std::string ext;
};

PathParts split_path(std::string_view path);

// A stored path as a file is found: an absolute one as it stands, a relative one under the
// project directory; backslashes become "/". Without a project directory a relative path stays
// relative, and such a path names no file to the model.
std::string resolve_project_path(std::string_view stored, std::string_view project_dir);

// The path with every backslash turned into "/": projects written on Windows store "\\", and
// this system keeps "/" in what it stores.
std::string with_forward_slashes(std::string_view path);

// True when the two texts are equal but for the case of ASCII letters.
bool equals_ignoring_case(std::string_view a, std::string_view b);

// True when the path ends in `ext`, compared without regard to case: the kinds of source files
// are told by their extensions, which Windows-born projects write in either case.
bool has_extension(std::string_view path, std::string_view ext);

// The project file's path with `ext` (".hex", ".abs", ".map", "._xa", ".old") in place of its
// ".prx" (in any case); a path with another ending gets `ext` appended, so that no name made
// from it can fall on the project file itself.
std::string replace_project_extension(std::string_view project_path, std::string_view ext);

// The directory with a final "/", ready for a file name to be appended; empty stays empty.
std::string with_final_separator(std::string_view dir);
