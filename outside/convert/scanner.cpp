// The scanner walks the text once with a cursor, taking the longest punctuator at each point.
#include "scanner.h"

#include <cctype>

namespace ecpp {

// Frees the chain of outer paths in a loop. Left to the members' own destructors, each path would
// free the next from inside its own destruction, and a long chain could use up the stack. The loop
// stops at a path with another holder, who still needs the rest.
BranchPath::~BranchPath()
{
    BranchPathPtr next = std::move(outer);
    while (next && next.use_count() == 1)
        next = std::move(next->outer);  // the path freed here holds no path any more
}

// A conditional stands at one depth in every path that holds it, so the two paths are
// compared level by level from the same depth out.
bool exclusive_branches(const BranchPathPtr& a, const BranchPathPtr& b)
{
    if (!a || !b)
        return false;
    const BranchPath* x = a.get();
    const BranchPath* y = b.get();
    while (x && y && x->depth > y->depth)
        x = x->outer.get();
    while (x && y && y->depth > x->depth)
        y = y->outer.get();
    // Equal pointers end the walk, since everything further out is shared. Take two separate
    // "#if"s, one nested in branch 0 and one in branch 1 of the same conditional: their numbers
    // differ at the first level, but one level out the conditional matches and the branches are 0
    // and 1, so the answer is true.
    for (; x && y && x != y; x = x->outer.get(), y = y->outer.get())
        if (x->conditional == y->conditional && x->branch != y->branch)
            return true;
    return false;
}

namespace {

// Longest first, so that the first match is the longest.
constexpr std::string_view kPunctuators[] = {
    "<<=", ">>=", "...", "->", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||",
    "+=", "-=", "*=", "/=", "%=", "&=", "^=", "|=", "::", "##",
};

// The cast is needed because isalpha is undefined for negative values other than EOF, and a char
// above 127 is negative where char is signed.
bool is_word_start(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool is_word_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Scanner {
public:
    // path_ is never null: without an outer path it starts as an empty one, and "#endif" only goes
    // back to a path that was current before.
    Scanner(std::string_view text, const std::string* file, BranchPathPtr outer,
            ConditionalCounter& counter, MessageLog& log)
        : text_(text), file_(file), counter_(counter), log_(log),
          path_(outer ? outer : std::make_shared<const BranchPath>())
    {
    }

    std::vector<Token> run()
    {
        while (skip_space_and_comments())
            scan_token();
        push(TokenKind::End, "", line_);
        return std::move(tokens_);
    }

private:
    // Gives '\0' past the end, so looking ahead needs no bounds check. A NUL in the text looks the
    // same, which is why the loops test pos_ as well.
    char peek(std::size_t ahead = 0) const
    {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }

    void push(TokenKind kind, std::string text, int line)
    {
        tokens_.push_back({kind, std::move(text), {file_, line}, path_});
    }

    // False at the end of the text.
    bool skip_space_and_comments()
    {
        while (pos_ < text_.size()) {
            char c = peek();
            if (c == '\n') {
                ++line_;
                ++pos_;
                // Spaces and comments leave this flag on, so an indented "#if" is still a
                // directive; scan_token turns it off.
                line_start_ = true;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '/' && peek(1) == '/') {
                while (pos_ < text_.size() && peek() != '\n')
                    ++pos_;
            } else if (c == '/' && peek(1) == '*') {
                skip_block_comment();
            } else {
                return true;
            }
        }
        return false;
    }

    void skip_block_comment()
    {
        int start = line_;
        pos_ += 2;
        while (pos_ < text_.size() && !(peek() == '*' && peek(1) == '/')) {
            if (peek() == '\n')
                ++line_;
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            log_.report(Msg::kUnterminated, {file_, start}, "comment");
            return;
        }
        pos_ += 2;
    }

    void scan_token()
    {
        char c = peek();
        bool at_line_start = line_start_;
        line_start_ = false;
        if (c == '#' && at_line_start)
            scan_directive();
        else if (is_word_start(c))
            scan_while(TokenKind::Identifier, is_word_char);
        else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))))
            scan_number();
        else if (c == '"' || c == '\'')
            scan_quoted(c);
        else
            scan_punctuator();
    }

    void scan_while(TokenKind kind, bool (*belongs)(char))
    {
        std::size_t start = pos_;
        while (pos_ < text_.size() && belongs(peek()))
            ++pos_;
        push(kind, std::string(text_.substr(start, pos_ - start)), line_);
    }

    // A number as the preprocessor sees one: digits, letters, points, and a sign after an
    // exponent letter.
    void scan_number()
    {
        std::size_t start = pos_;
        while (pos_ < text_.size()) {
            char c = peek();
            // A sign joins the number only after an exponent letter: "1e+5" is one token, but
            // "0x1e+5" is "0x1e", "+" and "5", because e is a hex digit there. The first character
            // is a digit or a point, so pos_ - 1 stays inside the number.
            if ((c == '+' || c == '-') && (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E') &&
                text_.substr(start, 2) != "0x" && text_.substr(start, 2) != "0X")
                ++pos_;
            else if (is_word_char(c) || c == '.')
                ++pos_;
            else
                break;
        }
        push(TokenKind::Number, std::string(text_.substr(start, pos_ - start)), line_);
    }

    void scan_quoted(char quote)
    {
        std::size_t start = pos_++;
        // A backslash takes the next character with it, so an escaped quote does not end the
        // literal. As the last character of the text it counts alone, which keeps pos_ within the
        // text.
        while (pos_ < text_.size() && peek() != quote && peek() != '\n')
            pos_ += peek() == '\\' && pos_ + 1 < text_.size() ? 2 : 1;
        if (peek() != quote) {
            log_.report(Msg::kUnterminated, {file_, line_},
                        quote == '"' ? "string literal" : "character constant");
        } else {
            ++pos_;
        }
        // Pushed even when the closing quote is missing, with what was read so far, so the parser
        // still finds a literal here.
        push(quote == '"' ? TokenKind::String : TokenKind::Char,
             std::string(text_.substr(start, pos_ - start)), line_);
    }

    void scan_punctuator()
    {
        for (std::string_view punct : kPunctuators) {
            if (text_.substr(pos_, punct.size()) == punct) {
                pos_ += punct.size();
                push(TokenKind::Punct, std::string(punct), line_);
                return;
            }
        }
        push(TokenKind::Punct, std::string(1, peek()), line_);
        ++pos_;
    }

    // The whole line, with backslash-newline continuations joined; comments stay in it.
    void scan_directive()
    {
        int start_line = line_;
        std::string line;
        while (pos_ < text_.size() && peek() != '\n') {
            if (peek() == '\\' && peek(1) == '\n') {
                line += "\\\n";
                pos_ += 2;
                ++line_;
                continue;
            }
            line += peek();
            ++pos_;
        }
        // Must come before the push, which stores the current path_ and moves the line away.
        follow_conditional(directive_word(line));
        push(TokenKind::Directive, std::move(line), start_line);
        // The token carries the path after its own line, so an "#else" sits in its branch.
    }

    static std::string directive_word(const std::string& line)
    {
        // Index 0 is the "#". "#  ifdef X" gives "ifdef", and a lone "#" gives an empty word,
        // which follow_conditional ignores.
        std::size_t i = 1;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        std::size_t start = i;
        while (i < line.size() && is_word_char(line[i]))
            ++i;
        return line.substr(start, i - start);
    }

    // With the counter at 5, "#if" enters branch 0 of conditional 5, an "#elif" branch 1, an
    // "#else" after it branch 2, and "#endif" restores the path before the "#if". Each step makes
    // or picks another path and changes none, since tokens already pushed share the old ones.
    void follow_conditional(const std::string& word)
    {
        if (word == "if" || word == "ifdef" || word == "ifndef") {
            path_ = std::make_shared<const BranchPath>(path_, counter_.next++, 0);
            opened_.push_back(path_->conditional);
        } else if ((word == "elif" || word == "else") && !open_conditionals().empty()) {
            // Built on path_->outer and not on path_, so the branches of one conditional stay at
            // one depth, as exclusive_branches needs.
            path_ = std::make_shared<const BranchPath>(path_->outer, path_->conditional,
                                                       path_->branch + 1);
        } else if (word == "endif" && !open_conditionals().empty()) {
            path_ = path_->outer;
            opened_.pop_back();
        }
    }

    // Conditionals opened in this file; an "#else" of the includer's never closes them.
    const std::vector<int>& open_conditionals() const { return opened_; }

    std::string_view text_;
    const std::string* file_;
    ConditionalCounter& counter_;
    MessageLog& log_;
    BranchPathPtr path_;
    std::vector<int> opened_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool line_start_ = true;
};

}  // namespace

std::vector<Token> scan_text(std::string_view text, const std::string* file, BranchPathPtr outer,
                             ConditionalCounter& counter, MessageLog& log)
{
    return Scanner(text, file, std::move(outer), counter, log).run();
}

}  // namespace ecpp
