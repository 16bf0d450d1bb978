// Building, comparing and spelling types.
#include "types.h"

namespace ecpp {

// Builds type nodes, compares them, adjusts them and spells them as text. Nodes are shared and
// treated as immutable, so a change of qualifier is made on a copy whose target and parameters are
// still shared. Comparison and spelling both recurse through the target and the parameters, down
// to a basic, class, enum or unknown type. Qualifiers count in a comparison, so parameter types
// have to go through adjusted_parameter first if "const int" and "int" are to match.
TypePtr make_type(TypeKind kind)
{
    auto type = std::make_shared<Type>();
    type->kind = kind;
    return type;
}

TypePtr make_class_type(const std::string& name)
{
    auto type = std::make_shared<Type>();
    type->kind = TypeKind::Class;
    type->name = name;
    return type;
}

TypePtr make_derived(TypeKind kind, TypePtr target)
{
    auto type = std::make_shared<Type>();
    type->kind = kind;
    type->target = std::move(target);
    return type;
}

TypePtr with_const(const TypePtr& type, bool is_const)
{
    // Only a real change costs a new node; otherwise the caller gets the same shared one back.
    if (type->is_const == is_const)
        return type;
    auto copy = std::make_shared<Type>(*type);
    copy->is_const = is_const;
    return copy;
}

bool same_type(const Type& a, const Type& b)
{
    if (a.kind != b.kind || a.is_const != b.is_const || a.is_volatile != b.is_volatile)
        return false;
    // A plain char is its own type; for the other integers "signed" changes nothing.
    Sign sign_a = a.kind != TypeKind::Char && a.sign == Sign::Signed ? Sign::Plain : a.sign;
    Sign sign_b = b.kind != TypeKind::Char && b.sign == Sign::Signed ? Sign::Plain : b.sign;
    if (sign_a != sign_b || a.name != b.name || a.array_size != b.array_size)
        return false;
    // Once this passes, the targets are both set or both null, so testing a.target alone is enough
    // before both are dereferenced.
    if ((a.target == nullptr) != (b.target == nullptr))
        return false;
    if (a.target && !same_type(*a.target, *b.target))
        return false;
    // Equal sizes are what allow the loop below to index b.params by a's count.
    if (a.params.size() != b.params.size() || a.varargs != b.varargs)
        return false;
    for (std::size_t i = 0; i < a.params.size(); ++i)
        if (!same_type(*a.params[i], *b.params[i]))
            return false;
    return true;
}

TypePtr adjusted_parameter(const TypePtr& type)
{
    if (type->kind == TypeKind::Array)
        return make_derived(TypeKind::Pointer, type->target);
    // An array gives way to its element, but a function type stays whole beneath the pointer.
    if (type->kind == TypeKind::Function)
        return make_derived(TypeKind::Pointer, type);
    // Only the outermost node loses its qualifiers: "char* const" becomes "char*", while "const
    // char*" keeps the const that sits on its target.
    if (type->is_const || type->is_volatile) {
        auto copy = std::make_shared<Type>(*type);
        copy->is_const = copy->is_volatile = false;
        return copy;
    }
    return type;
}

TypePtr without_reference(const TypePtr& type)
{
    return type->kind == TypeKind::Reference ? type->target : type;
}

bool is_arithmetic(const Type& type)
{
    // This relies on the order of TypeKind: Void comes first and the arithmetic kinds run up to
    // LongDouble. Enum lies beyond that range and needs its own test.
    return (type.kind <= TypeKind::LongDouble && type.kind != TypeKind::Void) ||
           type.kind == TypeKind::Enum;
}

bool is_pointer_like(const Type& type)
{
    return type.kind == TypeKind::Pointer || type.kind == TypeKind::Array;
}

bool is_class(const Type& type)
{
    return type.kind == TypeKind::Class;
}

namespace {

const char* basic_spelling(TypeKind kind)
{
    switch (kind) {
    case TypeKind::Void: return "void";
    case TypeKind::Bool: return "bool";
    case TypeKind::Char: return "char";
    case TypeKind::Short: return "short";
    case TypeKind::Int: return "int";
    case TypeKind::Long: return "long";
    case TypeKind::LongLong: return "long long";
    case TypeKind::Float: return "float";
    case TypeKind::Double: return "double";
    case TypeKind::LongDouble: return "long double";
    default: return "?";
    }
}

std::string qualifiers(const Type& type)
{
    return std::string(type.is_const ? "const " : "") + (type.is_volatile ? "volatile " : "");
}

// The spelling around a declarator: `inner` is what stands where the name would.
std::string spell_around(const Type& type, const std::string& inner)
{
    auto suffix_qualifiers = [&type] {
        return std::string(type.is_const ? " const" : "") + (type.is_volatile ? " volatile" : "");
    };
    // The text grows from the name outwards, each level wrapping `inner` and passing it to the
    // target. Pointer, reference, array and function nodes must therefore have a target.
    switch (type.kind) {
    case TypeKind::Pointer:
    case TypeKind::Reference: {
        std::string mark = (type.kind == TypeKind::Pointer ? "*" : "&") + suffix_qualifiers();
        // Without the parentheses a pointer to int[3] would come out as "int*[3]", an array of
        // pointers.
        bool group = type.target->kind == TypeKind::Array || type.target->kind == TypeKind::Function;
        return spell_around(*type.target, group ? "(" + mark + inner + ")" : mark + inner);
    }
    case TypeKind::Array:
        // The outer bound is added first, so an array of 2 arrays of 3 ints reads "int[2][3]"; an
        // array_size of -1 leaves the brackets empty.
        return spell_around(*type.target, inner + "[" +
                                              (type.array_size >= 0 ? std::to_string(type.array_size) : "") + "]");
    case TypeKind::Function: {
        std::string list;
        for (const TypePtr& param : type.params)
            list += (list.empty() ? "" : ", ") + spell_type(*param);
        if (type.varargs)
            list += list.empty() ? "..." : ", ...";
        return spell_around(*type.target, inner + "(" + list + ")");
    }
    case TypeKind::Class:
    case TypeKind::Enum:
        return qualifiers(type) + type.name + inner;
    case TypeKind::Unknown:
        return "?" + inner;
    default: {
        // An explicit "signed" is spelled out even where same_type ignores it, as for "signed int"
        // and "int".
        std::string sign = type.sign == Sign::Unsigned ? "unsigned " :
                           type.sign == Sign::Signed ? "signed " : "";
        return qualifiers(type) + sign + basic_spelling(type.kind) + inner;
    }
    }
}

}  // namespace

std::string spell_type(const Type& type)
{
    return spell_around(type, "");
}

}  // namespace ecpp
