// Escapes, case folding and the plain finder.
#include "search_text.h"

#include <array>
#include <utility>

namespace {

// The edges of the text count as word boundaries. Only the neighbours are tested: "cat" passes in
// "a-cat" but not in "cat_1".
bool is_whole_word_at(const QString& text, int start, int length)
{
    const bool before = start > 0 && is_search_word_char(text[start - 1]);
    const bool after = start + length < text.size() && is_search_word_char(text[start + length]);
    return !before && !after;
}

}  // namespace

QString process_escapes(const QString& text)
{
    // The order matters: each replacement runs over the result of the ones before.
    static constexpr std::array<std::pair<char16_t, char16_t>, 10> kEscapes = {{
        {u'\\', u'\\'}, {u'a', 7}, {u'b', 8}, {u'f', 12}, {u'n', 10},
        {u'r', 13}, {u't', 9}, {u'v', 11}, {u'"', u'"'}, {u'\'', u'\''},
    }};
    QString result = text;
    // Letters match by case, and a pair not in the table, such as "\q", keeps its backslash.
    for (const auto& [letter, character] : kEscapes)
        result.replace(QString(u'\\') + QChar(letter), QString(QChar(character)));
    return result;
}

// Folds one QChar at a time, so the length never changes and a position found in the folded line
// fits the original.
QString fold_case(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        c = c.toUpper();
    return folded;
}

bool is_search_word_char(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || c == u'_';
}

int find_plain(const QString& text, const QString& pattern, bool whole_word, int from)
{
    if (pattern.isEmpty())
        return -1;
    const int length = static_cast<int>(pattern.size());
    for (qsizetype at = text.indexOf(pattern, from); at >= 0; at = text.indexOf(pattern, at + 1))
        if (!whole_word || is_whole_word_at(text, static_cast<int>(at), length))
            return static_cast<int>(at);
    return -1;
}

int find_plain_backwards(const QString& text, const QString& pattern, bool whole_word, int end)
{
    const int length = static_cast<int>(pattern.size());
    // lastIndexOf counts a negative start from the end of the text, so an `end` below the
    // pattern's length must stop here.
    if (pattern.isEmpty() || end < length)
        return -1;
    // The last allowed start is `end - length`: 7 for end 10 and length 3. After a rejected hit at
    // 0 the loop ends, since -1 would restart at the text's end.
    for (qsizetype at = text.lastIndexOf(pattern, end - length); at >= 0;
         at = at > 0 ? text.lastIndexOf(pattern, at - 1) : -1)
        if (!whole_word || is_whole_word_at(text, static_cast<int>(at), length))
            return static_cast<int>(at);
    return -1;
}
