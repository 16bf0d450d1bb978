// Assembly statements in a C function: a braced block or the rest of a line after the asm
// keyword, read straight from the scanner's input. Statements end at ";" and at line ends
// (in a block, not inside quotes) and go to the code text between the inline-block markers,
// each line end preceded by the marker of its source line; the C locals and parameters the
// statements may name are given SET equates first.
#include <string>

#include "expr/expression_messages.h"
#include "output/asm_writer.h"
#include "parse/grammar_actions.h"
#include "parse/inline_asm.h"
#include "parse/token_source.h"
#include "run.h"
#include "source/source_reader.h"

namespace {

constexpr std::size_t kStatementLimit = 256;

// One statement being collected; the characters past the limit are dropped, and 311 tells
// so once for the statement.
class Statement {
public:
    explicit Statement(CompileRun& run) : run_(run) {}

    void add(int c)
    {
        if (text_.size() < kStatementLimit) {
            text_ += static_cast<char>(c);
            return;
        }
        if (!overlong_)
            report_diagnostic(run_, msg::kStringConstantTooLong, DiagnosticKind::kSyntaxError);
        overlong_ = true;
    }
    void write()
    {
        asm_inline_line(run_, text_);
        text_.clear();
        overlong_ = false;
    }
    // The line's marker, then the statement; the reader moves to the next line.
    void end_line()
    {
        asm_line_marker(run_, current_source_line(run_));
        write();
    }

private:
    CompileRun& run_;
    std::string text_;
    bool overlong_ = false;
};

// A block: quotes of either kind enclose literals, in which ";", line ends and braces are
// characters of the statement.
void read_block(CompileRun& run)
{
    Statement statement(run);
    int quote = 0;
    for (int c = lex_input(run); c >= 0; c = lex_input(run)) {
        if (quote) {
            if (c == quote)
                quote = 0;
            if (c == '\n')
                ++run.source.lines.physical;
            statement.add(c);
        } else if (c == '\'' || c == '"') {
            quote = c;
            statement.add(c);
        } else if (c == ';') {
            statement.write();
        } else if (c == '\n') {
            statement.end_line();
            ++run.source.lines.physical;
        } else if (c == '}') {
            statement.end_line();
            return;
        } else {
            statement.add(c);
        }
    }
}

// A line: every ";" ends a statement, quotes or not.
void read_asm_line(CompileRun& run, int c)
{
    Statement statement(run);
    for (; c >= 0 && c != '\n'; c = lex_input(run)) {
        if (c == ';')
            statement.write();
        else
            statement.add(c);
    }
    statement.end_line();
    if (c == '\n')
        ++run.source.lines.physical;
}

}  // namespace

void inline_asm_body(CompileRun& run)
{
    int c = lex_input(run);
    while (c == ' ' || c == '\t')
        c = lex_input(run);
    if (c == '{')
        read_block(run);
    else
        read_asm_line(run, c);
}

void inline_asm_statement(CompileRun& run)
{
    asm_inline_start(run);
    inline_asm_equates(run);   // the SET lines of the C names the block may use
    inline_asm_body(run);
    asm_inline_end(run);
}
