// The line colouring's state machine. One pass over the line's characters: inside a comment,
// string or character constant only the closing characters matter; elsewhere comments,
// strings, a leading "#" and the words (keywords and numbers) start blocks. After a word or a
// closed construct the colour of the current state resumes at the next character.
#include "syntax_colouring.h"

namespace {

bool is_ascii_letter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool is_word_char(QChar c)
{
    return is_ascii_letter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.';
}

bool is_blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

int colour_of_state(std::uint32_t state)
{
    if (state & (kColorLineComment | kColorBlockComment))
        return kColourComment;
    if (state & (kColorString | kColorCharacter))
        return kColourString;
    if (state & kColorPreprocessor)
        return kColourPreprocessor;
    return kColourNormalText;
}

// Everything one line's colouring knows.
struct LineColourer {
    const QString& line;
    bool want_blocks;
    std::uint32_t state;
    std::vector<ColorBlock> blocks;
    int pos = 0;
    int word_start = -1;          // start of the word being read, or -1
    bool first_char = false;      // nothing but blanks seen yet
    bool redefine = true;         // write a block in the state's colour before the next character
    bool back_one = false;        // ... one character back, at the delimiter that ended a word
    bool escaped = false;         // inside a constant, the previous backslash escapes this character
    int comment_star = -1;        // the "*" that opened a block comment on this line

    QChar at(int i) const { return line[i]; }
    bool follows(QChar previous) const { return pos > 0 && at(pos - 1) == previous; }

    // A block starting before the last one written is dropped, so the blocks stay in order.
    void add(int start, int colour)
    {
        if (!want_blocks)
            return;
        if (blocks.empty() || blocks.back().start <= start)
            blocks.push_back({start, colour});
    }
};

// Inside a string or character constant: a quote ends it unless an odd run of backslashes
// stands before it.
void scan_constant(LineColourer& c, QChar quote, std::uint32_t bit)
{
    const QChar ch = c.at(c.pos);
    if (ch == quote && !c.escaped) {
        c.state &= ~bit;
        c.redefine = true;
    }
    c.escaped = ch == u'\\' && !c.escaped;
    ++c.pos;
}

// Inside a block comment: "*/" ends it, but not with the "*" that opened it ("/*/").
void scan_block_comment(LineColourer& c)
{
    if (c.at(c.pos) == u'/' && c.follows(u'*') && c.pos - 1 > c.comment_star) {
        c.state &= ~kColorBlockComment;
        c.redefine = true;
    }
    ++c.pos;
}

void open_block_comment(LineColourer& c)
{
    c.add(c.pos - 1, kColourComment);
    c.state |= kColorBlockComment;
    c.comment_star = c.pos;
    ++c.pos;
}

void open_constant(LineColourer& c, std::uint32_t bit)
{
    c.add(c.pos, kColourString);
    c.state |= bit;
    c.escaped = false;
    ++c.pos;
}

void classify_word(LineColourer& c, int end)
{
    const QStringView word = QStringView(c.line).mid(c.word_start, end - c.word_start);
    if (IsColorKeyword(word))
        c.add(c.word_start, kColourKeyword);
    else if (IsColorNumber(word))
        c.add(c.word_start, kColourNumber);
}

// Normal text after the comment and constant openers: the leading "#", then words.
void scan_normal(LineColourer& c)
{
    const QChar ch = c.at(c.pos);
    if (c.first_char) {
        if (ch == u'#') {
            c.add(c.pos, kColourPreprocessor);
            c.state |= kColorPreprocessor;
            ++c.pos;
            return;
        }
        if (!is_blank(ch))
            c.first_char = false;
    }
    if (!c.want_blocks) {   // the state alone does not depend on words
        ++c.pos;
        return;
    }
    if (is_word_char(ch)) {
        if (c.word_start < 0)
            c.word_start = c.pos;
        ++c.pos;
        return;
    }
    if (c.word_start >= 0) {
        classify_word(c, c.pos);
        c.redefine = true;   // the state's colour resumes at this delimiter
        c.back_one = true;
        c.word_start = -1;
    }
    ++c.pos;
}

// One character, or the end of the line; false when the line is done.
bool scan_step(LineColourer& c)
{
    if (c.redefine) {
        c.add(c.back_one ? c.pos - 1 : c.pos, colour_of_state(c.state));
        c.redefine = c.back_one = false;
    }
    if (c.pos == c.line.size())
        return false;
    if (c.state & kColorLineComment) {   // continued from the line before: all of it
        c.add(c.pos, kColourComment);
        return false;
    }
    if (c.state & kColorString) {
        scan_constant(c, u'"', kColorString);
        return true;
    }
    if (c.state & kColorCharacter) {
        scan_constant(c, u'\'', kColorCharacter);
        return true;
    }
    if (c.state & kColorBlockComment) {
        scan_block_comment(c);
        return true;
    }
    const QChar ch = c.at(c.pos);
    if (ch == u'/' && c.follows(u'/')) {
        c.add(c.pos - 1, kColourComment);
        c.state |= kColorLineComment;
        return false;
    }
    if (c.state & kColorPreprocessor) {   // strings, numbers and keywords keep its colour
        if (ch == u'*' && c.follows(u'/'))
            open_block_comment(c);
        else
            ++c.pos;
        return true;
    }
    if (ch == u'"')
        open_constant(c, kColorString);
    else if (ch == u'\'')
        open_constant(c, kColorCharacter);
    else if (ch == u'*' && c.follows(u'/'))
        open_block_comment(c);
    else
        scan_normal(c);
    return true;
}

}  // namespace

bool IsCSourceFile(const QString& path)
{
    for (const char* extension : {".cpp", ".hpp", ".c", ".h"})
        if (path.endsWith(QLatin1StringView(extension), Qt::CaseInsensitive))
            return true;
    return false;
}

ColorizedLine ColorizeLine(const QString& path, std::uint32_t state, const QString& line,
                           bool want_blocks)
{
    if (!IsCSourceFile(path))
        return {state, {}};
    if (line.isEmpty())
        return {state & kColorBlockComment, {}};   // only a block comment goes on
    LineColourer c{line, want_blocks, state, {}};
    c.first_char = (state & ~kColorBlockComment) == 0;
    while (scan_step(c)) {
    }
    if (c.word_start >= 0)
        classify_word(c, c.pos);
    // A backslash at the end carries every open construct on to the next line.
    const std::uint32_t next = line.back() == u'\\' ? c.state : c.state & kColorBlockComment;
    return {next, std::move(c.blocks)};
}
