// What the build-thread runner knows of a build manager: the file or project it is given, the
// four operations it runs on the worker thread, and the cancel request the main thread makes
// while one of them runs.
#pragma once

#include "file_info.h"
#include "prj_info.h"

class CBuildManagerBase {
public:
    virtual ~CBuildManagerBase() = default;

    // Asks the running operation to stop; from any thread, at any time, without waiting.
    virtual void Cancel() = 0;
    // Compiles the current file: 0 success, 1 failure.
    virtual int Compile() = 0;
    // Builds the project: 0 success, 1 failure.
    virtual int Build() = 0;
    // Deletes the project's output files: 0.
    virtual int Clean() = 0;
    // Clean, then Build: Build's result.
    virtual int Rebuild() = 0;

    // The project of Build, Clean and Rebuild.
    virtual void SetProject(CPrjInfo* project) = 0;
    // The file of Compile, a record of the manager's project.
    virtual void SetCurrentFile(CFileInfo* file) = 0;
};
