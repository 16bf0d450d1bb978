// The project: its file names, its files by kind and its project-wide settings. The IDE keeps
// one for as long as its project tree window lives, fills it when a project opens and empties it
// when the project closes; the build reads it.
//
// Paths in the lists and the file records are kept as the add command stores them, relative to
// the project directory where they can be. The project file holds the lists, the records and
// the settings; the names and directories are derived from the project file's path instead.
#pragma once

#include <string>
#include <vector>

#include "archive.h"
#include "common_prj_settings.h"
#include "file_info.h"
#include "project_defaults.h"
#include "project_paths.h"

class CPrjInfo {
public:
    explicit CPrjInfo(const ProjectDefaults& defaults) : Settings(defaults) {}

    const std::string& GetFileName() const { return FileName; }
    // The project file's name without directory: `name`, "." and `extension`.
    void SetFileName(const std::string& name, const std::string& extension)
    {
        FileName = name + "." + extension;
    }
    const std::string& GetPath() const { return Path; }
    void SetPath(std::string path) { Path = std::move(path); }
    const std::string& GetHexFile() const { return HexFile; }
    void SetHexFile(std::string path) { HexFile = std::move(path); }
    const std::string& GetAbsFile() const { return AbsFile; }
    void SetAbsFile(std::string path) { AbsFile = std::move(path); }
    const std::string& GetMapFile() const { return MapFile; }
    void SetMapFile(std::string path) { MapFile = std::move(path); }
    const std::string& GetDir() const { return Dir; }
    void SetDir(std::string dir) { Dir = std::move(dir); }
    const std::string& GetOutputDir() const { return OutputDir; }
    void SetOutputDir(std::string dir) { OutputDir = std::move(dir); }

    // The directories the file records derive their names from and find their sources in.
    ProjectDirs GetDirs() const { return {Dir, OutputDir}; }

    // Appends a copy of `record` to Files, the way a record enters the project: with its empty
    // object, title and module names filled and its output names derived in this project.
    void AppendFile(const CFileInfo& record);

    // Empties the file lists and the records and every name and directory. The settings stay:
    // closing a project clears the part of them that belongs to it separately.
    void RemoveAll();

    // The project file's body after its head: the file records, the header, object and library
    // lists, then the documents and the settings (the older layout has the settings first).
    // Loading appends each record as AppendFile does, numbered by its place in the file, and
    // appends to the lists: the caller starts from an empty project.
    void Serialize(CArchive& ar, PrxLayout layout);

    std::vector<std::string> Docs;        // .txt
    std::vector<std::string> Libraries;   // .lib
    std::vector<std::string> Objects;     // .obj
    std::vector<std::string> Headers;     // .h, .hpp, .inc
    std::vector<CFileInfo> Files;         // .c, .cpp, .asm, in the order they were added
    CCommonPrjSettings Settings;

private:
    std::string FileName;
    std::string Path;
    std::string HexFile;
    std::string AbsFile;
    std::string MapFile;
    std::string Dir;         // the project directory, without a final "/"
    std::string OutputDir;   // the project directory, "/" and the output folder's name
};
