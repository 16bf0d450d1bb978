// Where the output file and the map go. A regular file, new or old, is written under a
// temporary name in its own folder and put in place in one step when its writer is done: no
// reader ever sees half a file or the tail of an old one, and an input of the same name has
// been read whole before it is replaced. A run that stops withdraws its output, so that no
// file of the name can pass for its result. A device or a pipe (a terminal, /dev/null) has
// nothing that could be put in its place and is written directly.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "read/open_file.h"
#include "staged_output.h"

class Reporter;

class OutputTarget {
public:
    // Opens `name` for writing. A folder, a file that may not be written and a name whose
    // folder cannot take a new file are error 2 and stop the run. A symbolic link is followed:
    // the file it names is the one replaced.
    void open(Reporter& report, const std::string& name);

    // The stream while it is open; null before `open` and after `commit` or `withdraw`.
    std::FILE* get() const { return staged_ ? staged_->file() : direct_.get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Puts what was written in place of the file of the name. False when writing, closing or
    // putting it in place failed; then no file of the name is left either, since what it
    // holds is not what this run wrote. Nothing open commits nothing and succeeds.
    bool commit();

    // Drops what was written and removes the older file of the name. Nothing open removes
    // nothing: a name that was never opened for this run is no output of it.
    void withdraw();

private:
    void remove_older();

    std::string path_;  // the file written: the name, or the file a symbolic link names
    std::optional<StagedOutput> staged_;
    OpenFile direct_;
};
