// Searching across views.
#include "find_in_views.h"

#include "search_flags.h"
#include "text_search.h"

namespace {

// A view entered afresh is searched from its far end when going up, so the whole text lies ahead
// in either direction.
TextPosition start_of_view(const TextView& view, std::uint32_t flags)
{
    return flags & kFindDirectionUp ? end_of_text(view) : TextPosition{0, 0};
}

bool find_once(TextView& view, TextPosition from, const QString& text, std::uint32_t flags,
               bool wrap)
{
    TextPosition found;
    const int length = SearchWholeText(view, text, from, flags, wrap, found);
    // A length of zero or less counts as no match and returns before anything is highlighted.
    if (length <= 0)
        return false;
    highlight_text(view, found, length);
    return true;
}

}  // namespace

bool find_in_views(TextView& view, TextPosition from, const QString& text, std::uint32_t flags,
                   OpenViews& views)
{
    if (!(flags & kFindAllOpenDocs))
        return find_once(view, from, text, flags, true);
    // No wrap yet: wrapping would return a match behind `from` in this view before the other
    // documents had their turn.
    if (find_once(view, from, text, flags, false))
        return true;
    for (TextView* other : views.Views()) {
        if (other == &view)
            continue;
        TextPosition found;
        const int length = SearchWholeText(*other, text, start_of_view(*other, flags), flags,
                                           false, found);
        if (length > 0) {
            views.Activate(*other);
            highlight_text(*other, found, length);
            return true;
        }
    }
    // The part of this view behind `from` is still unsearched; starting at the view's edge covers
    // it, and a wrap would add nothing.
    return find_once(view, start_of_view(view, flags), text, flags, false);
}

bool CanRepeatFind(const EditorSearchState& state)
{
    return state.last.defined;
}

void OnRepeatLastFind(TextView& view, EditorSearchState& state, OpenViews& views,
                      UserMessages& messages)
{
    if (!CanRepeatFind(state))
        return;
    const LastSearch& last = state.last;
    TextPosition from = view.GetCursorPos();
    if ((last.flags & kFindDirectionUp) && view.IsSelection()) {
        // Going up from the selection's start, so that the current match is not found again.
        TextPosition start, end;
        view.GetSelection(start, end);
        view.SetCursorPos(start);
        from = start;
    }
    if (!find_in_views(view, from, last.text, last.flags, views))
        messages.ShowMessage(not_found_message(last.text, last.flags));
}

void OnFindBackward(TextView& view, EditorSearchState& state, OpenViews& views,
                    UserMessages& messages)
{
    const std::uint32_t flags = state.last.flags;
    // Flips only the direction bit, so 0x011 becomes 0x001 and the reverse. The repeat reads
    // `state.last` itself, hence the change in place, and a not-found message is built from the
    // flipped flags too.
    state.last.flags ^= kFindDirectionUp;
    OnRepeatLastFind(view, state, views, messages);
    state.last.flags = flags;
}
