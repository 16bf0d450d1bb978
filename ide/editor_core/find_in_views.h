// Finding a text in the current view or in all open documents, and the Repeat and Find
// Previous commands that run the last search again.
#pragma once

#include <cstdint>

#include <QString>

#include "editor_search_state.h"
#include "text_position.h"
#include "text_view.h"

// Searches `view` from `from` and highlights the match. With the all-documents flag the search
// does not wrap: on no match every other open view is searched from its start (its end when
// searching up), the first one that matches is activated and shows the match, and when none
// does this view is searched once more from its start (end). Without the flag this view is
// searched with one wrap-around. False when nothing was found.
bool find_in_views(TextView& view, TextPosition from, const QString& text, std::uint32_t flags,
                   OpenViews& views);

// Whether Repeat and Find Previous are enabled.
bool CanRepeatFind(const EditorSearchState& state);

// Repeat (F3): the last search again from the cursor; the not-found message when it fails.
void OnRepeatLastFind(TextView& view, EditorSearchState& state, OpenViews& views,
                      UserMessages& messages);

// Find Previous (Shift+F3): Repeat in the other direction; the last search keeps its own.
void OnFindBackward(TextView& view, EditorSearchState& state, OpenViews& views,
                    UserMessages& messages);
