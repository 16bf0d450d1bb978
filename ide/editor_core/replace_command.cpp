// The Replace dialog's logic. Each replacement is followed by a search from behind the new
// text, so replacing a text by a longer one that contains it still ends. In a selection the
// block's bounds move with the replacements on their line, so later matches stop where the
// selected text now ends.
#include "replace_command.h"

#include "profile_text.h"
#include "regexp.h"
#include "search_flags.h"
#include "text_search.h"

namespace {

constexpr const char* kReplaceSection = "CrystalEdit\\Replace";

}  // namespace

ReplaceCommand::ReplaceCommand(TextView& view, EditorSearchState& state, UserMessages& messages,
                               Profile& profile)
    : view_(view), state_(state), messages_(messages), profile_(profile)
{
}

bool ReplaceCommand::Open()
{
    if (!view_.IsEditable())
        return false;
    fields_.match_case = profile_.GetInt(kReplaceSection, "MatchCase", 0) != 0;
    fields_.whole_word = profile_.GetInt(kReplaceSection, "WholeWord", 0) != 0;
    fields_.find_text = profile_text(profile_, kReplaceSection, "FindWhat");
    fields_.replace_text = profile_text(profile_, kReplaceSection, "ReplaceWith");
    if (view_.IsSelection()) {
        selection_allowed_ = true;
        fields_.scope = kScopeSelection;
        view_.GetSelection(block_begin_, block_end_);
        current_pos_ = block_begin_;
        remembered_selection_ = true;
    } else {
        fields_.scope = kScopeWholeFile;
        selection_allowed_ = false;
        current_pos_ = view_.GetCursorPos();
    }
    // The texts read from the profile enter the histories as the dialog shows them.
    TakeControls();
    found_ = false;
    return true;
}

bool ReplaceCommand::TakeControls()
{
    add_to_history(state_.find_history, fields_.find_text);
    add_to_history(state_.replace_history, fields_.replace_text);
    return true;
}

int ReplaceCommand::FindNextMatch()
{
    std::uint32_t flags = 0;
    if (fields_.match_case)
        flags |= kFindMatchCase;
    if (fields_.whole_word)
        flags |= kFindWholeWord;
    if (fields_.regular_expression)
        flags |= kFindRegExp;
    const bool in_selection = fields_.scope == kScopeSelection;
    const int length = in_selection
        ? SearchInBlock(view_, fields_.find_text, found_pos_, block_begin_, block_end_, flags,
                        false, found_pos_, &found_captures_)
        : SearchWholeText(view_, fields_.find_text, found_pos_, flags, false, found_pos_,
                          &found_captures_);
    if (length > 0) {
        highlight_text(view_, found_pos_, length);
        return length;
    }
    messages_.ShowMessage(not_found_message(fields_.find_text, flags));
    current_pos_ = in_selection ? block_begin_ : TextPosition{0, 0};
    return 0;
}

void ReplaceCommand::OnFindNext()
{
    if (!TakeControls() || !CanSearch(fields_.find_text))
        return;
    if (!found_)
        found_pos_ = current_pos_;
    else
        ++found_pos_.x;   // so that a match overlapping the last one can be found
    found_length_ = FindNextMatch();
    found_ = found_length_ > 0;
}

// Replaces the highlighted match: an expression's replacement is expanded from the match the
// search itself made, a plain replacement is taken as entered.
bool ReplaceCommand::ReplaceMatch(int& replaced_length)
{
    const QString replacement = fields_.regular_expression
        ? expand_replacement(fields_.replace_text, found_captures_)
        : fields_.replace_text;
    if (!view_.ReplaceSelection(replacement))
        return false;
    replaced_length = static_cast<int>(replacement.size());
    return true;
}

// Bounds of the block behind the match on its line move by the change of length.
void ReplaceCommand::AdjustBlock(int matched_length, int replaced_length)
{
    if (!selection_allowed_)
        return;
    for (TextPosition* bound : {&block_begin_, &block_end_})
        if (bound->y == found_pos_.y && bound->x > found_pos_.x)
            bound->x += replaced_length - matched_length;
}

// One replacement and the search behind it; a refused replacement ends the search.
void ReplaceCommand::replace_and_find_next()
{
    int replaced_length = 0;
    if (!ReplaceMatch(replaced_length)) {
        found_ = false;
        return;
    }
    AdjustBlock(found_length_, replaced_length);
    found_pos_.x += replaced_length;
    TakeControls();
    found_length_ = FindNextMatch();
    found_ = found_length_ > 0;
}

void ReplaceCommand::OnReplace()
{
    if (!TakeControls() || !CanSearch(fields_.find_text))
        return;
    if (!found_) {
        OnFindNext();
        return;
    }
    replace_and_find_next();
}

void ReplaceCommand::OnReplaceAll()
{
    if (!TakeControls() || !CanSearch(fields_.find_text))
        return;
    if (!found_) {
        OnFindNext();
        if (!found_)
            return;
    }
    while (found_)
        replace_and_find_next();
}

void ReplaceCommand::Close()
{
    if (remembered_selection_) {
        view_.SetSelection(block_begin_, block_end_);
        remembered_selection_ = false;
    }
    profile_.WriteInt(kReplaceSection, "MatchCase", fields_.match_case);
    profile_.WriteInt(kReplaceSection, "WholeWord", fields_.whole_word);
    write_profile_text(profile_, kReplaceSection, "FindWhat", fields_.find_text);
    write_profile_text(profile_, kReplaceSection, "ReplaceWith", fields_.replace_text);
}
