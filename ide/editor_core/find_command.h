// The Find command and its dialog's logic, without the window: what the dialog opens with,
// Find Next, Mark All, and what is kept when it closes (the last search and the profile values
// "MatchCase", "WholeWord", "FindRegExp", "FindAllOpenDoc" and "FindWhat" of the section
// "CrystalEdit\Find").
#pragma once

#include <cstdint>

#include <QString>

#include "editor_search_state.h"
#include "profile.h"
#include "text_position.h"
#include "text_view.h"

struct FindDialogFields {
    int direction = 1;               // 0 up, 1 down
    bool match_case = false;
    QString find_text;
    bool whole_word = false;
    bool regular_expression = false;
    bool all_open_documents = false;
};

// The search flags the dialog's fields stand for.
std::uint32_t flags_of(const FindDialogFields& fields);

class FindCommand {
public:
    FindCommand(TextView& view, EditorSearchState& state, OpenViews& views,
                UserMessages& messages, Profile& profile);

    // The fields the dialog opens with: the last search's options and text, or the profile's
    // values searching down; a selection within one line becomes the find text. The next
    // search starts at the cursor.
    FindDialogFields Open();

    // Whether Find Next and Mark All are enabled for the combo's text, and whether Mark All
    // is enabled for the all-documents box.
    static bool CanSearch(const QString& find_text) { return !find_text.isEmpty(); }
    static bool CanMarkAll(const FindDialogFields& fields)
    {
        return CanSearch(fields.find_text) && !fields.all_open_documents;
    }

    // Find Next: true when a match was highlighted and the dialog closes. No match shows the
    // not-found message and makes the next search start at the top.
    bool FindNext(const FindDialogFields& fields);
    // Mark All: bookmarks every line that holds a match, searching down from the top of this
    // view only (the dialog's all-documents box is cleared and the direction set to down).
    // True when something was marked and the dialog closes.
    bool MarkAll(FindDialogFields& fields);

    // The dialog has closed, whatever way: the last search and the profile take its fields.
    void Close(const FindDialogFields& fields);

private:
    TextView& view_;
    EditorSearchState& state_;
    OpenViews& views_;
    UserMessages& messages_;
    Profile& profile_;
    TextPosition current_;
};
