// Project-wide settings: their defaults and what closing a project clears.
#include "common_prj_settings.h"

CCommonPrjSettings::CCommonPrjSettings(const ProjectDefaults& defaults)
    : LinkerSettings(defaults.Maxima),
      IncludePath(defaults.IncludePath),
      LibraryPath(defaults.LibraryPath)
{
}

void CCommonPrjSettings::ClearProjectData()
{
    SourceDir.clear();
    OutputDir.clear();
    LinkerSettings.GetCodeMap()->RemoveAll();
    LinkerSettings.GetDataMap()->RemoveAll();
}
