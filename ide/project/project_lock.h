// Tells IDEs on one project file apart: the IDE that holds a project keeps an advisory lock
// (flock) on a lock file beside it, "<folder>/.<project file's name>.lock", for as long as the
// project is open, and writes its process number and host name into it. The system drops a
// process's lock when the process ends, however it ends, so the file of an IDE that died
// blocks no one: the next IDE takes the lock over and writes its own process into it. Closing
// the project removes the file. The project file itself is never touched.
//
// A folder where no lock file can be made (read-only, a file system without locks) gives no
// lock: the project opens as before, unguarded.
#pragma once

#include <string>

class ProjectLock {
public:
    enum class Outcome {
        Taken,           // this IDE holds the project now
        HeldElsewhere,   // another IDE holds it
        Unavailable,     // no lock can be had here
    };

    // Who holds a project, as its lock file says.
    struct Holder {
        long process = 0;    // 0 when the file names none
        std::string host;    // empty when it names none
    };

    ProjectLock() = default;
    ~ProjectLock() { Release(); }
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // Takes the lock of the project file at `project_file`, giving up one held before. With
    // HeldElsewhere, `GetHolder` tells who holds it.
    Outcome Acquire(const std::string& project_file);
    // Removes the lock file and drops the lock; nothing when none is held.
    void Release();

    bool IsHeld() const { return fd_ >= 0; }
    // True when the lock held is that of the file at `project_file`, however it is spelled.
    bool Covers(const std::string& project_file) const;
    const Holder& GetHolder() const { return holder_; }

private:
    int fd_ = -1;
    std::string lock_path_;
    Holder holder_;
};

// "/p/demo.prx" → "/p/.demo.prx.lock".
std::string project_lock_path(const std::string& project_file);

// What this process writes into the lock file: its number and its host, on one line.
std::string project_lock_text();
// The holder a lock file's text names; fields it lacks stay empty.
ProjectLock::Holder parse_project_lock_text(const std::string& text);
// The holder as a message names it: " (process 4711)", with " on <host>" when that is not this
// machine; empty when the lock file named no process.
std::string project_holder_text(const ProjectLock::Holder& holder);
