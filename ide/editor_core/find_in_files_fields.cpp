// Find in Files dialog options and histories.
#include "find_in_files_fields.h"

#include "search_flags.h"

namespace {

// Keeps the choices of a file search between uses and turns them into what the search needs.
// Loading and saving use the same section and value names, so a name must be changed in both. The
// find text and the folder are not stored with these options.
constexpr const char* kSection = "FindInFiles";

}  // namespace

void FindInFilesHistories::FillDefaultMasks()
{
    // Runs again without effect once there are masks, so entries already present are kept.
    if (!masks.isEmpty())
        return;
    for (const char* entry : {"*.cpp;*.c;*.h;*.inl;*.cxx", "*.a51;*.inc", "*.lst;*.m*", "*.cpp",
                              "*.c", "*.h", "*.txt", "*.obj", "*.*"})
        masks.append(QString::fromLatin1(entry));
}

void TakeHistory(QStringList& history, const QString& text)
{
    if (text.isEmpty())
        return;
    // Removing first keeps entries unique: "c" taken into a, b, c gives c, a, b.
    history.removeAll(text);
    history.prepend(text);
}

void load_find_in_files_options(Profile& profile, FindInFilesFields& fields)
{
    fields.match_case = profile.GetInt(kSection, "MatchCase", 0) != 0;
    fields.whole_word = profile.GetInt(kSection, "WholeWord", 0) != 0;
    fields.regular_expression = profile.GetInt(kSection, "FindRegExp", 0) != 0;
    // Subfolders are searched unless the profile says otherwise; the other options start off.
    fields.look_in_subfolders = profile.GetInt(kSection, "LookSubfolders", 1) != 0;
}

void save_find_in_files_options(Profile& profile, const FindInFilesFields& fields)
{
    profile.WriteInt(kSection, "MatchCase", fields.match_case);
    profile.WriteInt(kSection, "WholeWord", fields.whole_word);
    profile.WriteInt(kSection, "FindRegExp", fields.regular_expression);
    profile.WriteInt(kSection, "LookSubfolders", fields.look_in_subfolders);
}

bool can_find_in_files(const FindInFilesFields& fields)
{
    return !fields.find_text.isEmpty() && !fields.folder.isEmpty();
}

std::uint32_t find_in_files_flags(const FindInFilesFields& fields)
{
    std::uint32_t flags = 0;
    if (fields.match_case)
        flags |= kFindMatchCase;
    if (fields.whole_word)
        flags |= kFindWholeWord;
    if (fields.regular_expression)
        flags |= kFindRegExp;
    // This bit is what makes CollectFiles descend into subfolders.
    if (fields.look_in_subfolders)
        flags |= kFindSubfolders;
    return flags;
}

QString start_folder(const QString& project_dir, const QString& install_dir)
{
    // With both folders empty the result is empty, and can_find_in_files then refuses the search.
    return project_dir.isEmpty() ? install_dir : project_dir;
}
