// The module grammar, line by line: module-level lines (NAME, PUBLIC, EXTRN, GROUP, equates,
// "@C_GENERATED_FILE" on line 1 or 2), segments opened by SEGMENT lines or the default
// segment directives and closed by ENDS, and inside them labels, instructions, data lines,
// ORG and ALIGN; END last, after which only empty lines may follow. Lines read inside a
// protected region are copied as they stand.
#include "line_parser.h"

#include "instruction.h"
#include "redundancy.h"
#include "register_effects.h"

namespace optimizer {

namespace {

using K = Keyword;

// The longest text the optimizer keeps for a register's contents.
constexpr std::size_t kMaxContentText = 10000;

bool is_default_segment(Keyword k)
{
    switch (k) {
    case K::TextSeg: case K::CodeSeg: case K::Code0Seg: case K::DataSeg: case K::XdataSeg:
    case K::DdataSeg: case K::BdataSeg: case K::BitSeg: case K::BssSeg:
        return true;
    default:
        return false;
    }
}

bool is_equate_word(Keyword k)
{
    switch (k) {
    case K::Equ: case K::Set: case K::Bit: case K::Data: case K::Xdata: case K::Sfr:
    case K::Code:
        return true;
    default:
        return false;
    }
}

bool is_data_word(Keyword k)
{
    return k == K::Db || k == K::Dw || k == K::Dbw || k == K::Ddw || k == K::Dbit;
}

class LineParser {
public:
    LineParser(OptRun& run, const ScannedLine& line, LineOutcome& out)
        : run_(run), line_(line), out_(out), cursor_(line.tokens)
    {
    }

    // The whole line forms one statement.
    bool line();
    bool too_deep() const { return too_deep_; }

private:
    bool statement();
    bool generated_mark();
    bool named_statement();
    bool keyword_statement();
    bool label();
    bool segment(bool code_segment);
    bool ends();
    bool end();
    bool equate();
    void location_name(const std::string& name);
    bool name();
    bool name_list();
    bool extrn();
    bool group();
    bool org_or_align();
    bool data();
    bool instruction();
    void apply_rules(const Instruction& ins);
    std::optional<ExprValue> expression();
    void skip_rest();

    OptRun& run_;
    const ScannedLine& line_;
    LineOutcome& out_;
    TokenCursor cursor_;
    bool too_deep_ = false;
};

std::optional<ExprValue> LineParser::expression()
{
    return read_expression(cursor_, run_.symbols, too_deep_);
}

void LineParser::skip_rest()
{
    while (!cursor_.at_end())
        cursor_.next();
}

bool LineParser::line()
{
    return statement() && cursor_.at_end();
}

bool LineParser::statement()
{
    if (run_.module.end_seen)
        return false;
    const Token& first = *cursor_.peek();
    if (first.kind == TokenKind::GeneratedMark)
        return generated_mark();
    if (first.kind == TokenKind::Identifier)
        return named_statement();
    if (first.kind == TokenKind::Keyword)
        return keyword_statement();
    return false;
}

bool LineParser::generated_mark()
{
    cursor_.next();
    if (run_.place.input_line > 2)
        return false;
    run_.place.c_generated = true;
    out_.header = run_.switches.header_lines;
    return true;
}

// name ":" ..., name SEGMENT, name ENDS, name EQU ..., name GROUP ...
bool LineParser::named_statement()
{
    const Token* second = cursor_.peek(1);
    if (!second)
        return false;
    if (second->is(Punct::Colon))
        return label();
    if (second->kind != TokenKind::Keyword)
        return false;
    if (second->keyword == K::Segment) {
        cursor_.next();
        return segment(false);
    }
    if (second->keyword == K::Ends) {
        cursor_.next();
        return ends();
    }
    if (second->keyword == K::Group)
        return group();
    if (is_equate_word(second->keyword))
        return equate();
    return false;
}

bool LineParser::keyword_statement()
{
    Keyword k = cursor_.peek()->keyword;
    if (is_default_segment(k))
        return segment(k == K::TextSeg || k == K::CodeSeg || k == K::Code0Seg);
    switch (k) {
    case K::Name: return name();
    case K::Public:
        cursor_.next();
        out_.header = run_.switches.header_lines;
        return name_list();
    case K::Extrn: return extrn();
    case K::Ends: return ends();
    case K::End: return end();
    case K::Org: case K::Align: return org_or_align();
    default: break;
    }
    if (is_data_word(k))
        return data();
    if (is_mnemonic(k))
        return instruction();
    return false;
}

// name ":" alone, or followed by one instruction or data line. Every register is forgotten
// at a label, since control may arrive there from anywhere.
bool LineParser::label()
{
    if (!run_.module.segment_open)
        return false;
    out_.label = cursor_.next().text;
    out_.label_end = cursor_.next().end;
    if (run_.pass == 1)
        run_.symbols.add_definition(out_.label, false);
    else
        run_.registers.clear();
    if (cursor_.at_end())
        return true;
    const Token& next = *cursor_.peek();
    if (next.kind == TokenKind::Keyword && is_data_word(next.keyword))
        return data();
    if (next.kind == TokenKind::Keyword && is_mnemonic(next.keyword))
        return instruction();
    return false;
}

// The segment's type and attributes are the assembler's business; they are copied.
bool LineParser::segment(bool code_segment)
{
    cursor_.next();
    skip_rest();
    run_.module.segment_open = true;
    if (code_segment)
        run_.place.in_code_segment = true;
    return true;
}

bool LineParser::ends()
{
    cursor_.next();
    if (!run_.module.segment_open || !cursor_.at_end())
        return false;
    run_.module.segment_open = false;
    run_.place.in_code_segment = false;
    return true;
}

bool LineParser::end()
{
    cursor_.next();
    run_.module.end_seen = true;
    return cursor_.at_end();
}

// name EQU|SET expr | register | register "." expr; name BIT bit; name DATA|XDATA|SFR|CODE
// expr. Pass 1 enters the name; header lines are equates other than SET whose value holds
// no name and no "$" (moved to the top, "$" would change its meaning). A name equal to "$"
// is a label.
bool LineParser::equate()
{
    std::string name = cursor_.next().text;
    Keyword kind = cursor_.next().keyword;
    bool by_set = kind == K::Set;
    bool register_equate = false;
    ExprValue value;
    if ((kind == K::Equ || kind == K::Set) && cursor_.next_is(TokenKind::Register) &&
        !cursor_.peek(1)) {
        cursor_.next();
        register_equate = true;
    } else {
        bool register_bit = (kind == K::Equ || kind == K::Set || kind == K::Bit) &&
                            cursor_.next_is(TokenKind::Register) && cursor_.next_is(Punct::Dot, 1);
        if (register_bit) {
            cursor_.next();
            cursor_.next();
        }
        std::optional<ExprValue> e = expression();
        if (!e)
            return false;
        value = std::move(*e);
        if (register_bit)
            value.constant = false;
    }
    if (!cursor_.at_end())
        return false;
    if (run_.pass == 1) {
        run_.symbols.add_equate(name, by_set, value.constant && !register_equate, value.value,
                                register_equate || value.register_alias, value.names);
    }
    if (value.location && value.single_operand)
        location_name(name);
    out_.header = run_.switches.header_lines && !by_set && !value.has_identifier &&
                  !value.location;
    return true;
}

// A name given the value of "$" names the next instruction as a label does, and a jump may
// reach it from anywhere; the line then counts as that label's line.
void LineParser::location_name(const std::string& name)
{
    out_.label = name;
    if (run_.pass == 2)
        run_.registers.clear();
}

bool LineParser::name()
{
    cursor_.next();
    if (!cursor_.next_is(TokenKind::Identifier))
        return false;
    cursor_.next();
    out_.header = run_.switches.header_lines && !run_.module.segment_open;
    return cursor_.at_end();
}

// name ("," name)*
bool LineParser::name_list()
{
    do {
        if (!cursor_.next_is(TokenKind::Identifier))
            return false;
        cursor_.next();
    } while (cursor_.accept(Punct::Comma));
    return true;
}

// EXTRN space "(" names ")" ("," space "(" names ")")*
bool LineParser::extrn()
{
    cursor_.next();
    out_.header = run_.switches.header_lines;
    do {
        if (!cursor_.next_is(TokenKind::Keyword))
            return false;
        cursor_.next();
        if (!cursor_.accept(Punct::LParen) || !name_list() || !cursor_.accept(Punct::RParen))
            return false;
    } while (cursor_.accept(Punct::Comma));
    return cursor_.at_end();
}

bool LineParser::group()
{
    cursor_.next();
    cursor_.next();
    return name_list() && cursor_.at_end();
}

bool LineParser::org_or_align()
{
    cursor_.next();
    return run_.module.segment_open && expression() && cursor_.at_end();
}

// DB, DW, DBW or DDW and a list of values (strings among them); DB, DW or DBIT "?" count.
bool LineParser::data()
{
    if (!run_.module.segment_open)
        return false;
    Keyword k = cursor_.next().keyword;
    if (cursor_.accept(TokenKind::Question)) {
        return (k == K::Db || k == K::Dw || k == K::Dbit) && expression() && cursor_.at_end();
    }
    if (k == K::Dbit)
        return false;
    do {
        if (cursor_.next_is(TokenKind::String))
            cursor_.next();
        else if (!expression())
            return false;
    } while (cursor_.accept(Punct::Comma));
    return cursor_.at_end();
}

bool LineParser::instruction()
{
    if (!run_.module.segment_open)
        return false;
    const Token& mnemonic = cursor_.next();
    std::optional<Instruction> ins = read_instruction(mnemonic, cursor_, run_.symbols, too_deep_);
    if (!ins)
        return false;
    if (run_.pass == 2)
        apply_rules(*ins);
    return true;
}

// Pass 2: the redundancy tests and the jump test look at the registers before the line's
// own effect is recorded. A line that carries a label is never left out as redundant.
void LineParser::apply_rules(const Instruction& ins)
{
    out_.instruction = true;
    std::optional<std::string> text;
    if (is_two_operand(ins.mnemonic) && ins.operands.size() == 2)
        text = content_text(ins.operands[1], line_.text);
    if (text && text->size() > kMaxContentText)
        run_.report.message(msg::kNotEnoughMemory, run_.place);

    RegisterContents& regs = run_.registers;
    if (run_.switches.redundancy && out_.label.empty()) {
        if (std::optional<FlagSet> flags = redundant_flags(regs, ins, text)) {
            out_.disposition = Disposition::Hold;
            out_.held_flags = *flags;
        } else if (lea_is_redundant(regs, ins)) {
            out_.disposition = Disposition::Drop;
        }
    }
    if (run_.switches.redundancy) {
        if (std::optional<std::string> target = jump_target(ins)) {
            out_.disposition = Disposition::Jump;
            out_.jump_target = *target;
        }
    }
    out_.shorten = run_.switches.shortening && can_shorten(ins);
    record_effect(regs, ins, text);
    out_.flags_overwritten = flags_overwritten(ins);
}

// Inside a protected region pass 1 still counts the names the region defines, so that a
// name defined there and outside is known to be defined twice.
void count_protected_definitions(OptRun& run, const ScannedLine& line)
{
    if (line.tokens.size() < 2 || line.tokens[0].kind != TokenKind::Identifier)
        return;
    const Token& second = line.tokens[1];
    if (second.is(Punct::Colon))
        run.symbols.add_definition(line.tokens[0].text, false);
    else if (second.kind == TokenKind::Keyword && is_equate_word(second.keyword))
        run.symbols.add_definition(line.tokens[0].text, second.keyword == K::Set);
}

}  // namespace

LineOutcome parse_line(OptRun& run, const ScannedLine& line)
{
    LineOutcome out;
    if (line.marker != Marker::None && line.marker != Marker::Generated) {
        out.significant = !is_marker_line(line.marker);
        return out;
    }
    if (line.tokens.empty())
        return out;  // an empty line or a comment
    out.significant = true;
    run.module.statement_seen = true;
    if (line.protected_tokens) {
        if (run.pass == 1)
            count_protected_definitions(run, line);
        return out;
    }
    LineParser parser(run, line, out);
    if (parser.line())
        return out;
    if (run.pass == 2) {
        run.report.message(msg::kSyntaxError, run.place);
        run.registers.clear();
    }
    if (parser.too_deep())
        run.module.stop_pass = true;
    out = LineOutcome{};
    out.significant = true;
    return out;
}

// A region left open has swallowed the lines after it, END among them, so the region, not
// the missing END, is what the message names.
void end_of_input(OptRun& run)
{
    if (run.pass != 2)
        return;
    if (run.module.open_region)
        run.report.message(msg::kEndOfFileInRegion, *run.module.open_region);
    else if (!run.module.end_seen && run.module.statement_seen)
        run.report.message(msg::kSyntaxError, run.place);
}

}  // namespace optimizer
