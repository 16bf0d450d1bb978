// The scanner's token rules, tried by longest match at each point of a line. Whole-line
// markers are recognised only with the "@" in column 1; comments (";", "//" and "/* */")
// leave no trace in the line text; a "$" followed by letters is a control word that is kept
// in the text and gives no token.
#include "scanner.h"

#include <algorithm>
#include <cctype>

namespace optimizer {

namespace {

// The limit counts the raw characters of a token, quotes and suffix included: 1023 pass and 1024
// end the run. Marker lines are held to it as a whole.
constexpr std::size_t kMaxTokenLength = 1023;

// The parameter is unsigned because std::isalpha is undefined for negative values other than EOF,
// which a plain char above 0x7F may be.
bool is_letter(unsigned char c)
{
    return std::isalpha(c) != 0;
}

bool is_digit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool is_hex_digit(unsigned char c)
{
    return std::isxdigit(c) != 0;
}

// Bytes above 0x7F take part in words, as in the assembler; the scanner reports them.
bool is_word_start(unsigned char c)
{
    return is_letter(c) || c == '_' || c == '?' || c >= 0x80;
}

bool is_word_char(unsigned char c)
{
    return is_word_start(c) || is_digit(c);
}

// Either character ends a line by itself, so a carriage return followed by a line feed yields an
// extra, empty line.
bool is_line_end(char c)
{
    return c == '\n' || c == '\r';
}

// Only a to z change, whatever the locale; bytes above 0x7F pass through as they are.
std::string upper_case(std::string_view word)
{
    std::string upper(word);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The caller passes only characters already accepted as decimal or hexadecimal digits; "f" becomes
// "F" and gives 5 + 10 = 15.
int digit_value(char c)
{
    if (is_digit(static_cast<unsigned char>(c)))
        return c - '0';
    return std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

// Each digit weighs the radix raised to its place from the right; the value wraps at 2^32.
int32_t convert(std::string_view digits, uint32_t radix)
{
    // For "101" in radix 2 the value runs 1, 2, 5. The arithmetic is unsigned so that the wrap is
    // well defined.
    uint32_t value = 0;
    for (char c : digits)
        value = value * radix + static_cast<uint32_t>(digit_value(c));
    return static_cast<int32_t>(value);
}

// The words must be stored in upper case, because the line's word is raised to upper case before
// the comparison.
struct MarkerWord {
    std::string_view word;
    Marker marker;
};

// Compared without regard to case, so that no spelling of a region marker lets the optimizer
// into an inline-assembly region.
constexpr MarkerWord kMarkerWords[] = {
    {"INLINE_START", Marker::RegionStart}, {"NO_OPTIMIZE", Marker::RegionStart},
    {"INLINE_END", Marker::RegionEnd},     {"OPTIMIZE", Marker::RegionEnd},
    {"FILE_START", Marker::FileStart},     {"FILE_FINISH", Marker::FileFinish},
};

Marker classify_marker(std::string_view word)
{
    // Unlike the words in the table, this one is matched exactly, so a lower-case spelling ends up
    // as Plain.
    if (word == "C_GENERATED_FILE")
        return Marker::Generated;
    // std::all_of is true for an empty range, so without the first test a lone "@" would count as
    // a line number.
    if (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
            return is_digit(static_cast<unsigned char>(c));
        }))
        return Marker::LineNumber;
    std::string upper = upper_case(word);
    for (const MarkerWord& m : kMarkerWords)
        if (upper == m.word)
            return m.marker;
    return Marker::Plain;
}

}  // namespace

Scanner::Scanner(std::string_view input, bool keep_case, Reporter& report, SourcePlace& place)
    : input_(input), keep_case_(keep_case), report_(report), place_(place)
{
}

// Starts the input again for another pass. The depth must go back to 0, or a region left open at
// the end of one pass would protect the next from its first line. The source place is not touched.
void Scanner::reset()
{
    pos_ = 0;
    region_depth_ = 0;
}

// Past the end the result is a zero character, which belongs to none of the character classes, so
// the look-ahead loops stop there without a bounds test of their own.
char Scanner::peek(std::size_t ahead) const
{
    std::size_t at = pos_ + ahead;
    return at < input_.size() ? input_[at] : '\0';
}

// Fills `line` with the next line, or returns false at the end of the input or once the reporter
// has stopped. Input that ends with a line end gives no further empty line.
bool Scanner::next_line(ScannedLine& line)
{
    line.clear();
    if (report_.stopped() || pos_ >= input_.size())
        return false;
    // Taken before the line is read, so the marker that opens an outermost region is not itself
    // protected, while the marker that closes it is.
    line.protected_tokens = region_depth_ > 0;
    if (input_[pos_] == '@') {
        read_marker_line(line);
    } else {
        // Every branch of scan_item moves at least one character on, which ends this loop. A block
        // comment can carry the position over line ends, so one scanned line may cover several
        // input lines.
        while (pos_ < input_.size() && !is_line_end(input_[pos_]))
            scan_item(line);
    }
    if (pos_ < input_.size())
        ++pos_;  // the line end: a line feed or a carriage return
    else
        line.has_line_end = false;
    return true;
}

void Scanner::read_marker_line(ScannedLine& line)
{
    std::size_t end = pos_;
    while (end < input_.size() && !is_line_end(input_[end]))
        ++end;
    check_token_length(end - pos_);
    line.text.assign(input_.substr(pos_, end - pos_));
    pos_ = end;

    // `rest` and `word` are views into line.text, so the text must not change while they are in
    // use.
    std::string_view rest = std::string_view(line.text).substr(1);
    std::size_t blank = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, blank);
    line.marker = classify_marker(word);
    switch (line.marker) {
    case Marker::Generated: {
        Token& token = line.tokens.emplace_back();
        token.kind = TokenKind::GeneratedMark;
        token.end = line.text.size();
        break;
    }
    case Marker::RegionStart:
        // Regions nest, and only the outermost pair is signalled: for start, start, end, end,
        // region_entered is set on the first line and region_left on the fourth.
        line.region_entered = region_depth_ == 0;
        ++region_depth_;
        break;
    case Marker::RegionEnd:
        line.region_left = region_depth_ == 1;
        // An end marker without a start leaves the depth at 0; a negative depth would keep the
        // next start marker from counting as an entry.
        region_depth_ = std::max(0, region_depth_ - 1);
        break;
    case Marker::LineNumber: {
        long number = 0;
        for (char c : word)
            number = std::min(number * 10 + (c - '0'), 0x7FFFFFFFL);
        // The line number is recorded whether or not c_generated is set; the file name below is
        // recorded only when it is.
        place_.c_line = number;
        break;
    }
    case Marker::FileStart:
        if (place_.c_generated) {
            // In "@FILE_START  main.c" the blank is at 10 of `rest` and the name begins at 12,
            // after the second space. With no blank the start is rest.size(), which gives an empty
            // name, as does a line with only spaces after the word.
            std::size_t name = blank == std::string_view::npos
                                   ? rest.size()
                                   : rest.find_first_not_of(' ', blank + 1);
            place_.c_file = name == std::string_view::npos ? "" : std::string(rest.substr(name));
        }
        break;
    case Marker::FileFinish:
        if (place_.c_generated)
            place_.c_file.clear();
        break;
    case Marker::None:
    case Marker::Plain:
        break;
    }
}

// Takes one item from a position the caller has checked to be inside the line. The comment tests
// must come before scan_punct, which would read "/" as a division sign, and "$" with a letter
// before the bare "$".
void Scanner::scan_item(ScannedLine& line)
{
    char c = input_[pos_];
    unsigned char u = static_cast<unsigned char>(c);
    if (c == ' ' || c == '\t') {
        line.text += c;
        ++pos_;
    } else if (c == ';' || (c == '/' && peek(1) == '/')) {
        skip_to_line_end();
    } else if (c == '/' && peek(1) == '*') {
        skip_block_comment();
    } else if (c == '$' && is_letter(static_cast<unsigned char>(peek(1)))) {
        scan_control_word(line);
    } else if (c == '$') {
        add_token(line, TokenKind::Location, 1);
    } else if (is_digit(u)) {
        scan_number(line);
    } else if (is_word_start(u)) {
        scan_word(line);
    } else if (c == '\'' || c == '"') {
        scan_quoted(line);
    } else {
        scan_punct(line);
    }
}

void Scanner::skip_to_line_end()
{
    while (pos_ < input_.size() && !is_line_end(input_[pos_]))
        ++pos_;
}

// A block comment may span lines; the line ends inside it belong to the comment.
void Scanner::skip_block_comment()
{
    std::size_t close = input_.find("*/", pos_ + 2);
    if (close == std::string_view::npos) {
        pos_ = input_.size();
        report_.message(msg::kEndOfFileInComment, place_);
        return;
    }
    pos_ = close + 2;
}

void Scanner::scan_control_word(ScannedLine& line)
{
    // Only letters belong to the word: "$AB12" keeps "$AB" as text, and 12 is then scanned as a
    // number.
    std::size_t end = pos_ + 1;
    while (end < input_.size() && is_letter(static_cast<unsigned char>(input_[end])))
        ++end;
    line.text.append(input_.substr(pos_, end - pos_));
    pos_ = end;
}

Token& Scanner::add_token(ScannedLine& line, TokenKind kind, std::size_t length)
{
    Token& token = line.tokens.emplace_back();
    token.kind = kind;
    token.offset = line.text.size();
    line.text.append(input_.substr(pos_, length));
    token.end = line.text.size();
    pos_ += length;
    return token;
}

void Scanner::check_token_length(std::size_t length)
{
    // The exception leaves the scanner at once, so callers check the length before they add the
    // token.
    if (length > kMaxTokenLength) {
        report_.fatal_text("Token buffer overflow");
        throw FatalStop{};
    }
}

// Directly after NAME, a word or number is taken as a module name even when it is spelled like a
// keyword, a register or a constant.
bool Scanner::name_mode(const ScannedLine& line) const
{
    return !line.tokens.empty() && line.tokens.back().is(Keyword::Name);
}

// The longest of: digits with B (binary), O or Q (octal), D or nothing (decimal); a digit,
// hexadecimal digits and H; "0x" and hexadecimal digits. An earlier form wins a tie.
void Scanner::scan_number(ScannedLine& line)
{
    std::size_t decimal = 0;
    while (is_digit(static_cast<unsigned char>(peek(decimal))))
        ++decimal;
    // B and D are hexadecimal digits as well as suffixes, so both readings are measured. "1BH" is
    // first a binary form of length 2, then 1B with H has length 3 and wins, giving 27.
    std::size_t hex = 0;
    while (is_hex_digit(static_cast<unsigned char>(peek(hex))))
        ++hex;
    char after_decimal = static_cast<char>(std::toupper(static_cast<unsigned char>(peek(decimal))));

    std::size_t length = decimal;
    uint32_t radix = 10;
    std::size_t digits_from = 0;
    std::size_t digits = decimal;
    if (after_decimal == 'B') {
        length = decimal + 1, radix = 2;
    } else if (after_decimal == 'O' || after_decimal == 'Q') {
        length = decimal + 1, radix = 8;
    } else if (after_decimal == 'D') {
        length = decimal + 1;
    }
    char after_hex = static_cast<char>(std::toupper(static_cast<unsigned char>(peek(hex))));
    if (after_hex == 'H' && hex + 1 > length) {
        length = hex + 1, radix = 16, digits = hex;
    }
    // A hexadecimal digit must follow the x; otherwise the 0 is a number by itself and the x
    // starts a word. "0x1F" has length 4 against 1, skips two characters and converts "1F" to 31.
    if (peek(0) == '0' && (peek(1) == 'x' || peek(1) == 'X') &&
        is_hex_digit(static_cast<unsigned char>(peek(2)))) {
        std::size_t end = 2;
        while (is_hex_digit(static_cast<unsigned char>(peek(end))))
            ++end;
        if (end > length)
            length = end, radix = 16, digits_from = 2, digits = end - 2;
    }
    check_token_length(length);
    // The digits are picked out before add_token, which moves the position they are counted from.
    std::string_view digit_text = input_.substr(pos_ + digits_from, digits);
    if (name_mode(line)) {
        Token& token = add_token(line, TokenKind::Identifier, length);
        token.text = line.text.substr(token.offset);
        return;
    }
    Token& token = add_token(line, TokenKind::Number, length);
    token.value = convert(digit_text, radix);
}

void Scanner::scan_word(ScannedLine& line)
{
    std::size_t length = 0;
    while (is_word_char(static_cast<unsigned char>(peek(length))))
        ++length;
    check_token_length(length);
    // Asked before the new token is added, since afterwards the last token would be this word and
    // not NAME.
    bool after_name = name_mode(line);
    Token& token = add_token(line, TokenKind::Identifier, length);
    // A working copy: changes to it reach the token's name, while the line text keeps the input's
    // spelling.
    std::string word = line.text.substr(token.offset, length);
    for (char& c : word) {
        if (static_cast<unsigned char>(c) > 0x80) {
            // Byte 0C1h becomes 41h, the letter A, and each byte changed this way gives its own
            // message.
            c = static_cast<char>(static_cast<unsigned char>(c) - 0x80);
            report_.message(msg::kIllegalCharacter, place_);
        }
    }
    // Only a question mark standing alone is this token, even after NAME; "?A" remains an
    // identifier.
    if (word == "?") {
        token.kind = TokenKind::Question;
        return;
    }
    std::string upper = upper_case(word);
    // Both lookups use the upper-case form, so keywords and registers match in any case even when
    // identifiers keep theirs. A word found as a keyword is never tried as a register.
    if (!after_name) {
        if (std::optional<Keyword> keyword = find_keyword(upper)) {
            token.kind = TokenKind::Keyword;
            token.keyword = *keyword;
            take_size_suffix(line, token);
            return;
        }
        if (std::optional<RegisterName> reg = find_register(upper)) {
            token.kind = TokenKind::Register;
            token.reg = *reg;
            return;
        }
    }
    token.text = keep_case_ ? word : upper;
}

// ".b", ".w" or ".d" directly after a keyword names the operation's size.
void Scanner::take_size_suffix(ScannedLine& line, Token& token)
{
    // The letter must end the word: "MOV.w R1" has a suffix, but in "MOV.word" an "o" follows, so
    // the dot is left to become punctuation.
    if (peek(0) != '.' || is_word_char(static_cast<unsigned char>(peek(2))))
        return;
    switch (peek(1)) {
    case 'b': case 'B': token.suffix = SizeSuffix::Byte; break;
    case 'w': case 'W': token.suffix = SizeSuffix::Word; break;
    case 'd': case 'D': token.suffix = SizeSuffix::Double; break;
    default: return;
    }
    line.text.append(input_.substr(pos_, 2));
    pos_ += 2;
    // The token grows to cover the suffix: for "MOV.w" its end moves from 3 to 5 characters after
    // its offset.
    token.end = line.text.size();
}

// A quote, one character and a quote is a character constant (its value the character as a
// signed byte); any other text between quotes is a string. A doubled quote stands for one.
void Scanner::scan_quoted(ScannedLine& line)
{
    char quote = input_[pos_];
    std::string content;
    std::size_t at = pos_ + 1;
    for (;;) {
        if (at >= input_.size() || is_line_end(input_[at])) {
            // Only the quote is skipped and left out of the text; what follows it is scanned again
            // as ordinary items.
            ++pos_;  // an unclosed quote is a character the scanner does not know
            report_.message(msg::kUnknown, place_);
            return;
        }
        if (input_[at] == quote) {
            // Four single quotes in a row hold one quote character and so give the number 39.
            if (at + 1 < input_.size() && input_[at + 1] == quote) {
                content += quote;
                at += 2;
                continue;
            }
            ++at;
            break;
        }
        content += input_[at++];
    }
    check_token_length(at - pos_);
    // Only single quotes make a constant: 'A' is 65, while "A" is a string of one character. An
    // empty pair is an empty string.
    if (quote == '\'' && content.size() == 1) {
        Token& token = add_token(line, TokenKind::Number, at - pos_);
        // Through the signed byte, a character 0E9h becomes -23 and not 233.
        token.value = static_cast<int8_t>(content[0]);
        return;
    }
    Token& token = add_token(line, TokenKind::String, at - pos_);
    token.text = std::move(content);
}

void Scanner::scan_punct(ScannedLine& line)
{
    struct Spelling {
        std::string_view text;
        Punct punct;
    };
    // Two-character spellings first, so that the longer match wins. "<=" and ">=" are the
    // assembler's LE and GE.
    static constexpr Spelling kSpellings[] = {
        {"<<", Punct::Shl}, {">>", Punct::Shr}, {"<=", Punct::Le}, {">=", Punct::Ge},
        {"<>", Punct::Ne},  {"!=", Punct::Ne},  {"==", Punct::Eq},
        {",", Punct::Comma}, {":", Punct::Colon}, {".", Punct::Dot}, {"[", Punct::LBracket},
        {"]", Punct::RBracket}, {"(", Punct::LParen}, {")", Punct::RParen}, {"#", Punct::Hash},
        {"+", Punct::Plus}, {"-", Punct::Minus}, {"*", Punct::Star}, {"/", Punct::Slash},
        {"%", Punct::Percent}, {"&", Punct::Amp}, {"|", Punct::Pipe}, {"^", Punct::Caret},
        {"!", Punct::Bang}, {"=", Punct::Eq}, {"<", Punct::Lt}, {">", Punct::Gt},
    };
    for (const Spelling& s : kSpellings) {
        // Near the end of the input substr returns fewer characters, so a two-character spelling
        // simply fails to match.
        if (input_.substr(pos_, s.text.size()) == s.text) {
            add_token(line, TokenKind::Punct, s.text.size()).punct = s.punct;
            return;
        }
    }
    // The unknown character enters neither the text nor the tokens, and scanning goes on after it.
    ++pos_;
    report_.message(msg::kUnknown, place_);
}

}  // namespace optimizer
