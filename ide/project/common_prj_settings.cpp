// Project-wide settings: their defaults and what closing a project clears.
#include "common_prj_settings.h"

#include "option_archive.h"

// Only the linker set needs values from the defaults, its maxima; the other tool sets construct
// themselves, and SourceDir and OutputDir start empty.
CCommonPrjSettings::CCommonPrjSettings(const ProjectDefaults& defaults)
    : LinkerSettings(defaults.maxima),
      IncludePath(defaults.include_path),
      LibraryPath(defaults.library_path)
{
}

void CCommonPrjSettings::ClearProjectData()
{
    SourceDir.clear();
    OutputDir.clear();
    // Just the two maps are emptied; the other linker options stay, as do the include and library
    // paths.
    LinkerSettings.GetCodeMap()->RemoveAll();
    LinkerSettings.GetDataMap()->RemoveAll();
}

void CCommonPrjSettings::Serialize(CArchive& ar, PrxLayout layout)
{
    // The call order is the section order in the file, so it must not follow the member
    // declarations, where the linker precedes the librarian.
    SerializeOptionSet(ar, AsmSettings, OverrideFlags::Omitted);
    SerializeOptionSet(ar, CompilerSettings, OverrideFlags::Omitted);
    SerializeOptionSet(ar, LibrarySettings, OverrideFlags::Omitted);
    SerializeOptionSet(ar, LinkerSettings, OverrideFlags::Omitted);
    SerializeOptionSet(ar, MakeSettings, OverrideFlags::Omitted);
    // Storing ignores the layout and writes all four directories; only a load can stop here.
    if (ar.IsLoading() && layout == PrxLayout::Older)
        return;
    ar.SerializeString(IncludePath);
    ar.SerializeString(LibraryPath);
    ar.SerializeString(SourceDir);
    ar.SerializeString(OutputDir);
}
