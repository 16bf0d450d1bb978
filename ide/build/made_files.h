// The files one pipeline makes for a source, and their names. A pipeline enters each file it
// is about to make and removes what it entered when it ends, or at once when it fails, so that
// nothing half-made stays behind; it removes nothing else, so a user's own source can never go
// with them, whatever kind of source it is.
#pragma once

#include <string>
#include <vector>

#include "file_info.h"

class MadeFiles {
public:
    MadeFiles() = default;
    MadeFiles(const MadeFiles&) = delete;
    MadeFiles& operator=(const MadeFiles&) = delete;

    void Add(const std::string& path) { Paths.push_back(path); }
    // Removes `path` now and forgets it.
    void Remove(const std::string& path);
    // Forgets `path`: the file stays when the others go.
    void Keep(const std::string& path);
    void RemoveAll();

private:
    std::vector<std::string> Paths;
};

// Removes the file when it is there; a missing file is no error, and a device or pipe named
// as an output stays.
void remove_file(const std::string& path);

// The full paths of what the build makes from one source, all in the output directory but the
// source itself.
struct SourceNames {
    std::string source;         // the project's source file
    std::string c_source;       // what the C pipeline compiles: the source, or the translator's C file
    std::string preprocessed;   // .i
    std::string assembly;       // .asm, the compiler's output
    std::string debug;          // .dbg
    std::string optimized;      // .opt
    std::string object;         // .obj
    std::string listing;        // .lst
};

SourceNames source_names(const CFileInfo& file, const ProjectDirs& dirs);
