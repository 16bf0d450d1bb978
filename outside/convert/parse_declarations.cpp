// Declarations: specifiers, declarators, classes, functions and the unit's top level.
#include <algorithm>
#include <string>

#include "parser_state.h"

namespace ecpp {
namespace {

// Basic type words; the types they make are combined in `combine_basic`.
constexpr std::string_view kBasicWords[] = {
    "void", "char", "short", "int", "long", "float", "double", "signed", "unsigned", "bool",
};

// XA memory, distance and model words: they qualify a declaration and are copied with it.
constexpr std::string_view kXaWords[] = {
    "__bdata", "__code", "__data", "__ddata", "__far", "__near", "__xdata", "__large",
    "__small", "__nonvolatile", "bdata", "code", "data", "ddata", "far", "near", "xdata",
    "large", "small", "nonvolatile",
};

// XA words after a function's declarator; the ones followed by a number take it along.
constexpr std::string_view kAttributeWords[] = {
    "interrupt", "__interrupt", "using", "__using", "priority", "__priority", "saveregbank",
    "__saveregbank", "saveregs", "__saveregs", "user", "__user", "system", "__system",
};

// The list's length is deduced from the array, so a word can be added to a list without changing a
// count.
template <std::size_t N>
bool in_list(const std::string_view (&list)[N], std::string_view word)
{
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Builds the basic type from the words seen: "unsigned long int" is an unsigned long.
TypePtr combine_basic(const std::vector<std::string>& words)
{
    auto type = std::make_shared<Type>();
    int longs = 0;
    // Int is the starting kind, so "unsigned" alone, or "int" itself, needs no branch below.
    type->kind = TypeKind::Int;
    for (const std::string& w : words) {
        if (w == "unsigned") type->sign = Sign::Unsigned;
        else if (w == "signed") type->sign = Sign::Signed;
        else if (w == "long") ++longs;
        else if (w == "void") type->kind = TypeKind::Void;
        else if (w == "char") type->kind = TypeKind::Char;
        else if (w == "short") type->kind = TypeKind::Short;
        else if (w == "float") type->kind = TypeKind::Float;
        else if (w == "double") type->kind = TypeKind::Double;
        else if (w == "bool") type->kind = TypeKind::Bool;
    }
    // "long" is only counted in the loop because the words may come in any order. "double long"
    // ends as LongDouble, and "unsigned long long int" has two longs and ends as an unsigned
    // LongLong.
    if (type->kind == TypeKind::Double && longs)
        type->kind = TypeKind::LongDouble;
    else if (longs == 1)
        type->kind = TypeKind::Long;
    else if (longs > 1)
        type->kind = TypeKind::LongLong;
    return type;
}

bool is_opening(const Token& token)
{
    return token.is("{") || token.is("(") || token.is("[");
}

bool is_closing(const Token& token)
{
    return token.is("}") || token.is(")") || token.is("]");
}

// Where the group of each opening bracket ends (see Parser::group_ends_): the brackets are
// paired on a stack, a closing one with the last opening one not yet closed.
std::vector<std::size_t> group_ends(const std::vector<Token>& tokens)
{
    // The list must hold at least its end token, or this subtraction wraps round.
    std::size_t last = tokens.size() - 1;  // the end token
    // An opening bracket that is never closed keeps this value, so skipping its group leads to the
    // end token.
    std::vector<std::size_t> ends(tokens.size(), last);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < last; ++i) {
        if (is_opening(tokens[i])) {
            open.push_back(i);
        } else if (is_closing(tokens[i]) && !open.empty()) {
            // The entry names the token after the closing bracket: for "( a )" at positions 0 to
            // 2, entry 0 becomes 3. The kinds of the two brackets are not compared.
            ends[open.back()] = i + 1;
            open.pop_back();
        }
    }
    return ends;
}

}  // namespace

// Looking past the end gives the end token again, so callers may look ahead freely. Once the
// nesting is too deep, every look gives the end token, which is how the whole parse is brought to
// a stop.
const Token& Parser::peek(std::size_t ahead) const
{
    std::size_t last = tokens_.size() - 1;  // the end token
    return tokens_[too_deep_ ? last : std::min(pos_ + ahead, last)];
}

// The cursor stays on the last token, so calling this at the end is harmless and gives the end
// token each time.
const Token& Parser::next()
{
    const Token& token = peek();
    if (pos_ < tokens_.size() - 1)
        ++pos_;
    return token;
}

bool Parser::accept(std::string_view spelling)
{
    if (!peek().is(spelling))
        return false;
    next();
    return true;
}

// On a mismatch this reports but moves nothing, so the caller has to skip ahead itself.
bool Parser::expect(std::string_view spelling)
{
    if (accept(spelling))
        return true;
    syntax_error();
    return false;
}

void Parser::Nesting::add(int levels)
{
    added_ += levels;
    parser_.depth_ += levels;
    // The flag lets the message out once, however many more levels are added on the way.
    if (parser_.depth_ > kMaxNesting && !parser_.too_deep_) {
        // Must come before the flag is set: afterwards `peek` gives the end token, and the message
        // would point there instead of at the nesting.
        parser_.log_.report(Msg::kTooDeep, parser_.peek().place);
        parser_.too_deep_ = true;
    }
}

// After the parse stopped on too deep a nesting, what the way back meets is no error of the
// source.
void Parser::syntax_error()
{
    if (too_deep_)
        return;
    const Token& at = peek();
    log_.report(Msg::kSyntax, at.place, at.kind == TokenKind::End ? "end of file" : at.text);
}

// The message points at the cursor, so callers refuse a construct before they skip it. Like
// `syntax_error`, it is silent after too deep a nesting.
void Parser::refuse(Msg id, std::string_view name)
{
    if (too_deep_)
        return;
    log_.report(id, peek().place, name);
}

// Skips to just after the next ";" at this depth, or over a balanced "{...}" that ends the
// construct; never past the end of the enclosing block.
void Parser::skip_to_statement_end()
{
    while (!at_end()) {
        if (peek().is("{")) {
            skip_group();
            // Takes the ";" that closes a class or an initializer after its "}"; a function body
            // has none.
            accept(";");
            return;
        }
        // This "}" belongs to the enclosing block, so it is left for the caller that opened the
        // block.
        if (peek().is("}"))
            return;
        if (next().is(";"))
            return;
    }
}

// Over one bracketed group, the opening bracket at the cursor.
void Parser::skip_group()
{
    // The table is built on the first skip and then kept. It holds at least one entry once built,
    // so empty means not built yet.
    if (group_ends_.empty())
        group_ends_ = group_ends(tokens_);
    // Away from an opening bracket this steps over one token.
    if (too_deep_ || !is_opening(peek())) {
        next();
        return;
    }
    // A single jump, so skipping a group costs the same however much it holds, and nested groups
    // are not walked again.
    pos_ = group_ends_[pos_];
}

// Gives the skipped group as text, its tokens parted by single spaces: "{1,2}" becomes "{ 1 , 2
// }".
std::string Parser::skip_balanced()
{
    std::size_t from = pos_;
    skip_group();
    return spell_tokens(from, pos_);
}

// The tables fill as the parse goes on, so a name counts as a type only after its declaration has
// been read. Enum tags are found among the typedefs, where `parse_enum` puts them.
bool Parser::is_type_name(const std::string& name) const
{
    return unit_.class_names.count(name) || unit_.typedefs.count(name);
}

bool Parser::is_xa_word(const std::string& name) const
{
    return in_list(kXaWords, name);
}

bool Parser::is_attribute_word(const std::string& name) const
{
    return in_list(kAttributeWords, name);
}

// Only looks and never moves the cursor. Storage words such as "static" or "extern" do not count
// as the start of a type here.
bool Parser::starts_type(std::size_t ahead) const
{
    const Token& token = peek(ahead);
    if (token.kind != TokenKind::Identifier)
        return false;
    const std::string& w = token.text;
    return in_list(kBasicWords, w) || is_xa_word(w) || w == "const" || w == "volatile" ||
           w == "struct" || w == "class" || w == "union" || w == "enum" || w == "bit" ||
           w == "__bit" || w == "sfr" || w == "__sfr" || is_type_name(w);
}

void Parser::parse_all()
{
    while (!at_end()) {
        std::size_t start = pos_;
        parse_top_level();
        if (pos_ == start)  // nothing read, which was reported: step over what stopped it
            next();
    }
}

void Parser::parse_top_level()
{
    const Token& token = peek();
    if (token.kind == TokenKind::Directive) {
        // Inside a C header nothing enters `items`, the list that gives a declaration its place in
        // the output, though its types and functions are still recorded in the unit.
        if (!c_header_)
            unit_.items.push_back({ItemKind::Directive, token.place, token.text});
        next();
        return;
    }
    if (token.is(kCHeaderBegin) || token.is(kCHeaderEnd)) {
        // A count rather than a flag, so that a C header included by another one does not end the
        // outer one's range.
        c_header_ += token.is(kCHeaderBegin) ? 1 : -1;
        next();
        return;
    }
    if (token.is(";")) {
        next();
        return;
    }
    if (token.is("}")) {  // no block is open here; the skip after an error stops at a "}"
        syntax_error();
        next();
        return;
    }
    // The string token's text includes its quotes, hence the escaped ones in the comparison. Any
    // other "extern" is read as a plain specifier.
    if (token.is("extern") && peek(1).kind == TokenKind::String && peek(1).text == "\"C\"") {
        parse_linkage_block();
        return;
    }
    if (token.is("template")) {
        refuse(Msg::kTemplate);
        skip_to_statement_end();
        return;
    }
    if (token.is("namespace") || token.is("using")) {
        refuse(Msg::kNamespace);
        skip_to_statement_end();
        return;
    }
    DeclSpec spec = parse_decl_specifiers();
    parse_declaration_rest(spec);
}

// extern "C" declaration, or extern "C" { declarations }.
void Parser::parse_linkage_block()
{
    // Linkage blocks can hold linkage blocks, and each one calls `parse_top_level` again, so each
    // must count as a level.
    Nesting nesting(*this);
    nesting.add();
    next();
    next();
    // Restored at the end, so an inner block does not switch off the linkage of the one around it.
    bool outer = c_linkage_;
    c_linkage_ = true;
    if (accept("{")) {
        while (!at_end() && !peek().is("}"))
            parse_top_level();
        expect("}");
    } else {
        parse_top_level();
    }
    c_linkage_ = outer;
}

// Reads words until one cannot belong to the specifiers; that token stays for the declarator.
// `inside` is the class whose body is being read, needed to tell a constructor from a type.
DeclSpec Parser::parse_decl_specifiers(const ClassDecl* inside)
{
    DeclSpec spec;
    spec.place = peek().place;
    std::vector<std::string> basic;
    bool is_const = false, is_volatile = false;
    std::string space;      // XA memory words, which qualify the type as const does
    std::string xa_type_word;   // "bit" or "sfr": a bool or a byte to the checker, kept for C
    for (;;) {
        const Token& token = peek();
        if (token.kind != TokenKind::Identifier)
            break;
        const std::string& w = token.text;
        if (w == "const") is_const = true;
        else if (w == "volatile") is_volatile = true;
        else if (w == "static") spec.is_static = true;
        else if (w == "extern") spec.is_extern = true;
        else if (w == "typedef") spec.is_typedef = true;
        else if (is_xa_word(w)) space += (space.empty() ? "" : " ") + w;
        else if (w == "inline" || w == "register" || w == "auto") {}
        else if (w == "virtual") { refuse(Msg::kVirtual); spec.is_virtual = true; }
        else if (w == "friend") { spec.is_friend = true; }
        else if (in_list(kBasicWords, w)) { basic.push_back(w); spec.seen_type = true; }
        else if (w == "bit" || w == "__bit") { basic.push_back("bool"); xa_type_word = w; spec.seen_type = true; }
        else if (w == "sfr" || w == "__sfr") { xa_type_word = w; spec.seen_type = true; }
        else if ((w == "class" || w == "struct" || w == "union") && !spec.seen_type) {
            // The class and enum parsers move past their own tokens, so these branches use
            // `continue` and miss the `next` at the loop's end. A null result means a nested class
            // that was refused, and its type is then unknown.
            spec.defined_class = parse_class_specifier(spec.class_body);
            spec.type = spec.defined_class ? make_class_type(spec.defined_class->name)
                                           : make_type(TypeKind::Unknown);
            spec.seen_type = true;
            continue;
        } else if (w == "enum" && !spec.seen_type) {
            spec.type = parse_enum(spec.enum_text);
            spec.seen_type = true;
            continue;
        } else if (!spec.seen_type && is_type_name(w)) {
            // "Foo(" inside Foo, and "Foo::", begin a declarator, not a type.
            if (peek(1).is("::") || (inside && inside->name == w && peek(1).is("(")))
                break;
            // A typedef is tried before a class of the same name.
            auto typedef_hit = unit_.typedefs.find(w);
            spec.type = typedef_hit != unit_.typedefs.end() ? typedef_hit->second
                                                            : make_class_type(w);
            spec.seen_type = true;
        } else if (!spec.seen_type && peek(1).kind == TokenKind::Identifier &&
                   !peek(1).is("operator") && !is_xa_word(peek(1).text) &&
                   !in_list(kAttributeWords, peek(1).text)) {
            // Two names in a row, as in "Foo x", mean an undeclared type. Reporting it and going
            // on with an unknown type lets the declarator still be read. In "x = 1" no name
            // follows, so the loop ends and x is left for the declarator.
            log_.report(Msg::kUnknownType, token.place, w);
            spec.type = make_type(TypeKind::Unknown);
            spec.seen_type = true;
        } else {
            break;
        }
        next();
    }
    if (basic.empty() && (xa_type_word == "sfr" || xa_type_word == "__sfr"))
        basic = {"unsigned", "char"};   // an sfr on its own is a byte
    // Without any type word the type is int, as in old C.
    if (!spec.type)
        spec.type = basic.empty() ? make_type(TypeKind::Int) : combine_basic(basic);
    if (!xa_type_word.empty() && spec.type->name.empty() && spec.type->kind != TypeKind::Unknown) {
        // A copy, since the type object may be shared with other declarations.
        auto worded = std::make_shared<Type>(*spec.type);
        worded->name = xa_type_word;
        spec.type = worded;
    }
    if (is_const || is_volatile || !space.empty()) {
        // For a typedef name, `spec.type` is the very object in the typedef table. Setting const
        // on it directly would make every later use of that name const, so a copy is changed.
        auto qualified = std::make_shared<Type>(*spec.type);
        // Keeps a const that came with the typedef, even when this declaration does not repeat it.
        qualified->is_const = qualified->is_const || is_const;
        qualified->is_volatile = qualified->is_volatile || is_volatile;
        if (!space.empty())
            qualified->space = space;
        spec.type = qualified;
    }
    return spec;
}

// enum [tag] [{ name [= value], ... }]; the constants are ints to the checker. `spelled`
// receives the text of a definition, for the C file.
TypePtr Parser::parse_enum(std::string& spelled)
{
    // Taken before the word "enum" is passed, so that the spelled text includes it.
    std::size_t start = pos_;
    next();
    auto type = std::make_shared<Type>();
    type->kind = TypeKind::Enum;
    if (peek().kind == TokenKind::Identifier)
        type->name = next().text;
    if (accept("{")) {
        while (!at_end() && !peek().is("}")) {
            if (peek().kind == TokenKind::Identifier)
                unit_.enum_constants[next().text] = type;
            // The value is parsed only to get past it; its result is not kept.
            if (accept("="))
                parse_conditional();
            // A comma before the "}" is allowed, since the loop's condition then ends the list.
            if (!accept(","))
                break;
        }
        expect("}");
        // Only a definition is spelled. For "enum Color c;" the text stays empty, and
        // `parse_declaration_rest` adds no enum item.
        spelled = spell_tokens(start, pos_);
    }
    // Listing the tag as a typedef lets later code write "Color c;" without "enum", as C++ allows.
    if (!type->name.empty())
        unit_.typedefs[type->name] = type;
    return type;
}

void Parser::add_typedef(const Declarator& d)
{
    if (!d.name.empty())
        unit_.typedefs[d.name] = d.type;
}

void Parser::add_function(std::unique_ptr<Function> function)
{
    // The unit owns the function. The raw pointer stays good after the move because only the
    // owning pointer changes hands.
    Function* raw = function.get();
    unit_.functions.push_back(std::move(function));
    if (raw->owner) {
        // A member defined outside its class: the checker pairs it with its declaration.
        return;
    }
    // Each declaration adds an entry, so a prototype and its definition both stand under the name.
    unit_.free_functions[raw->name].push_back(raw);
}

std::string Parser::spell_tokens(std::size_t from, std::size_t to) const
{
    std::string spelled;
    for (std::size_t i = from; i < to && i < tokens_.size(); ++i)
        spelled += (spelled.empty() ? "" : " ") + tokens_[i].text;
    return spelled;
}

// `d` must describe a function, since the result type is read from its type's target. Its
// parameters are moved out, so the caller must not use them afterwards.
std::unique_ptr<Function> Parser::make_function(const DeclSpec& spec, Declarator& d, ClassDecl* owner)
{
    auto function = std::make_unique<Function>();
    function->name = d.name;
    function->special = d.special;
    function->place = d.place;
    function->branches = peek().branches;
    function->owner = owner;
    function->result = d.type->target;
    function->params = std::move(d.params);
    function->varargs = d.type->varargs;
    function->is_const = d.is_const_member;
    function->attributes = d.attributes;
    // Set for members only, where it means a call needs no object; "static" on a file-level
    // function does not set it.
    function->is_static = spec.is_static && owner;
    // "main" keeps its plain name even outside an extern "C" block.
    function->c_linkage = c_linkage_ || c_header_ || (!owner && d.name == "main");
    return function;
}

// Moves the constructor arguments out of `d`. Initializers, the owner and the scope class are left
// for the caller to fill in.
std::unique_ptr<Variable> Parser::make_variable(const DeclSpec& spec, Declarator& d)
{
    auto variable = std::make_unique<Variable>();
    variable->name = d.name;
    variable->type = d.type;
    variable->place = d.place;
    variable->branches = peek().branches;
    variable->is_static = spec.is_static;
    variable->is_extern = spec.is_extern;
    variable->c_linkage = c_linkage_ || c_header_;
    variable->has_arguments = d.has_arguments;
    variable->arguments = std::move(d.arguments);
    return variable;
}

// After the specifiers at file level: declarators up to ";", or one function definition.
void Parser::parse_declaration_rest(const DeclSpec& spec)
{
    if (spec.is_friend) {
        refuse(Msg::kFriend);
        skip_to_statement_end();
        return;
    }
    // Added before the declarators are read, so in "struct P { int x; } p;" the class item
    // precedes the variable that needs it. "struct P p;" also sets `defined_class`; `class_body`
    // tells the two apart.
    if (spec.defined_class && !c_header_)
        unit_.items.push_back({ItemKind::Class, spec.place, {}, spec.defined_class, nullptr, nullptr,
                               spec.class_body});
    if (!spec.enum_text.empty() && !c_header_)
        unit_.items.push_back({ItemKind::Enum, spec.place, spec.enum_text + ";"});
    if (accept(";"))
        return;
    for (;;) {
        std::size_t start = pos_;
        Declarator d = parse_declarator(spec.type, true);
        // A declarator that read nothing would keep this loop on the same token for ever.
        if (pos_ == start) {
            syntax_error();
            skip_to_statement_end();
            return;
        }
        // Tested before `is_function`, so that a typedef of a function type declares a type and
        // not a function.
        if (spec.is_typedef) {
            add_typedef(d);
            if (!c_header_)
                unit_.items.push_back({ItemKind::Typedef, d.place, d.name});
        } else if (d.is_function) {
            ClassDecl* owner = nullptr;
            if (!d.class_name.empty()) {
                auto hit = unit_.class_names.find(d.class_name);
                if (hit == unit_.class_names.end())
                    log_.report(Msg::kNotAClass, d.place, d.class_name);
                else
                    owner = hit->second;
            }
            auto function = make_function(spec, d, owner);
            Function* raw = function.get();
            add_function(std::move(function));
            if (!c_header_)
                unit_.items.push_back({ItemKind::Function, raw->place, {}, nullptr, raw});
            // A body ends the declaration: no "," or ";" is expected after it.
            if (peek().is("{") || peek().is(":")) {
                parse_function_tail(*raw);
                return;
            }
        } else {
            auto variable = make_variable(spec, d);
            if (!d.class_name.empty()) {
                // "int Foo::count = 0;": the definition of a static member.
                variable->scope_class = d.class_name;
            }
            if (accept("=")) {
                // A braced list is kept as text and not as an expression tree. Any other
                // initializer is read as one assignment expression, so the comma in "int a = 1, b
                // = 2;" is left to part the declarators.
                if (peek().is("{"))
                    variable->brace_init = skip_balanced();
                else
                    variable->init = parse_assignment();
            }
            Variable* raw = variable.get();
            unit_.globals.push_back(std::move(variable));
            // A C header's variable is still among the globals and so can be named; it only gets
            // no place in the output.
            if (!c_header_)
                unit_.items.push_back({ItemKind::Variable, raw->place, {}, nullptr, nullptr, raw});
        }
        if (accept(","))
            continue;
        if (!expect(";"))
            skip_to_statement_end();
        return;
    }
}

// ": member(arguments), ..." then the body.
void Parser::parse_function_tail(Function& function)
{
    // The initializer list must be read first, since it stands between the ":" and the body.
    if (accept(":"))
        parse_member_inits(function);
    if (!peek().is("{")) {
        syntax_error();
        skip_to_statement_end();
        return;
    }
    function.body = parse_block();
}

void Parser::parse_member_inits(Function& function)
{
    do {
        if (peek().kind != TokenKind::Identifier) {
            syntax_error();
            return;
        }
        MemberInit init;
        init.name = peek().text;
        // The name was copied on the line above because this `next` moves the cursor off it.
        init.place = next().place;
        if (!peek().is("(")) {
            syntax_error();
            return;
        }
        init.arguments = parse_arguments();
        function.inits.push_back(std::move(init));
    } while (accept(","));
}

ClassDecl* Parser::parse_class_specifier(bool& has_body)
{
    bool is_union = next().is("union");
    // Without a tag this is the token after the keyword, usually "{", which still gives the class
    // a place for messages.
    const Token& name_token = peek();
    std::string name = name_token.kind == TokenKind::Identifier ? next().text : std::string();
    if (peek().is(":")) {
        refuse(Msg::kInheritance);
        // Passes over the base list only, so the body that follows is still read.
        while (!at_end() && !peek().is("{") && !peek().is(";"))
            next();
    }
    // Only a body makes a nested class. A member such as "struct P* next;" goes on and is looked
    // up as usual.
    if (class_depth_ > 0 && peek().is("{")) {
        refuse(Msg::kNestedClass, name);
        skip_group();
        return nullptr;
    }
    ClassDecl* decl = nullptr;
    auto hit = unit_.class_names.find(name);
    if (!name.empty() && hit != unit_.class_names.end()) {
        // A forward declaration and its definition share one ClassDecl, so pointers to it taken
        // earlier remain right.
        decl = hit->second;
    } else {
        auto fresh = std::make_unique<ClassDecl>();
        // The count of classes only grows, so no two nameless classes get the same name; after two
        // classes the next is "__anonymous2".
        fresh->name = name.empty() ? "__anonymous" + std::to_string(unit_.classes.size()) : name;
        fresh->place = name_token.place;
        fresh->branches = name_token.branches;
        fresh->is_union = is_union;
        decl = fresh.get();
        // Entered before the body is read, so that a class can hold pointers to itself.
        unit_.class_names[decl->name] = decl;
        unit_.classes.push_back(std::move(fresh));
    }
    if (peek().is("{")) {
        // A forward declaration does not count as a first definition, and neither does one in an
        // exclusive branch, such as the other side of an #if and #else.
        if (decl->complete && !exclusive_branches(decl->branches, name_token.branches))
            log_.report(Msg::kRedefinition, name_token.place, decl->name);
        decl->place = name_token.place;
        decl->branches = name_token.branches;
        parse_class_body(*decl);
        has_body = true;
    }
    return decl;
}

void Parser::parse_class_body(ClassDecl& decl)
{
    Nesting nesting(*this);
    nesting.add();
    next();
    ++class_depth_;
    // A second definition replaces the members of the first. The earlier methods themselves remain
    // owned by the unit's function list.
    decl.fields.clear();
    decl.methods.clear();
    while (!at_end() && !peek().is("}")) {
        const Token& token = peek();
        // Access labels are stepped over and leave no mark on the members after them.
        if ((token.is("public") || token.is("private") || token.is("protected")) &&
            peek(1).is(":")) {
            next();
            next();
        } else if (token.kind == TokenKind::Directive) {
            next();
        } else {
            parse_member(decl);
        }
    }
    expect("}");
    --class_depth_;
    decl.complete = true;
}

void Parser::parse_member(ClassDecl& decl)
{
    if (peek().is("template")) {
        refuse(Msg::kTemplate);
        skip_to_statement_end();
        return;
    }
    // Checked before the specifiers, because a conversion operator such as "operator int()" has no
    // type in front of it. The "(" test lets "operator()" go on to the declarator.
    if (peek().is("operator") && !operator_code(peek(1).text) && !peek(1).is("(")) {
        refuse(Msg::kConversionOperator);
        skip_to_statement_end();
        return;
    }
    DeclSpec spec = parse_decl_specifiers(&decl);
    if (spec.is_friend) {
        refuse(Msg::kFriend);
        skip_to_statement_end();
        return;
    }
    // Also takes the stray ";" that may follow a method's body, as in "void f() {};", where no
    // specifiers are found before it.
    if (accept(";"))
        return;
    for (;;) {
        std::size_t start = pos_;
        Declarator d = parse_declarator(spec.type, false);
        if (pos_ == start) {
            syntax_error();
            skip_to_statement_end();
            return;
        }
        if (d.is_function) {
            auto function = make_function(spec, d, &decl);
            // A member never has C linkage, even inside extern "C", so this undoes what
            // `make_function` set from the surroundings.
            function->c_linkage = false;
            Function* raw = function.get();
            // The unit owns methods as it owns free functions, and the class only points at them.
            // Fields, below, are owned by the class.
            unit_.functions.push_back(std::move(function));
            decl.methods.push_back(raw);
            if (peek().is("{") || peek().is(":")) {
                parse_function_tail(*raw);
                return;
            }
        } else {
            auto variable = make_variable(spec, d);
            variable->is_member = true;
            variable->owner = &decl;
            variable->c_linkage = false;
            decl.fields.push_back(std::move(variable));
        }
        if (accept(","))
            continue;
        if (!expect(";"))
            skip_to_statement_end();
        return;
    }
}

}  // namespace ecpp

namespace ecpp {

// All results go into `unit` and `log`, and the parser itself is dropped afterwards. `tokens` must
// end with the end token, on which every bound in the parser rests.
void parse_unit(const std::vector<Token>& tokens, Unit& unit, MessageLog& log)
{
    Parser(tokens, unit, log).parse_all();
}

}  // namespace ecpp
