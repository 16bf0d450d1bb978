// One source file of a project (C, Embedded C++ or assembly): its path as the project stores
// it, the names of every file the build makes from it, the time of its last recorded change and
// its own option settings. The output names are derived from the source's name and the
// project's output directory, which the project hands in with each call that needs it.
#pragma once

#include <cstdint>
#include <string>

#include "archive.h"
#include "file_time.h"
#include "loc_file_settings.h"
#include "option_field.h"
#include "project_paths.h"

class CFileInfo {
public:
    CFileInfo() = default;
    // A record for the source at `source_file`, as the project stores it: its output names,
    // its file's last-write time (kUnreadableFileTime when the file can't be read), default
    // settings and position 0, which the caller replaces.
    CFileInfo(std::string source_file, const ProjectDirs& dirs);

    // A plain copy of every field. A record enters a project's list through AssignFrom.
    CFileInfo(const CFileInfo&) = default;
    CFileInfo& operator=(const CFileInfo&) = default;

    // Takes the other record's position, source path, settings and time stamp; fills the
    // empty object-file, listing-title and module names of the settings with the source's name
    // (the assembler's three for an .asm source, the compiler's object file and module name
    // for any other); then derives the output names with the other record's object-file name.
    void AssignFrom(const CFileInfo& other, const ProjectDirs& dirs);

    // Sets the names of the intermediate and output files for `source_path`: the output
    // directory, the source's name (or `object_base` for the object file when not empty) and
    // the file's extension. The C file the build compiles is the translated one in the output
    // directory for a .cpp source and the source itself for a .c source; other sources keep it.
    void DeriveFileNames(const std::string& source_path, const std::string& object_base,
                         const ProjectDirs& dirs);

    // The build's up-to-date test: true when the source's last-write time differs from the
    // time stamp, which then takes the new time, so a second test answers false until the file
    // changes again. A file that cannot be read answers false.
    bool IsSourceModified(const ProjectDirs& dirs);

    // Makes the next up-to-date test answer "changed" while the source can be read, whatever
    // its time: the stamp becomes the time no readable file has.
    void MarkOutOfDate() { TimeStamp = kUnreadableFileTime; }

    // The source path, the time stamp, and the file's own settings unless the source is a
    // header (".h", ".hpp", any case), which is written and read without them.
    void Serialize(CArchive& ar);

    const std::string& GetSourceFile() const { return SourceFile; }
    const std::string& GetPreprocessedFile() const { return PreprocessedFile; }
    const std::string& GetDbgFile() const { return DbgFile; }
    const std::string& GetLstFile() const { return LstFile; }
    const std::string& GetOptFile() const { return OptFile; }
    const std::string& GetAsmFile() const { return AsmFile; }
    const std::string& GetObjFile() const { return ObjFile; }
    const std::string& GetGeneratedCFile() const { return GeneratedCFile; }
    std::uint32_t GetTimeStamp() const { return TimeStamp; }
    std::int32_t GetIndex() const { return Index; }
    BOOL GetIsCppSource() const { return IsCppSource; }

    // A record read from the project file takes its path, time stamp and position here.
    void SetSourceFile(std::string source_file) { SourceFile = std::move(source_file); }
    void SetTimeStamp(std::uint32_t time) { TimeStamp = time; }
    void SetIndex(std::int32_t index) { Index = index; }

    CLocFileSettings LocalSettings;

private:
    std::string SourceFile;
    std::string PreprocessedFile;
    std::string DbgFile;
    std::string LstFile;
    std::string OptFile;
    std::string AsmFile;
    std::string ObjFile;
    std::uint32_t TimeStamp = 0;
    std::string GeneratedCFile;
    std::int32_t Index = 0;
    BOOL IsCppSource = 0;
};
