// Declarators: the pointer and reference marks, the name (qualified, a constructor's, a
// destructor's or an operator's), then array and function suffixes. A parenthesised inner
// declarator, as in "int (*handler)(int)", is read after the suffixes that follow it, since
// they make the type it points to.
#include "parser_state.h"

namespace ecpp {

Declarator Parser::parse_declarator(TypePtr base, bool allow_arguments)
{
    Nesting nesting(*this);  // each mark and each inner declarator makes the type a level deeper
    nesting.add();
    Declarator d;
    d.place = peek().place;
    while (peek().is("*") || peek().is("&")) {
        nesting.add();
        TypeKind kind = next().is("*") ? TypeKind::Pointer : TypeKind::Reference;
        auto derived = std::make_shared<Type>();
        derived->kind = kind;
        derived->target = base;
        while (peek().is("const") || peek().is("volatile") || is_xa_word(peek().text)) {
            if (peek().is("const"))
                derived->is_const = true;
            else if (peek().is("volatile"))
                derived->is_volatile = true;
            else
                derived->space += (derived->space.empty() ? "" : " ") + peek().text;
            next();
        }
        base = derived;
    }
    if (peek().is("(") && (peek(1).is("*") || peek(1).is("&"))) {
        // Inner declarator: find its end, read the suffixes after it, then read it with
        // the type those suffixes built.
        std::size_t inner = pos_ + 1;
        skip_group();
        Declarator ignored;
        TypePtr outer = parse_suffixes(base, ignored, false, false);
        std::size_t after = pos_;
        pos_ = inner;
        Declarator result = parse_declarator(outer, false);
        expect(")");
        pos_ = after;
        return result;
    }
    parse_declarator_name(d);
    d.type = parse_suffixes(base, d, allow_arguments, true);
    d.is_function = d.type->kind == TypeKind::Function && !d.has_arguments;
    if (d.is_function) {
        while (peek().is("const") || peek().is("volatile")) {
            d.is_const_member = d.is_const_member || peek().is("const");
            next();
        }
        // "interrupt 3 using 1": the words go to C as they stand, with their numbers.
        while (is_attribute_word(peek().text)) {
            d.attributes.push_back(next().text);
            if (peek().kind == TokenKind::Number)
                d.attributes.push_back(next().text);
        }
    }
    return d;
}

void Parser::parse_declarator_name(Declarator& d)
{
    if (peek().kind == TokenKind::Identifier && peek(1).is("::")) {
        d.class_name = next().text;
        next();
    }
    d.place = peek().place;
    if (accept("~")) {
        d.special = SpecialName::Destructor;
        if (peek().kind == TokenKind::Identifier)
            d.name = next().text;
        return;
    }
    if (accept("operator")) {
        std::string symbol = peek().text;
        if (peek().is("(") && peek(1).is(")")) {
            next();
            symbol = "()";
        }
        next();
        if (!operator_code(symbol))
            log_.report(Msg::kBadOperator, d.place, symbol);
        d.special = SpecialName::Operator;
        d.name = symbol;
        return;
    }
    // "X::X": a constructor defined outside its class, although X names a type.
    bool own_name = !d.class_name.empty() && peek().text == d.class_name;
    if (peek().kind == TokenKind::Identifier && (!starts_type() || own_name)) {
        d.name = next().text;
        if (!d.class_name.empty() && d.name == d.class_name)
            d.special = SpecialName::Constructor;
    } else if (peek().kind == TokenKind::Identifier && unit_.class_names.count(peek().text) &&
               peek(1).is("(") && class_depth_ > 0) {
        d.name = next().text;   // a constructor declared inside its class
        d.special = SpecialName::Constructor;
    }
}

// Array and function suffixes after the name. With `allow_arguments`, "(expressions)" after
// an object's name is its constructor's argument list.
TypePtr Parser::parse_suffixes(TypePtr base, Declarator& d, bool allow_arguments, bool outermost)
{
    Nesting nesting(*this);
    nesting.add();
    if (peek().is("[")) {
        next();
        long size = -1;
        if (peek().kind == TokenKind::Number) {
            size = std::strtol(peek().text.c_str(), nullptr, 0);
            next();
        } else if (!peek().is("]")) {
            parse_expression();
        }
        expect("]");
        TypePtr element = parse_suffixes(base, d, false, false);
        auto array = std::make_shared<Type>();
        array->kind = TypeKind::Array;
        array->target = element;
        array->array_size = size;
        return array;
    }
    if (!peek().is("("))
        return base;
    bool parameters = peek(1).is(")") || peek(1).is("...") || starts_type(1);
    if (!parameters && allow_arguments && !d.name.empty()) {
        d.has_arguments = true;
        d.arguments = parse_arguments();
        return base;
    }
    next();
    auto function = std::make_shared<Type>();
    function->kind = TypeKind::Function;
    std::vector<TypePtr> types;
    parse_parameters(d, types, function->varargs, outermost);
    function->params = std::move(types);
    function->target = parse_suffixes(base, d, false, false);
    return function;
}

// "(void)", "()", or parameter declarations, "..." last; the cursor is after "(".
void Parser::parse_parameters(Declarator& d, std::vector<TypePtr>& types, bool& varargs,
                              bool outermost)
{
    if (peek().is("void") && peek(1).is(")")) {
        next();
        next();
        return;
    }
    while (!at_end() && !peek().is(")")) {
        if (accept("...")) {
            varargs = true;
            break;
        }
        DeclSpec spec = parse_decl_specifiers();
        Declarator param = parse_declarator(spec.type, false);
        if (peek().is("=")) {
            refuse(Msg::kDefaultArgument);
            next();
            parse_assignment();
        }
        types.push_back(param.type);
        if (outermost) {
            auto variable = std::make_unique<Variable>();
            variable->name = param.name;
            variable->type = param.type;
            variable->place = param.place;
            variable->is_parameter = true;
            d.params.push_back(std::move(variable));
        }
        if (!accept(","))
            break;
    }
    if (!expect(")"))
        skip_to_statement_end();
}

}  // namespace ecpp
