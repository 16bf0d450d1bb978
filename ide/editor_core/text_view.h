// What the editor's commands need of a text view: its lines, cursor and selection, the
// replacement of the selection, per-line flags and the beep. The editing window implements it
// over its editing widget; tests use one that keeps its lines in memory.
#pragma once

#include <cstdint>

#include <QString>

#include "text_position.h"

// Line flags the commands set.
inline constexpr std::uint32_t kLineFlagBookmark = 0x80000;
inline constexpr std::uint32_t kLineFlagErrorMark = 0x40000;

class TextView {
public:
    virtual ~TextView() = default;

    // A view always holds at least one line; lines carry no line end.
    virtual int GetLineCount() const = 0;
    virtual QString GetLine(int line) const = 0;

    virtual TextPosition GetCursorPos() const = 0;
    virtual void SetCursorPos(TextPosition pos) = 0;
    virtual bool IsSelection() const = 0;
    // The selection in text order, start before end.
    virtual void GetSelection(TextPosition& start, TextPosition& end) const = 0;
    virtual void SetSelection(TextPosition start, TextPosition end) = 0;
    virtual void EnsureVisible(TextPosition pos) = 0;
    virtual void SetFocus() = 0;

    // False while the text is read-only.
    virtual bool IsEditable() const = 0;
    // Replaces the selected text, as one step of undo, and leaves the cursor behind the new
    // text; false when the view refuses the change.
    virtual bool ReplaceSelection(const QString& text) = 0;

    virtual std::uint32_t GetLineFlags(int line) const = 0;
    virtual void SetLineFlags(int line, std::uint32_t flags) = 0;
    // Tells the view that some line carries a bookmark now.
    virtual void SetHasBookmarks() = 0;

    // The warning sound of a command that found nothing to do.
    virtual void Beep() = 0;
};

// The length of a line of the view.
int line_length(const TextView& view, int line);

// The text between two positions in text order; lines are joined with a line feed.
QString text_between(const TextView& view, TextPosition start, TextPosition end);

// Selects `length` characters from `pos` on its line, puts the cursor at the selection's end
// and scrolls it into view, so that a following forward search starts behind the match.
void highlight_text(TextView& view, TextPosition pos, int length);
