// Brace matching over the search routine's character-set mode: the search text is the brace
// and its partner, and a depth counts the nesting until the partner of the first brace.
#include "brace_navigation.h"

#include <optional>

#include "search_flags.h"
#include "text_search.h"

namespace {

// Moves the cursor by nesting of braces. The brace at the cursor fixes the pair, the search
// direction and the start position, and the matching loop runs from there. The cursor carries the
// result between the commands: the extending one compares its position before and after a match,
// and the level one puts it on an opening brace and then runs the match. Entries at the same index
// in these two arrays must form a pair.
constexpr char16_t kOpening[] = u"{[(";
constexpr char16_t kClosing[] = u"}])";

struct BraceSearch {
    QString braces;   // the brace under the cursor, then its partner
    bool backwards = false;
    TextPosition start;
};

std::optional<BraceSearch> brace_under(const TextView& view, TextPosition cursor)
{
    const QString line = view.GetLine(cursor.y);
    // A cursor after the last character, as on an empty line, is on no brace; the test also keeps
    // the index below in range.
    if (cursor.x < 0 || cursor.x >= line.size())
        return std::nullopt;
    const QChar c = line[cursor.x];
    for (int pair = 0; pair < 3; ++pair) {
        if (c == QChar(kOpening[pair]))
            return BraceSearch{QString(c) + QChar(kClosing[pair]), false,
                               {cursor.x + 1, cursor.y}};
        if (c == QChar(kClosing[pair]))
            return BraceSearch{QString(c) + QChar(kOpening[pair]), true, cursor};
    }
    return std::nullopt;
}

}  // namespace

bool StepPosition(const TextView& view, TextPosition pos, TextPosition& result, bool backwards)
{
    if (backwards) {
        if (pos.x > 0)
            result = {pos.x - 1, pos.y};
        else if (pos.y > 0)
            result = {line_length(view, pos.y - 1), pos.y - 1};
        else
            return false;
        return true;
    }
    // The column after the last character is a position of its own: in a line of 3 characters a
    // step goes from column 2 to 3, then to column 0 of the next line.
    if (pos.x < line_length(view, pos.y))
        result = {pos.x + 1, pos.y};
    else if (pos.y + 1 < view.GetLineCount())
        result = {0, pos.y + 1};
    else
        return false;
    return true;
}

void OnMatchBrace(TextView& view)
{
    const std::optional<BraceSearch> search = brace_under(view, view.GetCursorPos());
    if (!search)
        return;
    const std::uint32_t flags = kFindAnyChar | (search->backwards ? kFindDirectionUp : 0);
    TextPosition start = search->start;
    TextPosition found;
    int depth = 1;
    while (depth > 0) {
        if (SearchWholeText(view, search->braces, start, flags, false, found) <= 0)
            break;
        // In "(a(b)c)" from column 0 the depth goes from 1 to 2 at column 2, to 1 at column 4 and
        // to 0 at column 6. Upwards braces[0] is the closing brace, so closing braces add to the
        // depth.
        depth += view.GetLine(found.y)[found.x] == search->braces[0] ? 1 : -1;
        start = search->backwards ? found : TextPosition{found.x + 1, found.y};
    }
    if (depth != 0) {
        view.Beep();
        return;
    }
    view.SetCursorPos(found);
    view.EnsureVisible(found);
}

void OnMatchBraceExtend(TextView& view)
{
    const TextPosition before = view.GetCursorPos();
    OnMatchBrace(view);
    const TextPosition after = view.GetCursorPos();
    // An unmoved cursor means there was no brace or no partner, so the selection is left alone.
    if (after == before)
        return;
    TextPosition first = std::min(before, after);
    const TextPosition last = std::max(before, after);
    // Steps past the opening brace; `last` is already the closing brace's position, where the
    // selection ends. `pos` is passed by value, so `first` can be both input and result.
    StepPosition(view, first, first, false);
    view.SetSelection(first, last);
}

void OnLevelDown(TextView& view)
{
    TextPosition found;
    if (SearchWholeText(view, QStringLiteral("{[("), view.GetCursorPos(), kFindAnyChar, false,
                        found) <= 0) {
        view.Beep();
        return;
    }
    view.SetCursorPos(found);
    OnMatchBrace(view);
}

void GoToLine(TextView& view, int number, bool mark)
{
    if (number < 1 || number > view.GetLineCount())
        return;
    const int line = number - 1;
    view.SetCursorPos({0, line});
    view.EnsureVisible({0, line});
    view.SetFocus();
    if (!mark)
        return;
    for (int other = 0; other < view.GetLineCount(); ++other) {
        const std::uint32_t flags = view.GetLineFlags(other);
        const std::uint32_t wanted =
            other == line ? flags | kLineFlagErrorMark : flags & ~kLineFlagErrorMark;
        // Lines whose flags already fit are not written again.
        if (wanted != flags)
            view.SetLineFlags(other, wanted);
    }
}
