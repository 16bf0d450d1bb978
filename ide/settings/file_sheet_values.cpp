// The per-file sheet's values: category by category, each field through the same showing and
// storing as its control, so a category is exactly what its page shows.
#include "file_sheet_values.h"

#include <initializer_list>

#include "field_binding.h"

namespace {

// The field of `fields` that is the category's override flag.
const BoundField* override_of(const PageFields& fields)
{
    for (const BoundField& field : fields.fields)
        if (field.override_flag)
            return &field;
    return nullptr;
}

bool is_set(const BoundField* flag)
{
    return flag && std::get<int>(stored_shown_value(*flag)) != 0;
}

// Takes each category of `pages` whose override flag `shown` holds clear from `project`, but
// for the names that belong to the file alone.
template <class Set>
void take_project_categories(Set& shown, const Set& project,
                             std::initializer_list<std::uint16_t> pages, UserPrompt& prompt)
{
    Set project_values = project;
    for (std::uint16_t page : pages) {
        const PageFields from = bind_page(project_values, page);
        const PageFields into = bind_page(shown, page);
        if (is_set(override_of(into)))
            continue;
        for (std::size_t i = 0; i < into.fields.size(); ++i) {
            const BoundField& field = into.fields[i];
            if (!field.override_flag && field.place.on_default != OnDefault::Stored)
                store_shown_value(field, stored_shown_value(from.fields[i]), prompt);
        }
    }
}

}  // namespace

CLocFileSettings file_sheet_values(const CLocFileSettings& file,
                                   const CCommonPrjSettings& project, UserPrompt& prompt)
{
    // The Names categories stay the file's: without the file's override a build takes the
    // fixed segment names, whatever the project's Names page holds.
    using A = CAssemblerSettings;
    using C = CCompilerSettings;
    CLocFileSettings shown = file;
    take_project_categories(shown.AsmSettings, project.AsmSettings,
                            {A::kGeneralPage, A::kAdvancedPage, A::kListingPage, A::kObjectPage},
                            prompt);
    take_project_categories(shown.CompilerSettings, project.CompilerSettings,
                            {C::kGeneralPage, C::kCodeGenPage, C::kAdvCodeGenPage,
                             C::kOptimizationPage, C::kObjectPage},
                            prompt);
    return shown;
}
