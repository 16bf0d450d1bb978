// File records: deriving the output names, entering a project's list, the up-to-date test.
#include "file_info.h"

namespace {

// The source's last-write time, with a stored path resolved against the project directory.
std::uint32_t SourceModifyTime(const std::string& source_file, const ProjectDirs& dirs)
{
    return GetFileModifyTime(ResolveProjectPath(source_file, dirs.Dir));
}

}  // namespace

CFileInfo::CFileInfo(std::string source_file, const ProjectDirs& dirs)
    : SourceFile(std::move(source_file))
{
    DeriveFileNames(SourceFile, "", dirs);
    TimeStamp = SourceModifyTime(SourceFile, dirs);
    IsCppSource = HasExtension(SourceFile, ".cpp");
}

void CFileInfo::DeriveFileNames(const std::string& source_path, const std::string& object_base,
                                const ProjectDirs& dirs)
{
    const std::string out_dir = WithFinalSeparator(dirs.OutputDir);
    const PathParts source = SplitPath(source_path);
    PreprocessedFile = out_dir + source.Name + ".i";
    DbgFile = out_dir + source.Name + ".dbg";
    AsmFile = out_dir + source.Name + ".asm";
    ObjFile = out_dir + (object_base.empty() ? source.Name : object_base) + ".obj";
    LstFile = out_dir + source.Name + ".lst";
    OptFile = out_dir + source.Name + ".opt";
    // The extensions are compared without regard to case, so that UTIL.CPP, which the build
    // sends to the translator as well, has the C file it must find afterwards.
    if (EqualsIgnoringCase(source.Ext, ".cpp"))
        GeneratedCFile = out_dir + source.Name + ".c";
    else if (EqualsIgnoringCase(source.Ext, ".c"))
        GeneratedCFile = ResolveProjectPath(source_path, dirs.Dir);
}

void CFileInfo::AssignFrom(const CFileInfo& other, const ProjectDirs& dirs)
{
    Index = other.Index;
    SourceFile = other.SourceFile;
    LocalSettings = other.LocalSettings;
    TimeStamp = other.TimeStamp;

    // Empty names stand for the source's name; the copy spells it out.
    const std::string title = SplitPath(SourceFile).Name;
    std::string object_base;
    if (HasExtension(SourceFile, ".asm")) {
        CAssemblerSettings& assembler = LocalSettings.AsmSettings;
        if (assembler.GetObjectFile().empty())
            assembler.SetObjectFile(title);
        if (assembler.GetListTitle().empty())
            assembler.SetListTitle(title);
        if (assembler.GetModuleName().empty())
            assembler.SetModuleName(title);
        object_base = other.LocalSettings.AsmSettings.GetObjectFile();
    } else {
        CCompilerSettings& compiler = LocalSettings.CompilerSettings;
        if (compiler.GetObjectFile().empty())
            compiler.SetObjectFile(title);
        if (compiler.GetModuleName().empty())
            compiler.SetModuleName(title);
        object_base = other.LocalSettings.CompilerSettings.GetObjectFile();
    }
    DeriveFileNames(SourceFile, object_base, dirs);
    IsCppSource = HasExtension(SourceFile, ".cpp");
}

bool CFileInfo::IsSourceModified(const ProjectDirs& dirs)
{
    // The stored path is resolved against the project directory; read against whatever
    // directory happened to be current, a changed source could pass as unchanged and a stale
    // object be linked.
    const std::uint32_t time = SourceModifyTime(SourceFile, dirs);
    if (time == kUnreadableFileTime || time == TimeStamp)
        return false;
    TimeStamp = time;
    return true;
}
