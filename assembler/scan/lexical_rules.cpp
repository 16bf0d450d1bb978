// Longest-match scanning: each rule is a small matcher over the read-ahead, and the choice
// among them follows the length, then the rule order.
#include "scan/lexical_rules.h"

#include <algorithm>
#include <string_view>

#include "scan/common_tokens.h"

namespace {

bool is_one_of(int c, std::string_view set)
{
    for (char member : set)  // a loop of a few compares; sets are two to four letters
        if (c == static_cast<unsigned char>(member))
            return true;
    return false;
}

// The best match so far and how far the automaton read.
class Matcher {
public:
    Matcher(const LexWindow& text, bool line_start, std::size_t limit)
        : text_(text), line_start_(line_start), limit_(limit)
    {
    }

    // Offers a match of `length` characters for `rule`, read as far as `reach`.
    void offer(int rule, std::size_t length, std::size_t reach)
    {
        reach_ = std::max(reach_, reach);
        if (length > length_ || (length == length_ && length > 0 && rule < rule_)) {
            length_ = length;
            rule_ = rule;
        }
    }
    void offer(int rule, std::size_t length) { offer(rule, length, length); }

    // The character at `i`, -1 past the end. Looking past the end of an input that ends there
    // reads all of it, as a reader asked for more would have.
    int at(std::size_t i)
    {
        if (i < text_.size) {
            extent_ = std::max(extent_, i + 1);
            return static_cast<unsigned char>(text_.text[i]);
        }
        if (text_.ends)
            extent_ = text_.size;
        return -1;
    }
    bool line_start() const { return line_start_; }
    std::size_t limit() const { return limit_; }
    // How many characters from `from` on satisfy `pred`, stopping at the buffer limit.
    template <typename Pred>
    std::size_t run_of(std::size_t from, Pred pred)
    {
        std::size_t i = from;
        while (i < limit_ && pred(at(i)))
            ++i;
        return i - from;
    }
    bool literal(std::size_t from, std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (at(from + i) != static_cast<unsigned char>(text[i]))
                return false;
        return true;
    }
    // `text` is upper case; the input may be in any letter case.
    bool literal_nocase(std::size_t from, std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            int c = at(from + i);
            if (c >= 'a' && c <= 'z')
                c -= 'a' - 'A';
            if (c != static_cast<unsigned char>(text[i]))
                return false;
        }
        return true;
    }

    std::size_t length() const { return length_; }
    int rule() const { return rule_; }
    std::size_t reach() const { return reach_; }
    std::size_t extent() const { return extent_; }

private:
    const LexWindow& text_;
    bool line_start_;
    std::size_t limit_;
    std::size_t length_ = 0;
    int rule_ = -1;
    std::size_t reach_ = 0;
    std::size_t extent_ = 0;
};

// Quoted text: 'x' is a character, two or more characters make a string, a doubled quote
// inside stands for one. An unclosed quote reads on through the rest of the input; the longest
// text that did close wins, else the quote alone.
void match_quoted(Matcher& m, int quote)
{
    if (quote == '\'')
        m.offer(R_QUOTE, 1);
    std::size_t pos = 1;
    std::size_t characters = 0;
    while (pos < m.limit()) {
        int c = m.at(pos);
        if (c < 0)
            break;
        if (c != quote) {
            ++characters;
            ++pos;
            continue;
        }
        if (characters >= 1) {
            int rule = quote == '"' ? R_DQ_STRING : (characters == 1 ? R_CHAR : R_STRING);
            m.offer(rule, pos + 1);
        }
        if (m.at(pos + 1) != quote)
            break;
        ++characters;  // a doubled quote
        pos += 2;
    }
    m.offer(R_OTHER, 0, pos);
}

void match_numbers(Matcher& m)
{
    std::size_t n = 1 + m.run_of(1, is_hex);
    m.offer(R_NUMBER, n);
    for (std::size_t i = n; i-- > 1;) {
        if (is_one_of(m.at(i), "bB")) {
            m.offer(R_BINARY, i + 1, n);
            break;
        }
    }
    for (std::size_t i = n; i-- > 1;) {
        if (is_one_of(m.at(i), "dD")) {
            m.offer(R_DECIMAL, i + 1, n);
            break;
        }
    }
    if (is_one_of(m.at(n), "OoQq"))
        m.offer(R_OCTAL, n + 1);
    if (is_one_of(m.at(n), "Hh"))
        m.offer(R_HEX, n + 1);
    if (m.at(0) == '0' && is_one_of(m.at(1), "xX") && is_hex(m.at(2)))
        m.offer(R_HEX_PREFIX, 2 + m.run_of(2, is_hex));
}

// "hh/hh/hh" with hexadecimal digits.
void match_date(Matcher& m)
{
    std::size_t i = 0;
    for (int group = 0; group < 3; ++group) {
        if (group > 0) {
            if (m.at(i) != '/')
                return;
            ++i;
        }
        if (!is_hex(m.at(i)) || !is_hex(m.at(i + 1)))
            return;
        i += 2;
    }
    m.offer(R_DATE, i);
}

// name.ext with exactly three letters after the dot, from `from` on.
void match_file_word(Matcher& m, std::size_t from, int rule)
{
    std::size_t letters = m.run_of(from, is_name_letter);
    if (letters == 0 || m.at(from + letters) != '.')
        return;
    std::size_t ext = m.run_of(from + letters + 1, is_name_letter);
    if (ext >= 3)
        m.offer(rule, from + letters + 4, from + letters + 1 + ext);
}

void match_word_rules(Matcher& m, int c)
{
    std::size_t word = 1 + m.run_of(1, is_word_char);
    m.offer(R_WORD, word);
    // A file word is letters up to a dot; the letters end where the word ends unless a digit
    // or a byte above 0x7F stops them first, and then no dot follows them.
    if (is_name_letter(c) && m.at(word) == '.')
        match_file_word(m, 0, R_FILE_WORD);
    if (is_hex(c) && !is_digit(c)) {
        match_date(m);
        if (m.at(1) == ':')
            match_file_word(m, 2, R_DRIVE_FILE_WORD);
    }
}

std::size_t rest_of_line(Matcher& m, std::size_t from)
{
    return from + m.run_of(from, [](int ch) { return ch >= 0 && ch != '\n'; });
}

void match_dollar(Matcher& m)
{
    m.offer(R_DOLLAR, 1);
    if (!m.line_start())
        return;
    m.offer(R_CONTROL, rest_of_line(m, 1));
    if (m.literal_nocase(0, "$NOLIST") && m.at(7) == '\n')
        m.offer(R_NOLIST, 7);
    if (m.literal_nocase(0, "$LIST") && m.at(5) == '\n')
        m.offer(R_LIST, 5);
}

// Operators and punctuation of one or two characters: the rules of two characters that begin
// with `c`, then the rule of `c` alone. The second character is read only for a first one
// that can begin a pair.
void match_punctuation(Matcher& m, int c)
{
    auto pair = [&m](int second, int rule) {
        if (m.at(1) == second)
            m.offer(rule, 2);
    };
    int single = -1;
    switch (c) {
    case '<': pair('<', R_SHL); pair('=', R_LE); pair('>', R_NE); single = R_LT; break;
    case '>': pair('>', R_SHR); pair('=', R_GE); single = R_GT; break;
    case '=': pair('=', R_EQEQ); single = R_EQ; break;
    case '!': pair('=', R_BANG_NE); single = R_BANG; break;
    case '/': pair('/', R_LINE_COMMENT); pair('*', R_BLOCK_COMMENT); single = R_SLASH; break;
    case '\\': pair('\\', R_BACKSLASHES); break;
    case ':': single = R_COLON; break;
    case '.': single = R_DOT; break;
    case '@': single = R_AT; break;
    case '#': single = R_HASH; break;
    case '%': single = R_PERCENT; break;
    case '\n': single = R_NEWLINE; break;
    case '&': single = R_AMP; break;
    case '|': single = R_BAR; break;
    case '^': single = R_CARET; break;
    case '~': single = R_TILDE; break;
    case '+': single = R_PLUS; break;
    case '-': single = R_MINUS; break;
    case '*': single = R_STAR; break;
    case ',': single = R_COMMA; break;
    case '[': single = R_LBRACKET; break;
    case ']': single = R_RBRACKET; break;
    case '(': single = R_LPAREN; break;
    case ')': single = R_RPAREN; break;
    case '{': single = R_LBRACE; break;
    case '}': single = R_RBRACE; break;
    case '`': single = R_BACKQUOTE; break;
    default: break;
    }
    if (single >= 0)
        m.offer(single, 1);
}

void match_at(Matcher& m, int c)
{
    m.offer(R_OTHER, 1);
    match_punctuation(m, c);
    if (c == '\'' || c == '"') {
        match_quoted(m, c);
    } else if (is_digit(c)) {
        match_numbers(m);
        match_date(m);
    } else if (is_word_start(c)) {
        match_word_rules(m, c);
    } else if (c == '$') {
        match_dollar(m);
    } else if (c == ';') {
        m.offer(R_COMMENT, rest_of_line(m, 1));
    } else if (c == ' ' || c == '\t') {
        m.offer(R_BLANKS, m.run_of(0, [](int ch) { return ch == ' ' || ch == '\t'; }));
    } else if (c == '%' && is_name_letter(m.at(1))) {
        m.offer(R_PERCENT_WORD, 2 + m.run_of(2, [](int ch) { return is_word_char(ch) && ch < 0x80; }));
    } else if (c == '/' && m.at(1) == '/') {
        m.offer(R_LINE_COMMENT, rest_of_line(m, 2));
    } else if (m.line_start() && c == '#' && m.literal(0, "#line")) {
        m.offer(R_HASHLINE, 5);
    } else if (m.line_start() && c == '@' && m.literal(0, "@C_GENERATED_FILE")) {
        m.offer(R_CGEN, 17);
    }
}

}  // namespace

RuleMatch match_longest_rule(const LexWindow& text, bool line_start, std::size_t limit)
{
    Matcher m(text, line_start, limit);
    int c = m.at(0);
    if (c < 0)
        return {-1, 0, 0, m.extent()};
    match_at(m, c);
    return {m.rule(), m.length(), m.reach(), m.extent()};
}
