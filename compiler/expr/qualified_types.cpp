// A basic base type takes its qualified record from the run's shared table; a structure's,
// union's or enumeration's base and a pointer node are copied, qualified.
#include "expr/qualified_types.h"

#include "expr/made_types.h"
#include "model/memory_spaces.h"
#include "run.h"

namespace {

constexpr int kMaxNames = 1000;   // a typedef cannot name itself, but a damaged table must not hang

int base_qualifiers(const BaseTypeRec* base)
{
    if (!base)
        return 0;
    return (base->isConst ? qualifier::kConst : 0) | (base->isVolatile ? qualifier::kVolatile : 0);
}

int pointer_qualifiers(const DerivNode& pointer)
{
    return (pointer.arg == 1 ? qualifier::kConst : 0) | (pointer.volatileFlag == 2 ? qualifier::kVolatile : 0);
}

BaseTypeRec* qualified_base(CompileRun& run, BaseTypeRec* base, int qualifiers)
{
    int wanted = base_qualifiers(base) | qualifiers;
    if (!base || wanted == base_qualifiers(base))
        return base;
    if (base->kind == base_kind::kBasic) {
        const auto* basic = static_cast<const BasicTypeRec*>(base->detail);
        int code = basic && basic->base ? basic->base : base_code::kInt;
        int modifier = basic && basic->modifier ? basic->modifier : size_modifier::kPlain;
        int sign = basic && basic->sign ? basic->sign : signedness::kSigned;
        if (BaseTypeRec* shared = run.declare.shared.find(wanted, code, modifier, sign))
            return shared;
    }
    BaseTypeRec* copy = made_base_type(run, *base);
    copy->isConst = (wanted & qualifier::kConst) ? 1 : 0;
    copy->isVolatile = (wanted & qualifier::kVolatile) ? 2 : 0;
    return copy;
}

// The qualifiers written on the typedef names `type` is looked through by type_attr_resolve.
int qualifiers_of_names(const TypeAttr& type)
{
    int qualifiers = 0;
    const BaseTypeRec* base = type.derivation ? nullptr : type.baseType;
    for (int depth = 0; depth < kMaxNames && base; ++depth) {
        if (base->kind != base_kind::kComplex || base->code != complex_code::kTypedefName)
            break;
        qualifiers |= base_qualifiers(base);
        const auto* entry = static_cast<const TypeNameEntry*>(base->detail);
        if (!entry || entry->derivation)
            break;
        base = entry->baseType;
    }
    return qualifiers;
}

// The qualifiers of what a pointer or array of `type` leads to; none for any other type.
int pointee_qualifiers(CompileRun& run, const TypeAttr& type)
{
    TypeAttr t = resolved_with_qualifiers(run, type);
    if (!t.derivation || (t.derivation->kind != deriv_kind::kPointer && t.derivation->kind != deriv_kind::kArray))
        return 0;
    t.derivation = t.derivation->next;
    return object_qualifiers(resolved_with_qualifiers(run, t));
}

}  // namespace

int object_qualifiers(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    const DerivNode* node = t.derivation;
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    if (!node)
        return base_qualifiers(t.baseType);
    return node->kind == deriv_kind::kPointer ? pointer_qualifiers(*node) : 0;
}

TypeAttr qualified_type(CompileRun& run, const TypeAttr& type, int qualifiers)
{
    TypeAttr t = type;
    if (qualifiers == 0)
        return t;
    // An array's qualifiers are its elements': elements of a base type take them on the base;
    // for pointer elements the nodes down to the pointer's are copied, and the pointer's node
    // takes them.
    const DerivNode* element = t.derivation;
    while (element && element->kind == deriv_kind::kArray)
        element = element->next;
    if (!element) {
        t.baseType = qualified_base(run, t.baseType, qualifiers);
        return t;
    }
    if (element->kind != deriv_kind::kPointer)
        return t;
    DerivNode** link = &t.derivation;
    for (;;) {
        *link = made_derivation(run, *link, (*link)->next);
        if ((*link)->kind == deriv_kind::kPointer)
            break;
        link = &(*link)->next;
    }
    if (qualifiers & qualifier::kConst)
        (*link)->arg = 1;
    if (qualifiers & qualifier::kVolatile)
        (*link)->volatileFlag = 2;
    return t;
}

TypeAttr resolved_with_qualifiers(CompileRun& run, const TypeAttr& type)
{
    return qualified_type(run, type_attr_resolve(type), qualifiers_of_names(type));
}

bool discards_pointee_qualifiers(CompileRun& run, const TypeAttr& target, const TypeAttr& source)
{
    return (pointee_qualifiers(run, source) & ~pointee_qualifiers(run, target)) != 0;
}
