// Marking the sources that a settings change affects.
#include "settings_change.h"

namespace {

bool compile_options_differ(const CCommonPrjSettings& a, const CCommonPrjSettings& b)
{
    // Directories are compared as they are written, so another spelling of the same folder counts
    // as a change.
    return !same_field_values(a.AsmSettings, b.AsmSettings) ||
           !same_field_values(a.CompilerSettings, b.CompilerSettings) ||
           a.GetIncludePath() != b.GetIncludePath() || a.GetSourceDir() != b.GetSourceDir() ||
           a.GetOutputDir() != b.GetOutputDir();
}

}  // namespace

void MarkSourcesOfChangedSettings(CPrjInfo& project, const CCommonPrjSettings& before)
{
    // `before` has to be a copy taken ahead of the edit, because project.Settings already holds
    // the new values here.
    if (!compile_options_differ(before, project.Settings))
        return;
    for (CFileInfo& file : project.Files)
        file.MarkOutOfDate();
}

void MarkFileOfChangedSettings(CFileInfo& file, const CLocFileSettings& before)
{
    const CLocFileSettings& now = file.LocalSettings;
    // One differing set is enough. With equal sets the record keeps its time stamp and causes no
    // rebuild.
    if (!same_field_values(before.AsmSettings, now.AsmSettings) ||
        !same_field_values(before.CompilerSettings, now.CompilerSettings))
        file.MarkOutOfDate();
}
