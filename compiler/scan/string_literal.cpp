// Escapes, joined lines and the limits of a string literal.
#include "scan/string_literal.h"

#include "diagnostics/diagnostics.h"
#include "run.h"
#include "scan/number_rules.h"
#include "scan/scanner.h"
#include "source/utf8_characters.h"

namespace {

int hex_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class LiteralReader {
public:
    LiteralReader(CompileRun& run, bool wide) : run_(run), wide_(wide) {}

    std::string read()
    {
        append(lex_input(run_));   // the opening quote
        for (;;) {
            int c = next();
            if (c == '"') {
                append(c);
                return std::move(text_);
            }
            if (c == '\\')
                read_escape();
            else
                read_plain(c);
        }
    }

private:
    // The end of the input inside the literal is fatal 500.
    int next()
    {
        int c = lex_input(run_);
        if (c < 0)
            report_diagnostic(run_, msg::kQuoteMissing, DiagnosticKind::kFatal);
        return c;
    }

    void append(int c)
    {
        if (text_.size() >= kMaxStringLiteral)
            report_diagnostic(run_, msg::kStringTooLong, DiagnosticKind::kFatal);
        text_ += static_cast<char>(c);
    }

    // One character of the literal: a byte, or a wide character's two bytes.
    void append_character(int value)
    {
        if (!wide_) {
            append(value);
            return;
        }
        append(value & 0xFF);
        append((value >> 8) & 0xFF);
    }

    void read_plain(int c)
    {
        if (c == '\n') {
            ++run_.source.lines.physical;
            report_diagnostic(run_, msg::kIllegalCharacter, DiagnosticKind::kError);
        }
        if (c == '\0')  // a NUL byte written into the literal as it stands
            report_diagnostic(run_, msg::kIllegalCharacter, DiagnosticKind::kError);
        if (wide_ && c >= 0x80)
            read_wide_character(c);
        else
            append_character(c & 0xFF);
    }

    // A wide literal's character written in UTF-8: the bytes after its first one are taken
    // from the input, and the character's code is appended. A code beyond a wide character's
    // range is error 108.
    void read_wide_character(int first)
    {
        LexInput& in = run_.scanner.input;
        Utf8Character character = utf8_character({first, in.peek(0), in.peek(1), in.peek(2)});
        for (std::size_t i = 1; i < character.length; ++i)
            lex_input(run_);
        if (character.code > kWideCharacterMax)
            report_diagnostic(run_, msg::kIllegalCharacter, DiagnosticKind::kError);
        else
            append_character(static_cast<int>(character.code));
    }

    void read_escape()
    {
        int c = next();
        switch (c) {
        case 'a': append_character(7); return;
        case 'b': append_character(8); return;
        case 'f': append_character(12); return;
        case 'n': append_character(10); return;
        case 'r': append_character(13); return;
        case 't': append_character(9); return;
        case 'v': append_character(11); return;
        case 'x': read_hex_escape(); return;
        case '\n': join_lines(); return;
        default:
            if (is_octal_digit(c))
                read_octal_escape(c);
            else
                append_character(c & 0xFF);   // a quote, a question mark, a backslash or any other
        }
    }

    // One or two hexadecimal digits, up to four in a wide literal; none drops the escape after
    // warning 108.
    void read_hex_escape()
    {
        int value = 0;
        int digits = 0;
        for (; digits < (wide_ ? 4 : 2); ++digits) {
            int c = lex_input(run_);
            if (c < 0 || hex_value(c) < 0) {
                if (c >= 0)
                    lex_unput(run_, static_cast<char>(c));
                break;
            }
            value = value * 16 + hex_value(c);
        }
        if (digits == 0)
            report_diagnostic(run_, msg::kIllegalCharacter, DiagnosticKind::kWarning);
        else
            append_character(value);
    }

    void read_octal_escape(int first)
    {
        int value = first - '0';
        for (int digits = 1; digits < 3; ++digits) {
            int c = lex_input(run_);
            if (!is_octal_digit(c)) {
                if (c >= 0)
                    lex_unput(run_, static_cast<char>(c));
                break;
            }
            value = value * 8 + (c - '0');
        }
        append_character(wide_ ? value : value & 0xFF);
    }

    // A backslash before a newline joins the lines, and the blanks and line ends after it go.
    void join_lines()
    {
        ++run_.source.lines.physical;
        for (;;) {
            int c = lex_input(run_);
            if (c == '\n')
                ++run_.source.lines.physical;
            else if (c != ' ' && c != '\t' && c != '\r') {
                if (c >= 0)
                    lex_unput(run_, static_cast<char>(c));
                return;
            }
        }
    }

    CompileRun& run_;
    bool wide_;
    std::string text_;
};

}  // namespace

std::string read_string_literal(CompileRun& run, bool wide)
{
    return LiteralReader(run, wide).read();
}
