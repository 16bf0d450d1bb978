// Spelling declarators the way C reads them, from the outermost type inwards.
#include "c_types.h"

namespace ecpp {
namespace {

// Builds a C declaration by growing text around a name. spell_around goes from the outermost type
// inwards, adding the mark of each pointer, array or function to `inner`, until a class, enum or
// basic type supplies the words in front and ends the recursion. Parameter types start the same
// walk afresh with an empty name.
std::string c_qualifiers(const Type& type)
{
    return std::string(type.is_const ? "const " : "") + (type.is_volatile ? "volatile " : "") +
           (type.space.empty() ? "" : type.space + " ");
}

std::string basic_spelling(TypeKind kind)
{
    switch (kind) {
    case TypeKind::Void: return "void";
    case TypeKind::Bool: return "unsigned char";
    case TypeKind::Char: return "char";
    case TypeKind::Short: return "short";
    case TypeKind::Long: return "long";
    case TypeKind::LongLong: return "long long";
    case TypeKind::Float: return "float";
    case TypeKind::Double: return "double";
    case TypeKind::LongDouble: return "long double";
    // Any kind without a case of its own is spelled as int.
    default: return "int";
    }
}

std::string tag_spelling(const Unit& unit, const Type& type)
{
    // An unnamed enum has no tag to refer to, so int stands in for it.
    if (type.kind == TypeKind::Enum)
        return type.name.empty() ? "int" : "enum " + type.name;
    auto hit = unit.class_names.find(type.name);
    // A class the unit doesn't list is spelled as a struct.
    bool is_union = hit != unit.class_names.end() && hit->second->is_union;
    return (is_union ? "union " : "struct ") + type.name;
}

std::string with_inner(const std::string& base, const std::string& inner)
{
    if (inner.empty())
        return base;
    // An unnamed array closes up to its element type, as in "int[3]", while "*p" gives "int *p".
    return base + (inner.front() == '[' ? "" : " ") + inner;
}

std::string spell_around(const Unit& unit, const Type& type, const std::string& inner)
{
    switch (type.kind) {
    case TypeKind::Pointer:
    case TypeKind::Reference: {
        std::string mark = "*" + c_qualifiers(type);
        // The space after a qualifier is needed before a name but not before a "*": a pointer p to
        // a const pointer to int becomes "int *const*p".
        if (!inner.empty() && mark.back() == ' ' && inner.front() == '*')
            mark.pop_back();
        // Brackets and parentheses bind tighter than "*" in C. A pointer p to an array of three
        // ints needs "int (*p)[3]"; without the group it would read as an array of three pointers.
        bool group = type.target->kind == TypeKind::Array || type.target->kind == TypeKind::Function;
        return spell_around(unit, *type.target, group ? "(" + mark + inner + ")" : mark + inner);
    }
    case TypeKind::Array: {
        // A negative size means none is known and leaves the brackets empty.
        std::string size = type.array_size >= 0 ? std::to_string(type.array_size) : "";
        // The outer dimension is added first, so two arrays of three ints named a give "a[2]",
        // then "a[2][3]".
        return spell_around(unit, *type.target, inner + "[" + size + "]");
    }
    case TypeKind::Function: {
        std::string list;
        for (const TypePtr& param : type.params)
            list += (list.empty() ? "" : ", ") + c_declaration(unit, *param, "");
        if (type.varargs)
            list += list.empty() ? "..." : ", ...";
        // An empty list is written "(void)", because "()" in older C leaves the parameters
        // unspecified.
        return spell_around(unit, *type.target, inner + "(" + (list.empty() ? "void" : list) + ")");
    }
    case TypeKind::Class:
    case TypeKind::Enum:
        return with_inner(c_qualifiers(type) + tag_spelling(unit, type), inner);
    default: {
        std::string sign = type.sign == Sign::Unsigned ? "unsigned " :
                           type.sign == Sign::Signed ? "signed " : "";
        // An XA type word ("bit", "sfr") stays: a bit is a type of its own, an sfr word
        // places its byte among the special function registers.
        if (type.kind == TypeKind::Bool && !type.name.empty())
            return with_inner(c_qualifiers(type) + type.name, inner);
        std::string word = type.name.empty() ? "" : type.name + " ";
        return with_inner(c_qualifiers(type) + word + sign + basic_spelling(type.kind), inner);
    }
    }
}

}  // namespace

std::string c_declaration(const Unit& unit, const Type& type, const std::string& name)
{
    return spell_around(unit, type, name);
}

std::string c_type_name(const Unit& unit, const Type& type)
{
    return spell_around(unit, type, "");
}

}  // namespace ecpp
