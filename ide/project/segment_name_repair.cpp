// Putting the defaults in place of bad segment names.
#include "segment_name_repair.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "segment_name.h"

namespace {

// What one pass over the project has found so far.
struct Repair {
    UserPrompt& prompt;
    std::set<std::string> reported;
    bool replaced = false;
};

// The set's segment-name rows in the order the Names page checks them.
template <class Set>
std::vector<const OptionField<Set>*> segment_name_rows()
{
    std::vector<const OptionField<Set>*> rows;
    for (const OptionField<Set>& row : Set::FieldsInFileOrder())
        if (row.place.kind == FieldControl::SegmentName)
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return a->place.check_order < b->place.check_order;
    });
    return rows;
}

template <class Set>
void repair_set(Set& set, Repair& repair)
{
    for (const OptionField<Set>* row : segment_name_rows<Set>()) {
        std::string& name = set.*std::get<std::string Set::*>(row->member);
        if (IsValidSegmentName(name))
            continue;
        if (repair.reported.insert(name).second)
            repair.prompt.Show(kInvalidSegmentNameMessage + name, PromptIcon::Exclamation,
                               PromptButtons::Ok);
        name = std::string(row->text);
        repair.replaced = true;
    }
}

}  // namespace

bool ReplaceInvalidSegmentNames(CPrjInfo& project, UserPrompt& prompt)
{
    Repair repair{prompt, {}, false};
    repair_set(project.Settings.AsmSettings, repair);
    repair_set(project.Settings.CompilerSettings, repair);
    for (CFileInfo& file : project.Files) {
        repair_set(file.LocalSettings.AsmSettings, repair);
        repair_set(file.LocalSettings.CompilerSettings, repair);
    }
    return repair.replaced;
}
