// Text helpers the searches share: the escapes a find text may hold, folding case, the word
// rule and the plain finder.
#pragma once

#include <QString>

// Replaces the escapes of a find text one kind after another over the whole text: "\\" first,
// then "\a", "\b", "\f", "\n", "\r", "\t", "\v", "\"" and "\'". Since the double backslash goes
// first, "\\n" ends as a line feed.
QString process_escapes(const QString& text);

// The text in capitals, character by character, so that positions and lengths stay as they are.
QString fold_case(const QString& text);

// ASCII letters, digits and '_'.
bool is_search_word_char(QChar c);

// The first occurrence of `pattern` in `text` at or after `from`; with `whole_word` an
// occurrence counts only when no word character touches it on either side. -1 when none.
int find_plain(const QString& text, const QString& pattern, bool whole_word, int from = 0);

// The last occurrence of `pattern` in `text` that ends at or before `end`, with the same word
// rule (the characters beyond `end` count as neighbours). -1 when none.
int find_plain_backwards(const QString& text, const QString& pattern, bool whole_word, int end);
