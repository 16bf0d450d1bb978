// What the name of an output stands for. A regular file, or a name with nothing behind it yet,
// is replaced whole by a new file put in its place. A device, a pipe or a socket (/dev/null, a
// terminal, a FIFO) has nothing that could be put in its place: renaming over it would swap the
// device itself for a plain file, so it is opened and written directly. A symbolic link is
// followed: the file it names is the output, and the link stays; a link that names nothing is
// itself replaced.
#pragma once

#include <cstdio>
#include <filesystem>

struct OutputDestination {
    enum class Kind {
        Absent,    // nothing of the name yet: a new file is made
        Regular,   // a regular file, replaced whole
        Folder,    // a folder, which no output may take the place of
        Direct,    // a device, a pipe or a socket, written directly
    };
    std::filesystem::path file;  // the name, or the file a symbolic link names
    Kind kind = Kind::Absent;
};

// Looks at what `name` stands for, following a symbolic link.
OutputDestination find_output_destination(const std::filesystem::path& name);

// Opens a device, pipe or socket for binary writing, without creating or emptying anything;
// null with errno set when it cannot be opened. A pipe waits here for its reader.
std::FILE* open_direct_output(const std::filesystem::path& file);

// Removes an earlier output of the name so that a failed step leaves none behind. Only what a
// new output would replace goes: a regular file, or a link that names one or nothing. A device,
// pipe, socket or folder stays, since removing /dev/null or a FIFO would take away what the
// user named rather than an old output.
void remove_earlier_output(const std::filesystem::path& name);
