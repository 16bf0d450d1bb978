// The Replace command and its dialog's logic, without the window: Find Next, Replace and
// Replace All in the selection or the whole file, and the profile values "MatchCase",
// "WholeWord", "FindWhat" and "ReplaceWith" of the section "CrystalEdit\Replace".
#pragma once

#include <QString>
#include <QStringList>

#include "editor_search_state.h"
#include "profile.h"
#include "text_position.h"
#include "text_view.h"

inline constexpr int kScopeSelection = 0;
inline constexpr int kScopeWholeFile = 1;

struct ReplaceDialogFields {
    bool match_case = false;
    bool whole_word = false;
    bool regular_expression = false;   // starts cleared every time; not kept
    QString find_text;
    QString replace_text;
    int scope = -1;
};

class ReplaceCommand {
public:
    ReplaceCommand(TextView& view, EditorSearchState& state, UserMessages& messages,
                   Profile& profile);

    // Prepares the dialog; false when the view's text cannot be edited (no dialog). With a
    // selection the scope is the selection, which the view gets back on `Close`.
    bool Open();
    ReplaceDialogFields& Fields() { return fields_; }
    bool SelectionScopeAllowed() const { return selection_allowed_; }
    static bool CanSearch(const QString& find_text) { return !find_text.isEmpty(); }

    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();
    // The dialog has closed: the view's selection comes back and the profile takes the fields.
    void Close();

    // For the dialog's display and for tests.
    bool Found() const { return found_; }
    TextPosition BlockEnd() const { return block_end_; }

private:
    bool TakeControls();
    int FindNextMatch();
    bool ReplaceMatch(int& replaced_length);
    void AdjustBlock(int matched_length, int replaced_length);
    void replace_and_find_next();

    TextView& view_;
    EditorSearchState& state_;
    UserMessages& messages_;
    Profile& profile_;
    ReplaceDialogFields fields_;
    bool found_ = false;
    int found_length_ = 0;
    TextPosition found_pos_;
    QStringList found_captures_;   // the expression's match that a replacement expands
    bool selection_allowed_ = true;
    TextPosition current_pos_;
    TextPosition block_begin_;
    TextPosition block_end_;
    bool remembered_selection_ = false;
};
