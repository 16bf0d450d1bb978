// Escapes, joined lines and the limits of a string literal.
#include "scan/string_literal.h"

#include "diagnostics/diagnostics.h"
#include "run.h"
#include "source/escape_sequences.h"
#include "scan/scanner.h"
#include "source/utf8_characters.h"

namespace {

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

    // The escape after a backslash. An x without a hexadecimal digit is warning 108 and gives
    // nothing; a value its character cannot hold is error 301 and gives its low bits; a
    // backslash before any other character keeps that character.
    void read_escape()
    {
        LexInput& in = run_.scanner.input;
        EscapeSequence escape = read_escape_sequence([&in](std::size_t i) { return in.peek(i); }, wide_);
        if (escape.length == 0) {
            int c = next();
            if (c == '\n')
                join_lines();
            else if (c == 'x')
                report_diagnostic(run_, msg::kIllegalCharacter, DiagnosticKind::kWarning);
            else
                append_character(c & 0xFF);   // a character no escape begins with
            return;
        }
        for (std::size_t i = 0; i < escape.length; ++i)
            lex_input(run_);
        if (escape.out_of_range)
            report_diagnostic(run_, msg::kConstantOutOfRange, DiagnosticKind::kError);
        append_character(static_cast<int>(escape.value & (wide_ ? 0xFFFFu : 0xFFu)));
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
