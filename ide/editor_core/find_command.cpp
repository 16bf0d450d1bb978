// The Find dialog's logic over a view.
#include "find_command.h"

#include "find_in_views.h"
#include "profile_text.h"
#include "search_flags.h"
#include "text_search.h"

namespace {

// Runs the Find dialog's actions on one view and carries its options from one use to the next.
// Opening fills the fields and notes the cursor as the search start, so it has to come before Find
// Next. Find Next and Mark All turn the fields into search flags, and closing stores the fields in
// the shared state and the profile, from which the next opening reads them.
constexpr const char* kFindSection = "CrystalEdit\\Find";

// Gives an empty string without a selection or when it spans lines, so the caller keeps the find
// text it already has.
QString one_line_selection(const TextView& view)
{
    if (!view.IsSelection())
        return {};
    TextPosition start, end;
    view.GetSelection(start, end);
    return start.y == end.y ? text_between(view, start, end) : QString();
}

}  // namespace

std::uint32_t flags_of(const FindDialogFields& fields)
{
    std::uint32_t flags = 0;
    if (fields.match_case)
        flags |= kFindMatchCase;
    if (fields.whole_word)
        flags |= kFindWholeWord;
    // Down has no flag of its own: any direction other than 0 searches down.
    if (fields.direction == 0)
        flags |= kFindDirectionUp;
    if (fields.regular_expression)
        flags |= kFindRegExp;
    if (fields.all_open_documents)
        flags |= kFindAllOpenDocs;
    return flags;
}

// The command keeps references to all five objects, so they must outlive it.
FindCommand::FindCommand(TextView& view, EditorSearchState& state, OpenViews& views,
                         UserMessages& messages, Profile& profile)
    : view_(view), state_(state), views_(views), messages_(messages), profile_(profile)
{
}

FindDialogFields FindCommand::Open()
{
    FindDialogFields fields;
    // The shared last search goes before the profile, which serves when none is defined, as after
    // ForgetLastSearch. The profile holds no direction, so that branch keeps the default, down.
    if (state_.last.defined) {
        const std::uint32_t flags = state_.last.flags;
        fields.match_case = flags & kFindMatchCase;
        fields.whole_word = flags & kFindWholeWord;
        fields.direction = flags & kFindDirectionUp ? 0 : 1;
        fields.regular_expression = flags & kFindRegExp;
        fields.all_open_documents = flags & kFindAllOpenDocs;
        fields.find_text = state_.last.text;
    } else {
        fields.match_case = profile_.GetInt(kFindSection, "MatchCase", 0) != 0;
        fields.whole_word = profile_.GetInt(kFindSection, "WholeWord", 0) != 0;
        fields.regular_expression = profile_.GetInt(kFindSection, "FindRegExp", 0) != 0;
        fields.all_open_documents = profile_.GetInt(kFindSection, "FindAllOpenDoc", 0) != 0;
        fields.find_text = profile_text(profile_, kFindSection, "FindWhat");
    }
    if (const QString selected = one_line_selection(view_); !selected.isEmpty())
        fields.find_text = selected;
    current_ = view_.GetCursorPos();
    return fields;
}

bool FindCommand::FindNext(const FindDialogFields& fields)
{
    if (!CanSearch(fields.find_text))
        return false;
    // The text enters the history before the search, so a text that is not found is remembered
    // too.
    add_to_history(state_.find_history, fields.find_text);
    const std::uint32_t flags = flags_of(fields);
    if (find_in_views(view_, current_, fields.find_text, flags, views_))
        return true;
    messages_.ShowMessage(not_found_message(fields.find_text, flags));
    current_ = {0, 0};
    return false;
}

bool FindCommand::MarkAll(FindDialogFields& fields)
{
    // Changed in the caller's fields, so a later Close with them stores these values as well.
    fields.all_open_documents = false;
    fields.direction = 1;
    if (!CanSearch(fields.find_text))
        return false;
    const std::uint32_t flags = flags_of(fields);
    TextPosition found;
    int length = SearchWholeText(view_, fields.find_text, {0, 0}, flags, false, found);
    if (length <= 0) {
        messages_.ShowMessage(not_found_message(fields.find_text, flags));
        return false;
    }
    const int last_line = view_.GetLineCount() - 1;
    while (length > 0) {
        view_.SetLineFlags(found.y, view_.GetLineFlags(found.y) | kLineFlagBookmark);
        view_.SetHasBookmarks();
        if (found.y >= last_line)
            break;
        length = SearchWholeText(view_, fields.find_text, {0, found.y + 1}, flags, false, found);
    }
    return true;
}

void FindCommand::Close(const FindDialogFields& fields)
{
    // Set even if nothing was searched, which makes the next Open take its options from here,
    // direction included.
    state_.last.defined = true;
    state_.last.text = fields.find_text;
    state_.last.flags = flags_of(fields);
    profile_.WriteInt(kFindSection, "MatchCase", fields.match_case);
    profile_.WriteInt(kFindSection, "WholeWord", fields.whole_word);
    profile_.WriteInt(kFindSection, "FindRegExp", fields.regular_expression);
    profile_.WriteInt(kFindSection, "FindAllOpenDoc", fields.all_open_documents);
    write_profile_text(profile_, kFindSection, "FindWhat", fields.find_text);
}
