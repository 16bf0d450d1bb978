// Everything a project sets for its whole build: one option set per tool and four directories.
// Closing a project clears only what belongs to that project alone (its source and output
// directories and its two memory maps); the project session starts the next project, new or
// read, from the defaults.
#pragma once

#include <string>

#include "archive.h"
#include "assembler_settings.h"
#include "compiler_settings.h"
#include "library_settings.h"
#include "linker_settings.h"
#include "make_settings.h"
#include "project_defaults.h"
#include "prx_layout.h"

class CCommonPrjSettings {
public:
    explicit CCommonPrjSettings(const ProjectDefaults& defaults);

    CAssemblerSettings AsmSettings;
    CCompilerSettings CompilerSettings;
    CLinkerSettings LinkerSettings;
    CMakeSettings MakeSettings;
    CLibrarySettings LibrarySettings;

    std::string GetIncludePath() const { return IncludePath; }
    void SetIncludePath(std::string path) { IncludePath = std::move(path); }
    std::string GetLibraryPath() const { return LibraryPath; }
    void SetLibraryPath(std::string path) { LibraryPath = std::move(path); }
    std::string GetSourceDir() const { return SourceDir; }
    void SetSourceDir(std::string dir) { SourceDir = std::move(dir); }
    std::string GetOutputDir() const { return OutputDir; }
    void SetOutputDir(std::string dir) { OutputDir = std::move(dir); }

    // What closing a project clears: the source and output directories and the CODE and DATA
    // maps.
    void ClearProjectData();

    // The sections assembler, compiler, librarian, linker, make and directories. The older
    // layout holds no directories: loading it leaves them as they were.
    void Serialize(CArchive& ar, PrxLayout layout);

private:
    std::string IncludePath;   // include directories, separated by ";"
    std::string LibraryPath;   // library directories, separated by ";"
    std::string SourceDir;     // empty: the project directory
    std::string OutputDir;     // empty: the project's output directory
};
