// The editor's one search routine: plain text, whole words, a set of characters or an
// expression, in either direction, in a block or the whole text, with at most one wrap-around.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringList>

#include "text_position.h"
#include "text_view.h"

// Searches `text` (as entered: its escapes are processed here) from `start`. Forwards the
// search stays within the block and a match on the block's last line must end within it;
// backwards it covers the whole text. With `wrap` it goes on once from the other end. Returns
// the match length and its start in `found`, or -1; callers take a length of 0 (an expression
// that matched nothing) as no match. `captures`, when given, receives an expression's match and
// its groups, so that a replacement can be expanded from this very match.
int SearchInBlock(const TextView& view, const QString& text, TextPosition start,
                  TextPosition block_begin, TextPosition block_end, std::uint32_t flags,
                  bool wrap, TextPosition& found, QStringList* captures = nullptr);

// The same over the whole text.
int SearchWholeText(const TextView& view, const QString& text, TextPosition start,
                    std::uint32_t flags, bool wrap, TextPosition& found,
                    QStringList* captures = nullptr);

// The end of the view's text: the last line's length and index.
TextPosition end_of_text(const TextView& view);
