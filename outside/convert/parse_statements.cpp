// Statements of function bodies. A local declaration is told from an expression by its first
// token: a type word or a known type name, or an unknown name followed by another name
// ("Widget w;"), which then is an unknown type.
#include "parser_state.h"

namespace ecpp {

StmtPtr Parser::parse_block()
{
    auto block = std::make_unique<Stmt>();
    block->kind = StmtKind::Block;
    block->place = peek().place;
    expect("{");
    while (!at_end() && !peek().is("}")) {
        std::size_t start = pos_;
        block->body.push_back(parse_statement());
        if (pos_ == start) {   // nothing read: step over the token that stopped us
            syntax_error();
            next();
        }
    }
    expect("}");
    return block;
}

// Only peeks, so the cursor stays put. parse_statement asks this after its keyword and label
// tests, because the scanner makes words such as "return" Identifiers too, and "return x" would
// pass the last test here as two names in a row.
bool Parser::starts_local_declaration() const
{
    const Token& token = peek();
    if (token.kind != TokenKind::Identifier)
        return false;
    if (token.is("static") || token.is("extern") || token.is("register") || token.is("auto") ||
        token.is("typedef"))
        return true;
    // A known type name still opens an expression in "Widget(3);" and "Widget::count = 1;", so the
    // token after it settles the case.
    if (is_type_name(token.text))
        return !peek(1).is("(") && !peek(1).is("::");
    if (starts_type())
        return true;
    // An unknown name followed by a name: a declaration whose type nobody declared.
    return peek(1).kind == TokenKind::Identifier && !peek(1).is("operator");
}

// Reads the specifiers once and then one declarator per comma, so "int a = 1, *b;" gives one Decl
// statement with two locals. The closing ";" is consumed here, which the "for" branch of
// parse_statement relies on.
StmtPtr Parser::parse_local_declaration()
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Decl;
    stmt->place = peek().place;
    DeclSpec spec = parse_decl_specifiers();
    stmt->text = spec.enum_text;
    // A class defined in a block would lose its body on the way to C: it is refused.
    if (spec.class_body && spec.defined_class)
        log_.report(Msg::kNestedClass, stmt->place, spec.defined_class->name);
    if (accept(";"))
        return stmt;
    do {
        Declarator d = parse_declarator(spec.type, true);
        // A typedef leaves no local in the statement. The "continue" jumps to the loop's
        // accept(","), so "typedef int A, *B;" still reaches B.
        if (spec.is_typedef) {
            add_typedef(d);
            continue;
        }
        auto variable = make_variable(spec, d);
        if (d.is_function)
            variable->is_extern = true;   // a function declared in a block
        // A braced initialiser is kept as spelled text. Any other goes through parse_assignment
        // and not parse_expression, because a comma ends it: in "a = 1, b = 2" the comma leads to
        // the next declarator.
        if (accept("=")) {
            if (peek().is("{"))
                variable->brace_init = skip_balanced();
            else
                variable->init = parse_assignment();
        }
        stmt->locals.push_back(std::move(variable));
    } while (accept(","));
    if (!expect(";"))
        skip_to_statement_end();
    return stmt;
}

// Keeps the assembler text as tokens joined by single spaces. A braced group may span lines;
// without braces the statement is the rest of the line, any ";" included.
StmtPtr Parser::parse_asm()
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = StmtKind::Asm;
    stmt->place = next().place;
    if (peek().is("{")) {
        std::size_t start = pos_;
        skip_group();
        // A newline replaces the space where the next token is on another line, so instructions
        // stay on their own lines. Reading tokens_[i + 1] relies on the end token, which pos_ does
        // not pass.
        for (std::size_t i = start; i < pos_; ++i)
            stmt->text += tokens_[i].text + (tokens_[i + 1].place.line != tokens_[i].place.line ? "\n" : " ");
        return stmt;
    }
    while (!at_end() && peek().place.line == stmt->place.line)
        stmt->text += next().text + " ";
    return stmt;
}

// break, continue, return [value], goto label: each ends with ";".
StmtPtr Parser::parse_jump(StmtKind kind)
{
    auto stmt = std::make_unique<Stmt>();
    stmt->kind = kind;
    stmt->place = next().place;
    if (kind == StmtKind::Goto && peek().kind == TokenKind::Identifier)
        stmt->text = next().text;
    else if (kind == StmtKind::Return && !peek().is(";"))
        stmt->exprs.push_back(parse_expression());
    if (!expect(";"))
        skip_to_statement_end();
    return stmt;
}

StmtPtr Parser::parse_statement()
{
    // The level is added before the token is peeked at: past kMaxNesting the cursor moves to the
    // end of the unit, and the tests below must see that end token. The destructor gives the level
    // back on every return path.
    Nesting nesting(*this);
    nesting.add();  // an else-if chain nests too: each "else if" is the last one's statement
    const Token& token = peek();
    auto stmt = std::make_unique<Stmt>();
    stmt->place = token.place;
    auto condition = [this, &stmt] {
        expect("(");
        stmt->exprs.push_back(parse_expression());
        expect(")");
    };
    if (token.kind == TokenKind::Directive) {
        stmt->kind = StmtKind::Directive;
        stmt->text = next().text;
    } else if (token.is("{")) {
        return parse_block();
    } else if (token.is(";")) {
        next();
    } else if (token.is("if")) {
        stmt->kind = StmtKind::If;
        next();
        condition();
        // The innermost call meets "else" first, so in "if (a) if (b) x; else y;" the y belongs to
        // "if (b)". An else branch is body[1].
        stmt->body.push_back(parse_statement());
        if (accept("else"))
            stmt->body.push_back(parse_statement());
    } else if (token.is("while")) {
        stmt->kind = StmtKind::While;
        next();
        condition();
        stmt->body.push_back(parse_statement());
    } else if (token.is("do")) {
        stmt->kind = StmtKind::Do;
        next();
        stmt->body.push_back(parse_statement());
        expect("while");
        condition();
        expect(";");
    } else if (token.is("for")) {
        stmt->kind = StmtKind::For;
        next();
        expect("(");
        if (!peek().is(";"))
            stmt->for_init = starts_local_declaration() ? parse_local_declaration() : nullptr;
        // exprs gets three entries, start, condition and step, with null for an absent one: "for
        // (int i = 0; i < n; ++i)" gives null, i < n and ++i. A declaration has already consumed
        // its ";", so only the other case expects one.
        if (!stmt->for_init) {
            stmt->exprs.push_back(peek().is(";") ? nullptr : parse_expression());
            expect(";");
        } else {
            stmt->exprs.push_back(nullptr);
        }
        stmt->exprs.push_back(peek().is(";") ? nullptr : parse_expression());
        expect(";");
        stmt->exprs.push_back(peek().is(")") ? nullptr : parse_expression());
        expect(")");
        stmt->body.push_back(parse_statement());
    } else if (token.is("switch")) {
        stmt->kind = StmtKind::Switch;
        next();
        condition();
        stmt->body.push_back(parse_statement());
    } else if (token.is("case")) {
        // The statements after the ":" are not read here but become siblings of the label, so
        // "case 1: case 2: x;" in a block gives three statements in a row.
        stmt->kind = StmtKind::Case;
        next();
        stmt->exprs.push_back(parse_conditional());
        expect(":");
    } else if (token.is("default") && peek(1).is(":")) {
        stmt->kind = StmtKind::Default;
        next();
        next();
    } else if (token.is("break")) {
        return parse_jump(StmtKind::Break);
    } else if (token.is("continue")) {
        return parse_jump(StmtKind::Continue);
    } else if (token.is("return")) {
        return parse_jump(StmtKind::Return);
    } else if (token.is("goto")) {
        return parse_jump(StmtKind::Goto);
    } else if (token.is("try") || token.is("throw") || token.is("catch")) {
        refuse(Msg::kException);
        skip_to_statement_end();
    } else if (token.is("asm") || token.is("__asm")) {
        return parse_asm();
    } else if (token.kind == TokenKind::Identifier && peek(1).is(":")) {
        stmt->kind = StmtKind::Label;
        stmt->text = next().text;
        next();
    } else if (starts_local_declaration()) {
        return parse_local_declaration();
    } else {
        stmt->kind = StmtKind::Expr;
        stmt->exprs.push_back(parse_expression());
        if (!expect(";"))
            skip_to_statement_end();
    }
    return stmt;
}

}  // namespace ecpp
