// Expressions by C's precedence: assignment, conditional, then the binary levels of the table
// below by precedence climbing, then unary, postfix and primary expressions.
#include "parser_state.h"

namespace ecpp {
namespace {

// The binary operators, loosest level first; every level is left-associative.
const std::vector<std::vector<std::string_view>> kBinaryLevels = {
    {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"<<", ">>"},
    {"+", "-"}, {"*", "/", "%"},
};

// Matching is on a token's whole text, so the order of the entries does not matter and "<<=" can't
// be taken for "<". Unlike the table above, these operators nest to the right, which
// parse_assignment does by calling itself.
constexpr std::string_view kAssignments[] = {
    "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=",
};

}  // namespace

// The node takes its place from `at`. Many callers pass next() here and go on using a `token`
// reference got from peek() before it, so that reference must stay valid when the cursor moves.
ExprPtr make_expr(ExprKind kind, const Token& at, std::string text)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = kind;
    expr->place = at.place;
    expr->text = std::move(text);
    return expr;
}

// Reads the comma operator, left-associative: "a, b, c" becomes ((a, b), c). Where a comma
// separates items instead, as in argument lists, the caller must use parse_assignment.
ExprPtr Parser::parse_expression()
{
    ExprPtr left = parse_assignment();
    Nesting chain(*this);  // each operator of a chain puts the ones before it a level deeper
    while (peek().is(",")) {
        chain.add();
        auto comma = make_expr(ExprKind::Binary, next(), ",");
        comma->operands.push_back(std::move(left));
        comma->operands.push_back(parse_assignment());
        left = std::move(comma);
    }
    return left;
}

ExprPtr Parser::parse_assignment()
{
    ExprPtr left = parse_conditional();
    for (std::string_view op : kAssignments) {
        if (peek().kind == TokenKind::Punct && peek().text == op) {
            // A chain of assignments nests to the right: each puts the ones after it a level
            // deeper.
            Nesting chain(*this);
            chain.add();
            auto assign = make_expr(ExprKind::Binary, next(), std::string(op));
            assign->operands.push_back(std::move(left));
            // The call to itself makes the chain right-associative: "a = b = c" becomes a = (b =
            // c).
            assign->operands.push_back(parse_assignment());
            return assign;
        }
    }
    return left;
}

ExprPtr Parser::parse_conditional()
{
    ExprPtr test = parse_binary(0);
    if (!peek().is("?"))
        return test;
    // A chain of conditionals nests to the right, as assignments do.
    Nesting chain(*this);
    chain.add();
    auto conditional = make_expr(ExprKind::Conditional, next(), "?");
    conditional->operands.push_back(std::move(test));
    // The middle operand is closed off by "?" and ":", so it may hold commas and assignments. The
    // operands are stored as test, then, else.
    conditional->operands.push_back(parse_expression());
    expect(":");
    conditional->operands.push_back(parse_conditional());
    return conditional;
}

// `level` indexes kBinaryLevels, and one past its end means unary. For "a - b - c * d", the "+ -"
// level reads a, then b from the level below, and joins them. It then reads c * d whole from that
// level, giving (a - b) - (c * d).
ExprPtr Parser::parse_binary(int level)
{
    if (level == static_cast<int>(kBinaryLevels.size()))
        return parse_unary();
    ExprPtr left = parse_binary(level + 1);
    Nesting chain(*this);  // each operator of a chain puts the ones before it a level deeper
    for (;;) {
        const Token& token = peek();
        bool matches = false;
        for (std::string_view op : kBinaryLevels[level])
            matches = matches || (token.kind == TokenKind::Punct && token.text == op);
        if (!matches)
            return left;
        chain.add();
        auto binary = make_expr(ExprKind::Binary, next(), token.text);
        binary->operands.push_back(std::move(left));
        // The right operand starts one level tighter, so an operator of this same level is left to
        // the loop. Passing `level` would group "a - b - c" as a - (b - c).
        binary->operands.push_back(parse_binary(level + 1));
        left = std::move(binary);
    }
}

// "(type)" at the cursor, with a type that the parser knows.
TypePtr Parser::parse_type_name()
{
    // Both callers have already taken the "(" and expect the ")" themselves. Only the declarator's
    // type is kept, so "char *" gives a Pointer whose target is char.
    DeclSpec spec = parse_decl_specifiers();
    Declarator d = parse_declarator(spec.type, false);
    return d.type;
}

// Every nesting of an expression passes through here: a parenthesis, a unary operator, a cast,
// an operand of "?:" or of an assignment, an argument.
ExprPtr Parser::parse_unary()
{
    Nesting nesting(*this);
    nesting.add(kExpressionLevel);
    const Token& token = peek();
    if (token.is("new") || token.is("delete")) {
        refuse(Msg::kNewDelete, token.text);
        next();
        // The word gets no node of its own: "delete p" yields just p, and parsing goes on from
        // there.
        return parse_unary();
    }
    if (token.is("throw")) {
        refuse(Msg::kException);
        next();
        // A bare "throw;" has no operand, so a 0 stands in and the caller still gets a node.
        return peek().is(";") ? make_expr(ExprKind::Number, token, "0") : parse_assignment();
    }
    if (token.is("sizeof")) {
        next();
        // "sizeof (int) * 2" returns at the ")", leaving "* 2" to parse_binary. With "sizeof (x)",
        // where x is no type, the parentheses are read as part of the operand below.
        if (peek().is("(") && starts_type(1)) {
            auto size = make_expr(ExprKind::SizeofType, next(), "sizeof");
            size->written_type = parse_type_name();
            expect(")");
            return size;
        }
        auto size = make_expr(ExprKind::SizeofExpr, token, "sizeof");
        size->operands.push_back(parse_unary());
        return size;
    }
    if (token.kind == TokenKind::Punct &&
        (token.is("-") || token.is("+") || token.is("!") || token.is("~") || token.is("*") ||
         token.is("&") || token.is("++") || token.is("--"))) {
        auto unary = make_expr(ExprKind::Unary, next(), token.text);
        unary->operands.push_back(parse_unary());
        return unary;
    }
    // A class name followed by "(" is a construction in parentheses, not a cast: "(X(1))" goes on
    // to parse_primary, while "(X *)p" is still a cast.
    if (token.is("(") && starts_type(1) &&
        !(is_type_name(peek(1).text) && unit_.class_names.count(peek(1).text) && peek(2).is("("))) {
        auto cast = make_expr(ExprKind::Cast, next(), "cast");
        cast->written_type = parse_type_name();
        expect(")");
        // The operand is a unary expression, so "(int)a + b" casts only a, but "(int)a[0]" casts
        // the element.
        cast->operands.push_back(parse_unary());
        return cast;
    }
    return parse_postfix(parse_primary());
}

std::vector<ExprPtr> Parser::parse_arguments()
{
    std::vector<ExprPtr> arguments;
    expect("(");
    while (!at_end() && !peek().is(")")) {
        // parse_assignment stops at a comma, which keeps "f(a, b)" at two arguments;
        // parse_expression would join them into one.
        arguments.push_back(parse_assignment());
        if (!accept(","))
            break;
    }
    expect(")");
    return arguments;
}

// Each suffix wraps what has been read so far, so "a.b[1]" becomes an Index whose first operand is
// the Member node for a.b.
ExprPtr Parser::parse_postfix(ExprPtr operand)
{
    Nesting chain(*this);  // each suffix puts the operand a level deeper
    for (;;) {
        chain.add();
        const Token& token = peek();
        if (token.is("(")) {
            // The "(" is not taken here, because parse_arguments expects it. Operand 0 is the
            // called expression and the arguments follow, so "f(a, b)" has three operands.
            auto call = make_expr(ExprKind::Call, token, "()");
            call->operands.push_back(std::move(operand));
            for (ExprPtr& argument : parse_arguments())
                call->operands.push_back(std::move(argument));
            operand = std::move(call);
        } else if (token.is("[")) {
            auto index = make_expr(ExprKind::Index, next(), "[]");
            index->operands.push_back(std::move(operand));
            index->operands.push_back(parse_expression());
            expect("]");
            operand = std::move(index);
        } else if (token.is(".") || token.is("->")) {
            auto member = make_expr(ExprKind::Member, next());
            member->arrow = token.is("->");
            if (peek().kind == TokenKind::Identifier)
                member->text = next().text;
            else
                syntax_error();
            member->operands.push_back(std::move(operand));
            operand = std::move(member);
        } else if (token.is("++") || token.is("--")) {
            // The "post" prefix is what tells "p++" from "++p", since both are Unary nodes.
            auto post = make_expr(ExprKind::Unary, next(), "post" + token.text);
            post->operands.push_back(std::move(operand));
            operand = std::move(post);
        } else {
            return operand;
        }
    }
}

ExprPtr Parser::parse_primary()
{
    const Token& token = peek();
    switch (token.kind) {
    case TokenKind::Number:
        return make_expr(ExprKind::Number, next(), token.text);
    case TokenKind::Char:
        return make_expr(ExprKind::Char, next(), token.text);
    case TokenKind::String: {
        auto string = make_expr(ExprKind::String, next(), token.text);
        while (peek().kind == TokenKind::String)
            string->text += " " + next().text;   // adjacent literals, joined by C later
        return string;
    }
    case TokenKind::Identifier:
        break;
    default:
        if (accept("(")) {
            // Parentheses leave no node; the grouping survives only in the shape of the tree.
            ExprPtr inner = parse_expression();
            expect(")");
            return inner;
        }
        syntax_error();
        // The placeholder means callers get a node to build on even after a syntax error.
        return make_expr(ExprKind::Number, token, "0");
    }
    if (token.is("this"))
        return make_expr(ExprKind::This, next(), "this");
    if (token.is("true") || token.is("false"))
        return make_expr(ExprKind::Bool, next(), token.text);
    // This must come before the plain name, or "X(1)" would become a Call. Unlike a Call, its
    // operands are the arguments alone, with the class in written_type.
    if (unit_.class_names.count(token.text) && peek(1).is("(")) {
        auto construct = make_expr(ExprKind::Construct, next(), token.text);
        construct->written_type = make_class_type(token.text);
        construct->operands = parse_arguments();
        return construct;
    }
    auto name = make_expr(ExprKind::Name, next(), token.text);
    if (peek().is("::") && peek(1).kind == TokenKind::Identifier) {
        next();
        name->qualified = true;
        // The scope is saved before the text is overwritten: "X::y" ends with scope "X" and text
        // "y".
        name->scope = name->text;
        name->text = next().text;
    }
    return name;
}

}  // namespace ecpp
