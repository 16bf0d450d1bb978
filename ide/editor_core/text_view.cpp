// Helpers every command uses on a view.
#include "text_view.h"

int line_length(const TextView& view, int line)
{
    return static_cast<int>(view.GetLine(line).size());
}

QString text_between(const TextView& view, TextPosition start, TextPosition end)
{
    // Positions in the wrong order give an empty text instead of being swapped.
    if (end < start)
        return {};
    if (start.y == end.y)
        return view.GetLine(start.y).mid(start.x, end.x - start.x);
    QString text = view.GetLine(start.y).mid(start.x);
    for (int line = start.y + 1; line < end.y; ++line)
        text += QChar(u'\n') + view.GetLine(line);
    // The line feed is added even when end.x is 0, so a range ending at the start of a line keeps
    // the break before it.
    text += QChar(u'\n') + view.GetLine(end.y).left(end.x);
    return text;
}

void highlight_text(TextView& view, TextPosition pos, int length)
{
    // The end stays on the line of pos, so the length must not reach past that line.
    const TextPosition end{pos.x + length, pos.y};
    view.SetCursorPos(end);
    view.SetSelection(pos, end);
    view.EnsureVisible(end);
}
