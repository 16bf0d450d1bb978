// The search routine over a view's lines. Positions given from outside may lie past a line's
// end or past the last line; they are clamped into the text first, so that every search ends.
#include "text_search.h"

#include <algorithm>

#include "line_searcher.h"
#include "search_flags.h"
#include "search_text.h"

namespace {

// A line before the first gives the text's start and one behind the last gives its end, whatever x
// is. Otherwise x is held between 0 and the line's length, the length itself being allowed as the
// place behind the last character.
TextPosition clamp_into_text(const TextView& view, TextPosition pos)
{
    const int last = view.GetLineCount() - 1;
    if (pos.y < 0)
        return {0, 0};
    if (pos.y > last)
        return end_of_text(view);
    return {std::clamp(pos.x, 0, line_length(view, pos.y)), pos.y};
}

// Moves the start off the middle of a word, so that whole-word matches begin at a boundary.
TextPosition to_word_boundary(const TextView& view, TextPosition pos, bool up)
{
    // The tests for 0 and for the line's size come before the characters are read, which keeps
    // both indexes inside the line. From x 2 in "print" the start moves to 5 when searching down
    // and to 0 when searching up.
    const QString line = view.GetLine(pos.y);
    while (pos.x != 0 && pos.x != line.size() && is_search_word_char(line[pos.x])
           && is_search_word_char(line[pos.x - 1]))
        pos.x += up ? -1 : 1;
    return pos;
}

// Both outputs are written only here, so a search without a match leaves the caller's values as
// they were.
int take_match(const LineMatch& match, int line, TextPosition& found, QStringList* captures)
{
    found = {match.start, line};
    if (captures)
        *captures = match.captures;
    return match.length;
}

// Goes through the block line by line from the start. After a wrap the whole block is searched
// again from its beginning, including the part already seen.
int search_down(const TextView& view, LineSearcher& searcher, TextPosition start,
                TextPosition begin, TextPosition end, bool wrap, TextPosition& found,
                QStringList* captures)
{
    for (TextPosition pos = start;;) {
        for (int y = pos.y; y <= end.y; ++y) {
            const QString line = view.GetLine(y);
            const int length = static_cast<int>(line.size());
            const int from = y == pos.y ? pos.x : 0;
            // Only the block's last line is cut short. The searcher still gets the full line along
            // with the limit, so it can tell the real line end from the block's end.
            const int limit = y == end.y ? std::min(end.x, length) : length;
            // Empty lines are passed over too, even for an expression that could match nothing.
            if (from >= length)
                continue;
            if (auto match = searcher.forward(line, from, limit))
                return take_match(*match, y, found, captures);
        }
        if (!wrap)
            return -1;
        // Clearing the flag allows one more pass at most, which is what ends the loop.
        wrap = false;
        pos = begin;
    }
}

// On the starting line a match has to end at or before the cursor, on the lines above it anywhere.
// A wrap goes on from the end of the text, not of a block.
int search_up(const TextView& view, LineSearcher& searcher, TextPosition start, bool wrap,
              TextPosition& found, QStringList* captures)
{
    for (TextPosition pos = start;;) {
        for (int y = pos.y; y >= 0; --y) {
            const QString line = view.GetLine(y);
            const int end = y == pos.y ? pos.x : static_cast<int>(line.size());
            if (end == 0)
                continue;
            if (auto match = searcher.backward(line, end))
                return take_match(*match, y, found, captures);
        }
        if (!wrap)
            return -1;
        wrap = false;
        pos = end_of_text(view);
    }
}

}  // namespace

TextPosition end_of_text(const TextView& view)
{
    // Relies on the view holding at least one line.
    const int last = view.GetLineCount() - 1;
    return {line_length(view, last), last};
}

int SearchInBlock(const TextView& view, const QString& text, TextPosition start,
                  TextPosition block_begin, TextPosition block_end, std::uint32_t flags,
                  bool wrap, TextPosition& found, QStringList* captures)
{
    // Compares the positions as given, before they are clamped.
    if (block_begin == block_end)
        return -1;
    block_begin = clamp_into_text(view, block_begin);
    block_end = clamp_into_text(view, block_end);
    start = clamp_into_text(view, start);
    const bool up = (flags & kFindDirectionUp) != 0;
    // Has to follow the clamping, since it reads characters at the start position.
    if (flags & kFindWholeWord)
        start = to_word_boundary(view, start, up);
    if (start < block_begin)
        start = block_begin;
    // A start behind the block gives no match, even with wrap.
    if (start > block_end)
        return -1;
    LineSearcher searcher(process_escapes(text), flags);
    if (up)   // backwards the block does not apply: the search covers the whole text
        return search_up(view, searcher, start, wrap, found, captures);
    return search_down(view, searcher, start, block_begin, block_end, wrap, found, captures);
}

int SearchWholeText(const TextView& view, const QString& text, TextPosition start,
                    std::uint32_t flags, bool wrap, TextPosition& found, QStringList* captures)
{
    // An empty text has its end at {0, 0} as well, so it counts as an empty block and gives -1.
    return SearchInBlock(view, text, start, {0, 0}, end_of_text(view), flags, wrap, found,
                         captures);
}
