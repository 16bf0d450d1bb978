// The per-file sheet's values: category by category, through the same loading and storing as
// the pages, so a category is exactly what its page shows.
#include "file_sheet_values.h"

#include "assembler_values.h"
#include "compiler_values.h"
#include "object_values.h"

namespace {

// A category's values as a file's clear override shows them.
template <class Values>
Values without_override(Values values)
{
    values.local_override = 0;
    return values;
}

template <class Set>
void take_project_object(Set& shown, const Set& file, const Set& project)
{
    ObjectValues values = without_override(load_object(project));
    values.object_file = file.GetObjectFile();
    store_object(values, shown);
}

CAssemblerSettings assembler_shown(const CAssemblerSettings& file,
                                   const CAssemblerSettings& project)
{
    CAssemblerSettings shown = file;
    if (!file.GetGeneralOverride())
        store_asm_general(without_override(load_asm_general(project)), shown);
    if (!file.GetAdvancedOverride())
        store_asm_advanced(without_override(load_asm_advanced(project)), shown);
    if (!file.GetListingOverride()) {
        AsmListingValues values = without_override(load_asm_listing(project));
        values.title = file.GetListTitle();
        store_asm_listing(values, shown);
    }
    if (!file.GetObjectOverride())
        take_project_object(shown, file, project);
    return shown;
}

CCompilerSettings compiler_shown(const CCompilerSettings& file, const CCompilerSettings& project,
                                 UserPrompt& prompt)
{
    CCompilerSettings shown = file;
    if (!file.GetGeneralOverride())
        store_cc_general(without_override(load_cc_general(project)), shown);
    if (!file.GetModelOverride())
        store_cc_code_gen(without_override(load_cc_code_gen(project)), shown);
    if (!file.GetCodeGenOverride())
        store_cc_adv_code_gen(without_override(load_cc_adv_code_gen(project)), shown, prompt);
    if (!file.GetOptOverride())
        store_cc_optimization(without_override(load_cc_optimization(project)), shown);
    if (!file.GetObjectOverride())
        take_project_object(shown, file, project);
    return shown;
}

}  // namespace

CLocFileSettings file_sheet_values(const CLocFileSettings& file,
                                   const CCommonPrjSettings& project, UserPrompt& prompt)
{
    // The Names categories stay the file's: without the file's override a build takes the
    // fixed segment names, whatever the project's Names page holds.
    CLocFileSettings shown;
    shown.AsmSettings = assembler_shown(file.AsmSettings, project.AsmSettings);
    shown.CompilerSettings =
        compiler_shown(file.CompilerSettings, project.CompilerSettings, prompt);
    return shown;
}
