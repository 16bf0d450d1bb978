// Putting the defaults in place of bad segment names.
#include "segment_name_repair.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "segment_name.h"

namespace {

// The segments whose names one set left empty, by the defaults now in their place.
struct EmptyNames {
    std::string tool;                 // "Compiler" or "Assembler"
    std::vector<std::string> owners;  // "the project" or the files' names
    std::vector<std::string> defaults;
};

// What one pass over the project has found so far.
struct Repair {
    UserPrompt& prompt;
    std::set<std::string> reported;
    std::vector<EmptyNames> empty;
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

// Sets that left the same names empty share one line of the message.
void note_empty_names(Repair& repair, EmptyNames names)
{
    if (names.defaults.empty())
        return;
    for (EmptyNames& noted : repair.empty) {
        if (noted.tool == names.tool && noted.defaults == names.defaults) {
            noted.owners.push_back(names.owners.front());
            return;
        }
    }
    repair.empty.push_back(std::move(names));
}

template <class Set>
void repair_set(Set& set, const char* tool, const std::string& owner, Repair& repair)
{
    EmptyNames empty{tool, {owner}, {}};
    for (const OptionField<Set>* row : segment_name_rows<Set>()) {
        std::string& name = set.*std::get<std::string Set::*>(row->member);
        if (IsValidSegmentName(name))
            continue;
        if (name.empty())
            empty.defaults.emplace_back(row->text);
        else if (repair.reported.insert(name).second)
            repair.prompt.Show(kInvalidSegmentNameMessage + name, PromptIcon::Exclamation,
                               PromptButtons::Ok);
        name = std::string(row->text);
        repair.replaced = true;
    }
    note_empty_names(repair, std::move(empty));
}

std::string joined(const std::vector<std::string>& items, const char* last_separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? last_separator : ", ";
        text += items[i];
    }
    return text;
}

// The names five a line: a message box breaks a longer line anywhere, "?" and all.
std::string name_lines(const std::vector<std::string>& names)
{
    constexpr std::size_t kNamesPerLine = 5;
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i % kNamesPerLine == 0 ? ",\n" : ", ";
        text += names[i];
    }
    return text;
}

std::string empty_names_message(const std::vector<EmptyNames>& empty)
{
    std::string text = kEmptySegmentNamesMessage;
    for (const EmptyNames& names : empty)
        text += "\n\n" + names.tool + " settings of " + joined(names.owners, " and ") + ":\n" +
                name_lines(names.defaults);
    return text;
}

}  // namespace

bool ReplaceInvalidSegmentNames(CPrjInfo& project, UserPrompt& prompt)
{
    Repair repair{prompt, {}, {}, false};
    const std::string project_owner = "the project";
    repair_set(project.Settings.AsmSettings, "Assembler", project_owner, repair);
    repair_set(project.Settings.CompilerSettings, "Compiler", project_owner, repair);
    for (CFileInfo& file : project.Files) {
        repair_set(file.LocalSettings.AsmSettings, "Assembler", file.GetSourceFile(), repair);
        repair_set(file.LocalSettings.CompilerSettings, "Compiler", file.GetSourceFile(), repair);
    }
    if (!repair.empty.empty())
        prompt.Show(empty_names_message(repair.empty), PromptIcon::Exclamation, PromptButtons::Ok);
    return repair.replaced;
}
