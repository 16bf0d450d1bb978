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

// `base` with exactly the `wanted` qualifiers: itself when it has them.
BaseTypeRec* base_with_qualifiers(CompileRun& run, BaseTypeRec* base, int wanted)
{
    if (!base || wanted == base_qualifiers(base))
        return base;
    if (base->kind == base_kind::kBasic) {
        const auto* basic = static_cast<const BasicTypeRec*>(base->detail);
        int code = basic && basic->base ? basic->base : base_code::kInt;
        int modifier = basic && basic->modifier ? basic->modifier : size_modifier::kPlain;
        int sign = basic && basic->sign ? basic->sign : signedness::unwritten(code);
        if (BaseTypeRec* shared = run.declare.shared.find(wanted, code, modifier, sign))
            return shared;
    }
    BaseTypeRec* copy = made_base_type(run, *base);
    copy->isConst = (wanted & qualifier::kConst) ? 1 : 0;
    copy->isVolatile = (wanted & qualifier::kVolatile) ? 2 : 0;
    return copy;
}

BaseTypeRec* qualified_base(CompileRun& run, BaseTypeRec* base, int qualifiers)
{
    return base_with_qualifiers(run, base, base_qualifiers(base) | qualifiers);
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

// What a pointer of `type` leads to, typedef names looked through with their qualifiers;
// false for a type that is no pointer.
bool pointee_of(CompileRun& run, const TypeAttr& type, TypeAttr& pointee)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.derivation || t.derivation->kind != deriv_kind::kPointer)
        return false;
    pointee = t;
    pointee.derivation = t.derivation->next;
    pointee = resolved_with_qualifiers(run, pointee);
    return true;
}

// `pointer` leading to `pointee` instead: a copy of its own node.
TypeAttr leading_to(CompileRun& run, const TypeAttr& pointer, const TypeAttr& pointee)
{
    TypeAttr t = type_attr_resolve(pointer);
    t.derivation = made_derivation(run, t.derivation, pointee.derivation);
    t.baseType = pointee.baseType;
    return t;
}

// `type` whose object (its base, or the pointer node its arrays lead to) has exactly the
// `wanted` qualifiers.
TypeAttr with_object_qualifiers(CompileRun& run, const TypeAttr& type, int wanted)
{
    TypeAttr t = type;
    const DerivNode* element = t.derivation;
    while (element && element->kind == deriv_kind::kArray)
        element = element->next;
    if (!element) {
        t.baseType = base_with_qualifiers(run, t.baseType, wanted);
        return t;
    }
    if (element->kind != deriv_kind::kPointer || pointer_qualifiers(*element) == wanted)
        return t;
    DerivNode** link = &t.derivation;
    for (;;) {
        *link = made_derivation(run, *link, (*link)->next);
        if ((*link)->kind == deriv_kind::kPointer)
            break;
        link = &(*link)->next;
    }
    (*link)->arg = (wanted & qualifier::kConst) ? 1 : 0;
    (*link)->volatileFlag = (wanted & qualifier::kVolatile) ? 2 : 0;
    return t;
}

}  // namespace

int pointee_qualifiers(CompileRun& run, const TypeAttr& type)
{
    TypeAttr t = resolved_with_qualifiers(run, type);
    if (!t.derivation || (t.derivation->kind != deriv_kind::kPointer && t.derivation->kind != deriv_kind::kArray))
        return 0;
    t.derivation = t.derivation->next;
    return object_qualifiers(resolved_with_qualifiers(run, t));
}

TypeAttr pointee_qualified(CompileRun& run, const TypeAttr& pointer, int qualifiers)
{
    TypeAttr pointee;
    if (qualifiers == 0 || !pointee_of(run, pointer, pointee))
        return pointer;
    int had = object_qualifiers(pointee);
    if ((had | qualifiers) == had)
        return pointer;
    return leading_to(run, pointer, with_object_qualifiers(run, pointee, had | qualifiers));
}

TypeAttr pointee_unqualified(CompileRun& run, const TypeAttr& pointer)
{
    TypeAttr pointee;
    if (!pointee_of(run, pointer, pointee))
        return type_attr_resolve(pointer);
    return leading_to(run, pointer, with_object_qualifiers(run, pointee, 0));
}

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

bool has_const_member(CompileRun& run, const TypeAttr& type, int depth)
{
    TypeAttr t = type_attr_resolve(type);
    while (t.derivation && t.derivation->kind == deriv_kind::kArray) {   // a member array of structures
        t.derivation = t.derivation->next;
        if (!t.derivation)
            t = type_attr_resolve(t);
    }
    bool tagged = !t.derivation && t.baseType && t.baseType->kind == base_kind::kComplex &&
                  (t.baseType->code == complex_code::kStruct || t.baseType->code == complex_code::kUnion);
    const auto* tag = tagged ? static_cast<const TagInfo*>(t.baseType->detail) : nullptr;
    if (!tag || depth >= kMaxNames)
        return false;
    for (const MemberRec* m = tag->members; m; m = m->next) {
        TypeAttr member{};
        member.baseType = m->baseType;
        member.derivation = m->derivation;
        if ((object_qualifiers(resolved_with_qualifiers(run, member)) & qualifier::kConst) ||
            has_const_member(run, member, depth + 1))
            return true;
    }
    return false;
}
