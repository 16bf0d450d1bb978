// File records: deriving the output names, entering a project's list, the up-to-date test.
#include "file_info.h"

#include "module_name.h"

namespace {

// The source's last-write time, with a stored path resolved against the project directory.
std::uint32_t source_modify_time(const std::string& source_file, const ProjectDirs& dirs)
{
    return GetFileModifyTime(resolve_project_path(source_file, dirs.dir));
}

}  // namespace

CFileInfo::CFileInfo(std::string source_file, const ProjectDirs& dirs)
    : SourceFile(std::move(source_file))
{
    DeriveFileNames(SourceFile, "", dirs);
    TimeStamp = source_modify_time(SourceFile, dirs);
    IsCppSource = has_extension(SourceFile, ".cpp");
}

void CFileInfo::DeriveFileNames(const std::string& source_path, const std::string& object_base,
                                const ProjectDirs& dirs)
{
    const std::string out_dir = with_final_separator(dirs.output_dir);
    const PathParts source = split_path(source_path);
    PreprocessedFile = out_dir + source.name + ".i";
    DbgFile = out_dir + source.name + ".dbg";
    AsmFile = out_dir + source.name + ".asm";
    ObjFile = out_dir + (object_base.empty() ? source.name : object_base) + ".obj";
    LstFile = out_dir + source.name + ".lst";
    OptFile = out_dir + source.name + ".opt";
    // The extensions are compared without regard to case, so that UTIL.CPP, which the build
    // sends to the translator as well, has the C file it must find afterwards.
    if (equals_ignoring_case(source.ext, ".cpp"))
        GeneratedCFile = out_dir + source.name + ".c";
    else if (equals_ignoring_case(source.ext, ".c"))
        GeneratedCFile = resolve_project_path(source_path, dirs.dir);
}

void CFileInfo::AssignFrom(const CFileInfo& other, const ProjectDirs& dirs)
{
    Index = other.Index;
    SourceFile = other.SourceFile;
    LocalSettings = other.LocalSettings;
    TimeStamp = other.TimeStamp;

    // Empty names stand for the source's name; the copy spells it out (the module name as the
    // tools make it of a file name: one word, whatever characters the file name holds).
    const std::string title = split_path(SourceFile).name;
    std::string object_base;
    if (has_extension(SourceFile, ".asm")) {
        CAssemblerSettings& assembler = LocalSettings.AsmSettings;
        if (assembler.GetObjectFile().empty())
            assembler.SetObjectFile(title);
        if (assembler.GetListTitle().empty())
            assembler.SetListTitle(title);
        if (assembler.GetModuleName().empty())
            assembler.SetModuleName(default_module_name(SourceFile));
        object_base = other.LocalSettings.AsmSettings.GetObjectFile();
    } else {
        CCompilerSettings& compiler = LocalSettings.CompilerSettings;
        if (compiler.GetObjectFile().empty())
            compiler.SetObjectFile(title);
        if (compiler.GetModuleName().empty())
            compiler.SetModuleName(default_module_name(SourceFile));
        object_base = other.LocalSettings.CompilerSettings.GetObjectFile();
    }
    DeriveFileNames(SourceFile, object_base, dirs);
    IsCppSource = has_extension(SourceFile, ".cpp");
}

bool CFileInfo::IsSourceModified(const ProjectDirs& dirs)
{
    // The stored path is resolved against the project directory; read against whatever
    // directory happened to be current, a changed source could pass as unchanged and a stale
    // object be linked.
    const std::uint32_t time = source_modify_time(SourceFile, dirs);
    if (time == kUnreadableFileTime || time == TimeStamp)
        return false;
    TimeStamp = time;
    return true;
}

void CFileInfo::Serialize(CArchive& ar)
{
    ar.SerializeString(SourceFile);
    if (ar.IsLoading())
        SourceFile = with_forward_slashes(SourceFile);
    ar.SerializeDword(TimeStamp);
    if (!has_extension(SourceFile, ".h") && !has_extension(SourceFile, ".hpp"))
        LocalSettings.Serialize(ar);
}
