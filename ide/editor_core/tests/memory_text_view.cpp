// The in-memory view's editing: the selection is replaced line-wise, as an editor does.
#include "memory_text_view.h"


MemoryTextView::MemoryTextView(const QString& text) : lines_(text.split(u'\n'))
{
}

void MemoryTextView::SetCursorPos(TextPosition pos)
{
    cursor_ = pos;
}

void MemoryTextView::GetSelection(TextPosition& start, TextPosition& end) const
{
    // The two ends are kept as they were set, so a selection made backwards is put in text order
    // only here.
    start = std::min(selection_start_, selection_end_);
    end = std::max(selection_start_, selection_end_);
}

void MemoryTextView::SetSelection(TextPosition start, TextPosition end)
{
    selection_start_ = start;
    selection_end_ = end;
}

QString MemoryTextView::SelectedText() const
{
    TextPosition start, end;
    GetSelection(start, end);
    return text_between(*this, start, end);
}

bool MemoryTextView::ReplaceSelection(const QString& text)
{
    if (!editable_)
        return false;
    TextPosition start, end;
    GetSelection(start, end);
    // What stands outside the selection on its first and last line is copied before the lines are
    // erased.
    const QString before = lines_[start.y].left(start.x);
    const QString after = lines_[end.y].mid(end.x);
    // The erased range excludes its end, hence the + 1 that takes the selection's last line along.
    lines_.erase(lines_.begin() + start.y, lines_.begin() + end.y + 1);
    QStringList inserted = (before + text + after).split(u'\n');
    const QStringList new_lines = text.split(u'\n');
    for (qsizetype i = 0; i < inserted.size(); ++i)
        lines_.insert(start.y + i, inserted[i]);
    // The cursor goes behind the new text: "X" put at x 4 leaves it at 5, while "p\nqr" leaves it
    // at x 2 of the following line, since only the last piece counts there.
    const int last = start.y + static_cast<int>(new_lines.size()) - 1;
    const int x = new_lines.size() == 1 ? start.x + static_cast<int>(text.size())
                                        : static_cast<int>(new_lines.back().size());
    SetCursorPos({x, last});
    selection_start_ = selection_end_ = cursor_;
    return true;
}

std::uint32_t MemoryTextView::GetLineFlags(int line) const
{
    const auto it = flags_.find(line);
    // A line whose flags were never set reads as 0, and no entry is added for it.
    return it == flags_.end() ? 0 : it->second;
}
