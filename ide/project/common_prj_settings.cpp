// Project-wide settings: their defaults and what closing a project clears.
#include "common_prj_settings.h"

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
    LinkerSettings.GetCodeMap()->RemoveAll();
    LinkerSettings.GetDataMap()->RemoveAll();
}
