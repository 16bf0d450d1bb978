// The files a compiling driver's run reads, looked at before a tool may write over one of
// them: an output may not be a file the run reads, reached under another name (a symbolic or
// a hard link: writing it would put the object in place of a source or of a file it
// includes). Files are told apart by device and inode, so every spelling and every link of a
// file is the same file. Before any tool runs the outputs are checked against every source;
// once a source's preprocessor has said which files it included, that source's outputs are
// checked against them too, before the assembler writes anything. A name made from a source
// must also fit the file system.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class RunFiles {
public:
    // Enters `sources`, which the run reads.
    void add_sources(const std::vector<std::string>& sources);

    // Enters the files (full paths) that the preprocessor included for a source.
    void add_included(const std::vector<std::string>& included);

    // "Can't write t.obj: it is the same file as the source t.c" (or "the included file h.h")
    // for the first of `outputs` that reaches a file the run reads; nothing when none does. An
    // output that does not exist yet is no input.
    std::optional<std::string> output_refusal(const std::vector<std::string>& outputs) const;

    // The refusal of a run before any tool runs: enters `sources` and checks `outputs`, all
    // the run's sources write, against them. An output reached by other names may be a file
    // that a later source includes, known only once that source is preprocessed: when several
    // sources are preprocessed, `included_by` is asked first for what each of them includes.
    std::optional<std::string> refusal_before_run(
        const std::vector<std::string>& sources, const std::vector<std::string>& outputs,
        bool preprocessed,
        const std::function<std::vector<std::string>(const std::string& source)>& included_by);

private:
    // A file as the system tells files apart, whatever the names that reach it.
    using Identity = std::pair<dev_t, ino_t>;
    struct Named {
        std::string kind;  // "source", "included file"
        std::string name;  // as the user knows it
    };

    std::map<Identity, Named> read_;
};

// Whether writing `output` would write a file that another name reaches too: the name is a
// symbolic link, or the file it names has more hard links than this one. Only such an output
// can be a file that a later source of the run includes without the user naming it so.
bool reached_by_other_names(const std::string& output);

// "Can't compile <source>: the file name <name> made from it has 256 characters, 255 at most"
// for the first of `made` whose last part is longer than its folder takes; nothing when all
// fit. The message names the source, which the user gave, and the last part of the name.
std::optional<std::string> name_too_long(const std::string& source,
                                         const std::vector<std::string>& made);
