// Check Auto Dependencies: the headers a source read when it was last compiled, kept beside its
// object as make keeps its dependency files, so that a later Build compiles again a source one
// of whose headers has changed since. The objects carry no such record and the project file
// keeps its format, so the list is a file of its own: the object's name with ".dep" in place of
// its extension, a line for each file the preprocessor opened for the source (the source itself
// aside), each once: its last-write time when the preprocessor had read it, as seconds and
// nanoseconds ("1700000000.123456789"), a blank, and its full path. A source compiled without
// the preprocessor gets an empty list.
//
// A header counts as changed when its time differs from the recorded one (an earlier time
// too, as for a source) or it can no longer be read. The list is kept only while the make
// settings test dependencies: a compile with the test off removes it, so that a list always
// speaks of the object beside it, and a source whose object has no list counts as out of date
// once the test is on.
#pragma once

#include <string>
#include <vector>

#include "build_context.h"
#include "made_files.h"
#include "records.h"

std::string dependency_list_path(const std::string& object);

// Whether the make settings test dependencies ("Check Auto Dependencies").
bool checks_dependencies(const CPrjInfo& project);

// True when the list at `list` cannot be read or names a header that has changed since.
bool headers_changed(const std::string& list);

// The record of the headers that one compile of a source reads.
class HeaderDependencies {
public:
    HeaderDependencies(const CPrjInfo& project, const SourceNames& names);

    // Before the preprocessor runs: asks it for the list of the files it reads, which `made`
    // removes with the other intermediates.
    void Request(CppFileSetStruct& cpp, MadeFiles& made) const;
    // After the preprocessor succeeded: the files it read, with their times now.
    void Collect();
    // The source compiled: the list is written while dependencies are tested, else removed.
    // A list that cannot be written whole is left out, and the source is out of date again.
    void Write() const;
    // The compile failed: the list goes with the object.
    void Remove() const;

private:
    struct Header {
        std::string time;
        std::string path;
    };

    bool Enabled;
    std::string Preprocessed;
    std::string List;
    std::vector<Header> Headers;
};
