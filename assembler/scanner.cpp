// Longest-match scanning of the assembly text. The lexical rules are numbered in priority
// order: among the rules that match the longest text, the lowest number wins. Each rule is a
// small matcher over the read-ahead; the automaton's reach (how far it read while some rule
// could still match) is what the 1024-byte token buffer limits.
#include "scanner.h"

#include <algorithm>

#include "fatal.h"
#include "keywords.h"
#include "listing.h"
#include "messages.h"
#include "names.h"
#include "run.h"
#include "symbols.h"
#include "tokens.h"

namespace {

// Turns assembly text into tokens, one for each call of asm_next_token. For each piece of text a
// Matcher looks ahead without consuming, match_at offers it the candidate rules, and
// asm_scan_token takes the winning text and runs its rule's action, looping while actions drop
// their text. The state lies in run.scanner: the text and value of the current token, and mode
// flags by which one word can come out as keyword, size suffix, raw text or name. lex_reset has to
// connect the input before the first token is scanned. The asm_convert functions work apart from
// the loop, on digit strings such as a number token leaves in value.
enum Rule : int {
    R_HASHLINE = 0, R_CGEN = 1, R_LINE_COMMENT = 2, R_BLOCK_COMMENT = 3, R_STRING = 4,
    R_DQ_STRING = 5, R_CHAR = 6, R_COLON = 7, R_DOT = 8, R_AT = 9, R_HASH = 10, R_PERCENT = 11,
    R_SHL = 12, R_SHR = 13, R_LE = 14, R_GE = 15, R_LT = 16, R_GT = 17, R_EQ = 18, R_NE = 19,
    R_EQEQ = 20, R_BANG_NE = 21, R_NEWLINE = 22, R_AMP = 23, R_BAR = 24, R_CARET = 25,
    R_TILDE = 26, R_PLUS = 27, R_MINUS = 28, R_STAR = 29, R_SLASH = 30, R_COMMA = 31,
    R_LBRACKET = 32, R_RBRACKET = 33, R_LPAREN = 34, R_RPAREN = 35, R_BANG = 36, R_LBRACE = 37,
    R_RBRACE = 38, R_BACKQUOTE = 39, R_QUOTE = 40, R_PERCENT_WORD = 41, R_WORD = 42,
    R_DATE = 43, R_NOLIST = 44, R_LIST = 45, R_CONTROL = 46, R_BINARY = 47, R_OCTAL = 48,
    R_DECIMAL = 49, R_HEX = 50, R_HEX_PREFIX = 51, R_NUMBER = 52, R_COMMENT = 53,
    R_FILE_WORD = 54, R_DRIVE_FILE_WORD = 55, R_BLANKS = 56, R_DOLLAR = 57,
    R_BACKSLASHES = 58, R_OTHER = 59,
};

// These tests take an int because the end of the input arrives as a negative value, which has to
// fail every one of them.
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_hex(int c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_name_letter(int c) { return is_letter(c) || c == '_' || c == '?'; }  // no digits
// Bytes from 0x80 up belong to words, so that asm_lookup_keyword sees them inside their word
// instead of each being an R_OTHER.
bool is_word_start(int c) { return is_name_letter(c) || c >= 0x80; }
bool is_word_char(int c) { return is_word_start(c) || is_digit(c); }
// The sign test comes first because the cast would turn -1 into an ordinary byte value.
bool is_one_of(int c, std::string_view set) { return c >= 0 && set.find(static_cast<char>(c)) != set.npos; }

// The best match so far and how far the automaton read.
class Matcher {
public:
    Matcher(LexInput& in, bool line_start) : in_(in), line_start_(line_start) {}

    // Offers a match of `length` characters for `rule`, read as far as `reach`.
    void offer(int rule, std::size_t length, std::size_t reach)
    {
        // The reach grows even when the offer loses, so a long look-ahead counts against the
        // buffer limit whatever rule wins. An offer of length 0 does nothing but raise it.
        reach_ = std::max(reach_, reach);
        // The order of the offers does not matter: on equal length the lower rule number replaces
        // the higher. For ":" the fallback R_OTHER (59) comes first with length 1, and R_COLON (7)
        // then takes its place.
        if (length > length_ || (length == length_ && length > 0 && rule < rule_)) {
            length_ = length;
            rule_ = rule;
        }
    }
    void offer(int rule, std::size_t length) { offer(rule, length, length); }

    int at(std::size_t i) { return in_.peek(i); }
    bool line_start() const { return line_start_; }
    // How many characters from `from` on satisfy `pred`, stopping at the buffer limit.
    template <typename Pred>
    std::size_t run_of(std::size_t from, Pred pred)
    {
        std::size_t i = from;
        // A run cut off here still ends at the limit, so the offer made from it has a reach that
        // asm_scan_token treats as overflow.
        while (i < kTokenBufferSize && pred(at(i)))
            ++i;
        return i - from;
    }
    bool literal(std::size_t from, std::string_view text)
    {
        // The comparison stops at the first difference; the end of the input, being negative,
        // differs from any character.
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

private:
    LexInput& in_;
    bool line_start_;
    std::size_t length_ = 0;
    int rule_ = -1;
    std::size_t reach_ = 0;
};

// Quoted text: 'x' is a character, two or more characters make a string, a doubled quote
// inside stands for one. An unclosed quote reads on through the rest of the input; the longest
// text that did close wins, else the quote alone.
void match_quoted(Matcher& m, int quote)
{
    // A lone apostrophe has its own rule; a lone double quote is left to the R_OTHER that match_at
    // has offered.
    if (quote == '\'')
        m.offer(R_QUOTE, 1);
    std::size_t pos = 1;
    std::size_t characters = 0;
    while (pos < kTokenBufferSize) {
        int c = m.at(pos);
        if (c < 0)
            break;
        if (c != quote) {
            ++characters;
            ++pos;
            continue;
        }
        // With no characters yet, '' is not a closed text, though its second quote may still begin
        // a doubled one: '''' is a character constant holding one apostrophe.
        if (characters >= 1) {
            int rule = quote == '"' ? R_DQ_STRING : (characters == 1 ? R_CHAR : R_STRING);
            m.offer(rule, pos + 1);
        }
        // A closing quote is offered before it is known whether it is doubled. In 'a''b' the text
        // 'a' is offered as R_CHAR with length 3, then the doubled quote carries on to an R_STRING
        // of length 6. Were the last quote missing, 'a' would stand.
        if (m.at(pos + 1) != quote)
            break;
        ++characters;  // a doubled quote
        pos += 2;
    }
    // This raises the reach to where reading stopped, so quoted text that runs to the buffer limit
    // overflows even if a shorter part of it had closed.
    m.offer(R_OTHER, 0, pos);
}

void match_numbers(Matcher& m)
{
    // The first character is already known to be a digit. B and D are hexadecimal digits too, so
    // this run can include the suffix of a binary or decimal number.
    std::size_t n = 1 + m.run_of(1, is_hex);
    m.offer(R_NUMBER, n);
    // The last B in the run is taken as a suffix. In "101b" binary and plain number both have
    // length 4 and R_BINARY wins by its lower number; in "1b2" the plain number is longer, 3
    // against 2, and wins. Whether the digits fit the radix is checked in convert.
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
    // O, Q and H are not hexadecimal digits, so they can only follow the whole run, and the extra
    // character makes them win: "101bh" is hexadecimal with length 5, not binary with 4.
    if (is_one_of(m.at(n), "OoQq"))
        m.offer(R_OCTAL, n + 1);
    if (is_one_of(m.at(n), "Hh"))
        m.offer(R_HEX, n + 1);
    // In "0x1F" the digit run ends at the x after one character, so this match of length 4 wins.
    // At least one digit must follow the x.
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
    // Nothing is offered until all three groups are there, so "12/31" stays a number, a slash and
    // a number, while "12/31/99" wins with length 8.
    m.offer(R_DATE, i);
}

// name.ext with exactly three letters after the dot, from `from` on.
void match_file_word(Matcher& m, std::size_t from, int rule)
{
    // Digits do not count as name letters here, so "io2.inc" is no file word.
    std::size_t letters = m.run_of(from, is_name_letter);
    if (letters == 0 || m.at(from + letters) != '.')
        return;
    std::size_t ext = m.run_of(from + letters + 1, is_name_letter);
    // Only three letters of the extension are taken, but the whole run counts as read: "reg.incl"
    // gives "reg.inc" with length 7 and reach 8, and the "l" is scanned next.
    if (ext >= 3)
        m.offer(rule, from + letters + 4, from + letters + 1 + ext);
}

void match_word_rules(Matcher& m, int c)
{
    m.offer(R_WORD, 1 + m.run_of(1, is_word_char));
    if (is_name_letter(c))
        match_file_word(m, 0, R_FILE_WORD);
    // A to F can begin a date such as "ab/cd/ef", which beats the word "ab" by length. The same
    // letters, in either case, are the drive letters accepted before a colon.
    if (is_hex(c) && !is_digit(c)) {
        match_date(m);
        if (m.at(1) == ':')
            match_file_word(m, 2, R_DRIVE_FILE_WORD);
    }
}

std::size_t rest_of_line(Matcher& m, std::size_t from)
{
    // The newline is left in the input, so that it becomes a token of its own and the line gets
    // counted.
    return from + m.run_of(from, [](int ch) { return ch >= 0 && ch != '\n'; });
}

void match_dollar(Matcher& m)
{
    m.offer(R_DOLLAR, 1);
    if (!m.line_start())
        return;
    // At the start of a line the whole line is taken. Even a "$" alone there is R_CONTROL, which
    // ties with R_DOLLAR at length 1 and has the lower number.
    m.offer(R_CONTROL, rest_of_line(m, 1));
    // The newline must follow directly. R_CONTROL then has the same length, 7, and loses to the
    // lower number of R_NOLIST; with anything more on the line it stays a control line.
    if (m.literal_nocase(0, "$NOLIST") && m.at(7) == '\n')
        m.offer(R_NOLIST, 7);
    if (m.literal_nocase(0, "$LIST") && m.at(5) == '\n')
        m.offer(R_LIST, 5);
}

// Operators and punctuation of one or two characters.
void match_punctuation(Matcher& m, int c)
{
    struct Pair {
        const char* text;
        int rule;
    };
    static constexpr Pair pairs[] = {
        {"<<", R_SHL}, {">>", R_SHR}, {"<=", R_LE}, {">=", R_GE}, {"<>", R_NE},
        {"==", R_EQEQ}, {"!=", R_BANG_NE}, {"//", R_LINE_COMMENT}, {"/*", R_BLOCK_COMMENT},
        {"\\\\", R_BACKSLASHES},
    };
    // Both tables are tried in full and length decides, so "<=" wins over "<" without regard to
    // the order of the entries.
    for (const Pair& p : pairs)
        if (p.text[0] == c && m.at(1) == p.text[1])
            m.offer(p.rule, 2);
    static constexpr Pair singles[] = {
        {":", R_COLON}, {".", R_DOT}, {"@", R_AT}, {"#", R_HASH}, {"%", R_PERCENT},
        {"<", R_LT}, {">", R_GT}, {"=", R_EQ}, {"\n", R_NEWLINE}, {"&", R_AMP}, {"|", R_BAR},
        {"^", R_CARET}, {"~", R_TILDE}, {"+", R_PLUS}, {"-", R_MINUS}, {"*", R_STAR},
        {"/", R_SLASH}, {",", R_COMMA}, {"[", R_LBRACKET}, {"]", R_RBRACKET}, {"(", R_LPAREN},
        {")", R_RPAREN}, {"!", R_BANG}, {"{", R_LBRACE}, {"}", R_RBRACE}, {"`", R_BACKQUOTE},
    };
    for (const Pair& p : singles)
        if (p.text[0] == c)
            m.offer(p.rule, 1);
}

void match_at(Matcher& m, int c)
{
    // This fallback guarantees a match of at least one character, so the scanning loop moves
    // forward. It has the highest rule number and loses to any other rule of length 1.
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
        // The letter has to touch the percent sign: "%b" is one R_PERCENT_WORD, while "% b" is the
        // operator and then a word.
        m.offer(R_PERCENT_WORD, 2 + m.run_of(2, [](int ch) { return is_word_char(ch) && ch < 0x80; }));
    } else if (c == '/' && m.at(1) == '/') {
        m.offer(R_LINE_COMMENT, rest_of_line(m, 2));
    } else if (m.line_start() && c == '#' && m.literal(0, "#line")) {
        m.offer(R_HASHLINE, 5);
    } else if (m.line_start() && c == '@' && m.literal(0, "@C_GENERATED_FILE")) {
        m.offer(R_CGEN, 17);
    }
}

[[noreturn]] void token_overflow(AsmRun& run)
{
    ++run.diagnostics.errors;
    run.host.message(MSG_FATAL, -1, nullptr, -1, "Token buffer overflow");
    fatal_stop();
}

// The text of a quoted token without its quotes, doubled quotes made single.
std::string unquote(std::string_view text)
{
    char quote = text.front();
    std::string value;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        value += text[i];
        // Both quotes of a pair are passed but one was added: 'a''b' gives a'b. The loop bound
        // leaves out the closing quote.
        if (text[i] == quote)
            ++i;
    }
    return value;
}

// The value of a number token: its digits without prefix or suffix.
std::string number_digits(int rule, const std::string& text)
{
    // If none of the letters is found, the whole text is returned.
    auto up_to_first = [&](std::string_view letters) { return text.substr(0, text.find_first_of(letters)); };
    switch (rule) {
    case R_BINARY: return up_to_first("bB");
    case R_OCTAL: return up_to_first("OoQq");
    case R_DECIMAL: return up_to_first("dD");
    case R_HEX: return up_to_first("hH");
    case R_HEX_PREFIX: return text.substr(2);
    default: return text;
    }
}

int number_token(int rule)
{
    switch (rule) {
    case R_BINARY: return T_BINNUM;
    case R_OCTAL: return T_OCTNUM;
    case R_DECIMAL: return T_DECNUM;
    case R_HEX: case R_HEX_PREFIX: return T_HEXNUM;
    // R_NUMBER says nothing about its radix; asm_convert_default_radix serves digits whose radix
    // comes from the options.
    default: return T_NUM;
    }
}

void list_token(AsmRun& run)
{
    // Nothing is listed in the first pass, nor while c_directive_line is set, as it is from an
    // accepted "@" on.
    if (!run.first_pass && !run.scanner.c_directive_line)
        append_listing_text(run, run.scanner.text);
}

constexpr int kNoToken = -1;

int size_suffix_dot(AsmRun& run)
{
    Scanner& s = run.scanner;
    // After a keyword the dot is swallowed and the next word becomes the operation size, so for a
    // keyword with ".B" the parser gets the keyword alone. Clearing size_suffix_allowed limits
    // this to one suffix until start_next_line.
    if (s.size_suffix_allowed) {
        if (!s.last_was_keyword)
            return T_DOT;
        s.suffix_pending = true;
        s.size_suffix_allowed = false;
        return kNoToken;
    }
    if (!s.last_was_keyword)
        return T_DOT;
    report_asm_message(run, 300, "");
    return kNoToken;
}

int word_token(AsmRun& run)
{
    Scanner& s = run.scanner;
    // This comes before the raw mode test, so a word owed to a suffix dot is used up as the size
    // even in raw mode.
    if (s.suffix_pending) {
        s.suffix_pending = false;
        asm_size_suffix(run, s.text);
        return kNoToken;
    }
    if (s.raw_mode)
        return T_RAW;
    // The question mark is a name letter and is therefore scanned as a word; alone it is a token,
    // as part of a longer word it belongs to the name.
    if (s.text == "?")
        return T_QUESTION;
    return asm_lookup_keyword(run);
}

int number_action(AsmRun& run, int rule)
{
    Scanner& s = run.scanner;
    if (s.raw_mode)
        return T_RAW;
    s.last_was_keyword = false;
    // Where a name is expected, the number is passed on as written, with its prefix or suffix.
    if (s.name_mode) {
        s.value = s.text;
        return T_IDENT;
    }
    s.value = number_digits(rule, s.text);
    return number_token(rule);
}

int other_character(AsmRun& run)
{
    Scanner& s = run.scanner;
    if (s.raw_mode)
        return T_RAW;
    report_asm_message(run, 101, s.text);
    // The character serves as its own token code. The cast keeps it within 0 to 255, apart from
    // the negative kNoToken.
    return static_cast<unsigned char>(s.text[0]);
}

// The token of a rule's action, or kNoToken when the text is dropped.
int rule_action(AsmRun& run, int rule)
{
    Scanner& s = run.scanner;
    switch (rule) {
    case R_HASHLINE:
        return T_HASHLINE;
    case R_LINE_COMMENT:
        return kNoToken;
    case R_BLOCK_COMMENT:
        lex_skip_comment(run, "*/");
        return kNoToken;
    case R_NEWLINE:
        s.keyword_on_line = false;
        // The line number is not raised yet, so messages given while the parser handles this token
        // still name the line that ended.
        ++s.pending_newlines;
        return T_NEWLINE;
    case R_AT:
        // The C mode test precedes the raw mode test: outside C mode an "@" is reported and
        // dropped even in raw text.
        if (!run.c_mode) {
            report_asm_message(run, 101, "@");
            return kNoToken;
        }
        if (s.raw_mode)
            return T_RAW;
        s.c_directive_line = true;
        return T_AT_SIGN;
    case R_NOLIST:
    case R_LIST:
        // Without a requested listing these lines have no effect, so $LIST cannot switch one on.
        if (run.options.listing_requested)
            run.options.listing_output = rule == R_LIST;
        return kNoToken;
    case R_PERCENT_WORD:
        return s.raw_mode ? T_RAW : kNoToken;
    default:
        break;
    }
    // Rules decided above skip this call. For the rest it has to come before the action, because
    // asm_lookup_keyword and the backslash rule change the text, and blanks and control lines are
    // listed although they yield no token.
    list_token(run);
    switch (rule) {
    case R_CGEN: return run.line_number <= 2 ? T_CGEN_MARK : T_CGEN_LATE;
    case R_BLANKS: return kNoToken;
    case R_CONTROL: return kNoToken;
    // Shifts are decided ahead of the raw mode test and stay operators in raw text, unlike "<" and
    // ">".
    case R_SHL: return T_OP_SHL;
    case R_SHR: return T_OP_SHR;
    default: break;
    }
    if (rule == R_DOT)
        return s.raw_mode ? T_RAW : size_suffix_dot(run);
    if (rule == R_WORD)
        return word_token(run);
    // The test relies on the number rules being numbered without gaps from R_BINARY to R_NUMBER.
    if (rule >= R_BINARY && rule <= R_NUMBER)
        return number_action(run, rule);
    if (rule == R_BACKSLASHES) {
        if (!s.raw_mode)
            return other_character(run);
        s.text.resize(1);  // two backslashes stand for one
        return T_RAW;
    }
    if (rule == R_OTHER)
        return other_character(run);
    // From here on raw mode passes the text as written: strings keep their quotes, and a comment
    // behind ";" is handed on instead of dropped.
    if (s.raw_mode)
        return T_RAW;
    switch (rule) {
    case R_STRING:
    case R_DQ_STRING:
        s.value = unquote(s.text);
        return T_STRING;
    case R_CHAR:
        s.value = unquote(s.text);
        return T_CHARCONST;
    case R_COLON: return T_COLON;
    case R_HASH: return T_HASH;
    case R_PERCENT: return T_OP_MOD;
    case R_LE: return T_OP_LE;
    case R_GE: return T_OP_GE;
    case R_LT: return T_OP_LT;
    case R_GT: return T_OP_GT;
    case R_EQ: case R_EQEQ: return T_OP_EQ;
    case R_NE: case R_BANG_NE: return T_OP_NE;
    case R_AMP: return T_OP_AND;
    case R_BAR: return T_OP_OR;
    case R_CARET: return T_OP_XOR;
    case R_TILDE: return T_OP_NOT;
    case R_PLUS: return T_PLUS;
    case R_MINUS: return T_MINUS;
    case R_STAR: return T_STAR;
    case R_SLASH: return T_SLASH;
    case R_COMMA: return T_COMMA;
    case R_LBRACKET:
        // The next name becomes T_REGNAME, so "[ptr" gives T_LBRACKET and T_REGNAME if ptr is
        // neither keyword nor register. A keyword or register in between clears the flag.
        s.bracket_open = true;
        return T_LBRACKET;
    case R_RBRACKET: return T_RBRACKET;
    case R_LPAREN: return T_LPAREN;
    case R_RPAREN: return T_RPAREN;
    case R_BANG: case R_LBRACE: case R_RBRACE: case R_BACKQUOTE: case R_QUOTE: return T_RAW;
    case R_DATE:
        s.value = s.text;
        return T_DATE_WORD;
    case R_COMMENT: return kNoToken;
    case R_FILE_WORD: return T_FILE_WORD;
    case R_DRIVE_FILE_WORD: return T_DRIVE_FILE_WORD;
    case R_DOLLAR: return T_DOLLAR;
    default: return other_character(run);
    }
}

}  // namespace

int asm_source_getc(AsmRun& run)
{
    // A requested stop looks like the end of the input, so scanning finishes by its normal way
    // out.
    if (run.stop_requested)
        return -1;
    return run.source.get();
}

void lex_reset(AsmRun& run)
{
    // The reader keeps a reference to run, so run must stay in place for as long as the input is
    // read. The mode flags and input_ended are not reset here.
    run.scanner.input.set_reader([&run] { return asm_source_getc(run); });
    run.scanner.input.reset();
}

int lex_input(AsmRun& run)
{
    return run.scanner.input.input();
}

void lex_skip_comment(AsmRun& run, std::string_view terminator)
{
    std::size_t matched = 0;
    while (matched < terminator.size()) {
        int c = lex_input(run);
        if (c < 0) {
            report_asm_message(run, 62, "");
            return;
        }
        if (c == static_cast<unsigned char>(terminator[matched]))
            ++matched;
        else
            matched = c == static_cast<unsigned char>(terminator[0]) ? 1 : 0;
    }
}

int asm_scan_token(AsmRun& run)
{
    Scanner& s = run.scanner;
    for (;;) {
        // A newline token ends its line when the scanner goes on to the next character.
        run.line_number += s.pending_newlines;
        s.pending_newlines = 0;
        int c = s.input.peek(0);
        if (c < 0) {
            s.text.clear();
            return T_EOF;  // no further input file
        }
        Matcher m(s.input, s.input.last_consumed() == '\n');
        match_at(m, c);
        // Checked before the text is taken, and on the reach rather than the length, so a short
        // match found after too long a look-ahead is fatal too.
        if (m.reach() >= kTokenBufferSize)
            token_overflow(run);
        // Just the matched characters are consumed; whatever was read beyond them is scanned again
        // for the next token.
        s.text = s.input.take(m.length());
        int token = rule_action(run, m.rule());
        if (token != kNoToken)
            return token;
    }
}

int asm_next_token(AsmRun& run)
{
    Scanner& s = run.scanner;
    // The end is told in two steps: the call that meets it returns T_END_OF_INPUT, later calls
    // return T_EOF. Setting repeat_end_of_input buys one more T_END_OF_INPUT.
    if (s.input_ended) {
        if (s.repeat_end_of_input) {
            s.repeat_end_of_input = false;
            return T_END_OF_INPUT;
        }
        return T_EOF;
    }
    int token = asm_scan_token(run);
    // Once end_seen is set, each further token is reported and replaced by a newline, so the
    // parser sees nothing but empty lines.
    if (s.end_seen && token != T_NEWLINE && token != T_EOF) {
        report_asm_message(run, 411, "");
        token = T_NEWLINE;
    }
    if (token == T_EOF) {
        s.input_ended = true;
        return T_END_OF_INPUT;
    }
    return token;
}

namespace {

bool keeps_operation_size(int token)
{
    // The ranges depend on the numeric order of the token codes; renumbering or inserting codes
    // changes which keywords leave the operation size alone.
    return (token >= T_DPTR && token <= T_KW_A) || (token >= T_OP_OR && token <= T_OP_GE) ||
           (token >= T_OP_MOD && token <= T_OP_SIZE) || token == T_OP_HIGHW || token == T_OP_LOWW;
}

int identifier_token(AsmRun& run, const std::string& name)
{
    Scanner& s = run.scanner;
    s.value = name;
    AsmSymbol* symbol = find_symbol(run, name);
    bool register_alias = symbol && (symbol->kind == SYM_EQU_REGISTER || symbol->kind == SYM_SET_REGISTER);
    // An alias counts as a register only after a keyword on the same line, so a name at the start
    // of a line stays T_IDENT and can be defined. Outside the first pass its symbol must also have
    // defined_in_pass2 set.
    if (register_alias && s.keyword_on_line && (symbol->defined_in_pass2 || run.first_pass)) {
        s.bracket_open = false;
        return T_REGNAME;
    }
    if (s.bracket_open) {
        s.bracket_open = false;
        return T_REGNAME;
    }
    return T_IDENT;
}

}  // namespace

int asm_lookup_keyword(AsmRun& run)
{
    Scanner& s = run.scanner;
    // The high bit is removed and reported for each such byte, so 0xC1 is looked up as "A". 0x80
    // itself, which would become a null byte, is kept.
    for (char& c : s.text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte > 0x80) {
            c = static_cast<char>(byte - 0x80);
            report_asm_message(run, 114, s.text);
        }
    }
    // The tables are searched in upper case whatever the options say; case_sensitive affects just
    // the spelling used for names.
    std::string upper = upper_ascii(s.text);
    std::string name = run.options.case_sensitive ? s.text : upper;
    s.last_was_keyword = false;
    if (run.c_mode)
        if (auto token = find_keyword_in_order(c_directive_words, upper))
            return *token;
    // Checked before the keyword and register tables, so a word listed there can still be read as
    // a name. The C directive words above take precedence even so.
    if (s.name_mode) {
        s.value = name;
        return T_IDENT;
    }
    if (auto token = find_keyword(asm_keyword_table, upper)) {
        s.last_was_keyword = true;
        s.keyword_on_line = true;
        s.bracket_open = false;
        int t = *token;
        // In an expression these words are operators, not instructions. The change has to come
        // before the size test below, which goes by the final code.
        if (s.expression_mode) {
            if (t == T_KW_AND) t = T_OP_AND;
            else if (t == T_KW_OR) t = T_OP_OR;
            else if (t == T_KW_XOR) t = T_OP_XOR;
        }
        if (!keeps_operation_size(t))
            s.operation_size = 0;
        return t;
    }
    if (auto token = find_keyword(asm_register_table, upper)) {
        s.bracket_open = false;
        // With this and last_was_keyword both false, a dot behind a register is a plain T_DOT and
        // not the start of a size suffix.
        s.size_suffix_allowed = false;
        return *token;
    }
    return identifier_token(run, name);
}

int asm_size_suffix(AsmRun& run, std::string_view word)
{
    int size = 0;
    if (word.size() == 1) {
        switch (word[0]) {
        case 'B': case 'b': size = 1; break;
        case 'W': case 'w': size = 2; break;
        case 'D': case 'd': size = 3; break;
        default: break;
        }
    }
    // An unknown suffix is reported and leaves the size at 0, the same value as no size.
    if (size == 0)
        report_asm_message(run, 15, word);
    run.scanner.operation_size = size;
    return size;
}

namespace {

int digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // Larger than any radix used here, so convert reports the character as a bad digit.
    return 99;
}

// The digits summed from the last to the first, modulo 2^32; digits outside the radix are
// reported one by one and count nothing.
uint32_t convert(AsmRun& run, std::string_view digits, uint32_t radix, std::size_t longest)
{
    // The length is checked on the digits as written, so leading zeros count towards the limit.
    if (digits.size() > longest) {
        report_asm_message(run, 27, "");
        return 0;
    }
    uint32_t value = 0;
    uint32_t weight = 1;
    for (std::size_t i = digits.size(); i-- > 0;) {
        int d = digit_value(digits[i]);
        // A bad digit still moves the weight on, so the others keep their places: "12" in radix 2
        // reports the 2 and gives 2.
        if (d < 0 || static_cast<uint32_t>(d) >= radix)
            report_asm_message(run, 11, digits);
        else
            value += static_cast<uint32_t>(d) * weight;
        weight *= radix;
    }
    return value;
}

}  // namespace

uint32_t asm_convert_binary(AsmRun& run, std::string_view digits) { return convert(run, digits, 2, 31); }
uint32_t asm_convert_octal(AsmRun& run, std::string_view digits) { return convert(run, digits, 8, 11); }
// Ten digits can exceed 32 bits, and the sum then wraps without a message: 4294967297 gives 1.
uint32_t asm_convert_decimal(AsmRun& run, std::string_view digits) { return convert(run, digits, 10, 10); }
// The ninth digit has weight 16^8, which is 0 modulo 2^32, and adds nothing. It leaves room for
// the leading zero that a number starting with a letter needs, as in 0FFFFFFFFh.
uint32_t asm_convert_hex(AsmRun& run, std::string_view digits) { return convert(run, digits, 16, 9); }

bool asm_convert_default_radix(AsmRun& run, std::string_view digits, uint32_t& value)
{
    // For any other radix the result is false and value is left untouched.
    switch (run.options.default_radix) {
    case 2: value = asm_convert_binary(run, digits); return true;
    case 8: value = asm_convert_octal(run, digits); return true;
    case 10: value = asm_convert_decimal(run, digits); return true;
    case 16: value = asm_convert_hex(run, digits); return true;
    default: return false;
    }
}

int32_t asm_char_value(std::string_view character)
{
    // The character is sign-extended, so byte 0xE9 gives -23, not 233.
    return character.empty() ? 0 : static_cast<int32_t>(static_cast<signed char>(character[0]));
}

void start_next_line(AsmRun& run)
{
    Scanner& s = run.scanner;
    // Allows a suffix again after one was used or a register ruled it out. The newline rule clears
    // keyword_on_line on its own, and name_mode and expression_mode are left as they are.
    s.size_suffix_allowed = true;
    s.raw_mode = false;
    s.last_was_keyword = false;
}
