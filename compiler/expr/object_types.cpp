// Each rule mirrors the step of the operator builders that reaches the same object, so that a
// type given here is the one the code is made for.
#include "expr/object_types.h"

#include <cstring>

#include "expr/arithmetic_types.h"
#include "expr/derivation_steps.h"
#include "expr/expressions.h"
#include "expr/made_types.h"
#include "expr/qualified_types.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr std::size_t kMemberNameLength = 254;

// Any distance but far, kNone included, gives a near pointer.
DerivNode* pointer_node(CompileRun& run, int distance_given, DerivNode* next)
{
    DerivNode* pointer = made_derivation(run, nullptr, next);
    pointer->kind = deriv_kind::kPointer;
    pointer->memSpace = default_data_space(run);
    pointer->distance = distance_given == distance::kFar ? distance::kFar : distance::kNear;
    return pointer;
}

// What a pointer type leads to; the type itself for any other.
TypeAttr element_of(CompileRun& run, const TypeAttr& type)
{
    TypeAttr element = type;
    if (!element_type(run, type, element))
        return type;
    return element;
}

TypeAttr void_type(CompileRun& run)
{
    TypeAttr t{};
    t.baseType = shared_basic_type(run, base_code::kVoid, size_modifier::kPlain, signedness::kSigned);
    t.typeClass = type_class::kBasic;
    return t;
}

}  // namespace

const MemberRec* find_member(const TypeAttr& object, const char* name)
{
    if (!object.baseType || object.baseType->kind != base_kind::kComplex ||
        (object.baseType->code != complex_code::kStruct && object.baseType->code != complex_code::kUnion))
        return nullptr;
    // A tag without details has no members to search, so the lookup ends in null.
    const auto* tag = static_cast<const TagInfo*>(object.baseType->detail);
    for (const MemberRec* m = tag ? tag->members : nullptr; m; m = m->next)
        if (m->name && std::strncmp(m->name, name, kMemberNameLength) == 0)
            return m;
    return nullptr;
}

bool is_function_type(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return t.derivation && t.derivation->kind == deriv_kind::kFunction;
}

bool is_array_type_attr(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return t.derivation && t.derivation->kind == deriv_kind::kArray;
}

bool is_pointer_type_attr(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return t.derivation && t.derivation->kind == deriv_kind::kPointer;
}

// Writes the class into `type` on its early returns, so callers holding a const type pass a copy.
// A function type gets size 0 without reaching type_size.
long quiet_type_size(CompileRun& run, TypeAttr& type)
{
    int base_class = type_class::kUnknown;
    long base_size = base_type_size(run, type.baseType, base_class);
    if (base_size < 0 && type.derivation) {   // a bit has no derived types
        type.typeClass = type_class::kUnknown;
        return 0;
    }
    if (type.derivation && type.derivation->kind == deriv_kind::kFunction) {
        type.typeClass = type_class::kFunction;
        return 0;
    }
    return type_size(run, type);
}

bool is_incomplete_struct_or_union(CompileRun& run, const TypeAttr& type)
{
    if (!type.baseType || !is_struct_or_union(type))
        return false;
    TypeAttr sized = type;
    return quiet_type_size(run, sized) <= 0;
}

// The function node goes in front of the return type's chain: a function returning a pointer to
// int becomes function, pointer, int. The node also points back to the record, which
// call_result_type reads when the call goes through a type instead of a name.
TypeAttr function_designator_type(CompileRun& run, FunctionRec& function)
{
    TypeAttr t{};
    t.memSpace = space::kCode;
    t.distance = function.returnDistance;
    t.baseType = function.returnBase ? function.returnBase : void_type(run).baseType;
    t.derivation = made_derivation(run, nullptr, function.returnDerivation);
    t.derivation->kind = deriv_kind::kFunction;
    t.derivation->distance = function.distance;
    t.derivation->function = &function;
    t.typeClass = type_class::kFunction;
    return t;
}

TypeAttr string_constant_type(CompileRun& run, const ExprNode& string)
{
    const LiteralValue* lit = node_literal(string);
    // A literal without a token counts as one byte.
    long bytes = lit->string ? string_object_size(*lit->string) : 1;
    bool wide = lit->string && lit->string->wide;
    TypeAttr t{};
    t.baseType = lit->baseType;
    t.derivation = made_derivation(run, nullptr, nullptr);
    t.derivation->kind = deriv_kind::kArray;
    // The bound counts elements, while t.size below stays in bytes: 6 bytes of wide string give a
    // bound of 3, and 6 bytes of plain string a bound of 6.
    t.derivation->arg = wide ? bytes / 2 : bytes;
    t.memSpace = string.operand ? operand_space_to_space(string.operand->space) : space::kNone;
    t.typeClass = type_class::kArray;
    t.size = bytes;
    return t;
}

// An array loses its first node and a function keeps its own under the new pointer. So int [3][4]
// becomes a pointer to int [4], and a function becomes a pointer to that function; other types
// come back resolved but otherwise unchanged.
TypeAttr value_type(CompileRun& run, const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    const DerivNode* first = t.derivation;
    if (!first || first->kind == deriv_kind::kPointer)
        return t;
    TypeAttr pointer = t;
    if (first->kind == deriv_kind::kFunction) {
        pointer.derivation = pointer_node(run, first->distance, t.derivation);
        pointer.size = quiet_type_size(run, pointer);
        return pointer;
    }
    // The address of the first element: a pointer as near or far as the array lies, which is
    // the pointer's width (type_size), as it is that of the array's operand.
    pointer.derivation = pointer_node(run, type_distance(run, t), first->next);
    // The space is worked out from the array type t, since `pointer` already has a different
    // derivation.
    if (pointer.memSpace == space::kNone)
        pointer.memSpace = declared_object_space(run, t, true);
    pointer.size = quiet_type_size(run, pointer);
    return pointer;
}

// Unlike value_type, this puts the pointer in front of the whole chain: the address of int [3] is
// a pointer to int [3], not to int.
TypeAttr address_type(CompileRun& run, const TypeAttr& object)
{
    TypeAttr t = object;
    // An object without a distance of its own lies where the memory model puts it.
    ObjectKind kind = declared_object_space(run, t, true) == space::kCode ? ObjectKind::kCodeObject : ObjectKind::kData;
    int object_distance = effective_distance(run, type_distance(run, t), kind);
    DerivNode* pointer = pointer_node(run, object_distance, t.derivation);
    // Settled before the pointer goes in front, because declared_object_space has to see the
    // object's type and not the pointer's.
    if (t.memSpace == space::kNone)
        t.memSpace = declared_object_space(run, t, true);
    t.derivation = pointer;
    t.size = quiet_type_size(run, t);
    return t;
}

// Returns false, with `element` untouched, for a function or a type without derivations.
bool element_type(CompileRun& run, const TypeAttr& type, TypeAttr& element)
{
    TypeAttr t = resolved_with_qualifiers(run, type);
    const DerivNode* first = t.derivation;
    if (!first || first->kind == deriv_kind::kFunction)
        return false;
    // A pointer to a function leads to the function itself, which has no size, so the ordinary
    // step and sizing are passed over.
    if (first->kind == deriv_kind::kPointer && first->next && first->next->kind == deriv_kind::kFunction) {
        element = t;
        element.derivation = first->next;
        element.typeClass = type_class::kFunction;
        element.size = 0;
        return true;
    }
    step_past_first_derivation(run, t);
    // With the last derivation gone, the base may be a typedef name with derivations of its own;
    // resolving again brings them out, so stepping from a pointer to a typedef of int [5] gives
    // int [5].
    if (!t.derivation)
        t = resolved_with_qualifiers(run, t);
    t.size = quiet_type_size(run, t);
    element = t;
    return true;
}

// On failure `member` is null and `type` is left as it was; a null name fails too.
bool member_type(CompileRun& run, const TypeAttr& object, const char* name, int object_space, TypeAttr& type,
                 const MemberRec*& member)
{
    member = name ? find_member(type_attr_resolve(object), name) : nullptr;
    if (!member)
        return false;
    type = kept_member_type(run, *member, object_space, type_attr_resolve(object).distance, object_qualifiers(object));
    type.size = quiet_type_size(run, type);
    return true;
}

// Array nodes are skipped until something else turns up: char *[4] and char (*)[4] both hold
// pointers, while char [4] does not.
bool holds_pointers(const DerivNode* node)
{
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    return node && node->kind == deriv_kind::kPointer;
}

TypeAttr kept_member_type(CompileRun& run, const MemberRec& m, int object_space, int object_distance,
                          int qualifiers)
{
    TypeAttr t = member_type_attr(m);
    take_named_array(run, t);
    // Taken before typedef names are resolved, so a pointer hidden behind a typedef goes the other
    // way: its space and distance are filled into t itself, and only then is the name looked
    // through.
    bool pointers = holds_pointers(t.derivation);
    // Where pointers are held, the first derivation says where the member lies and t.memSpace is
    // left alone, so the object's space goes into that node. A space the member already has is
    // kept in either case.
    if (pointers && t.derivation->memSpace == space::kNone && object_space != space::kNone)
        keep_first_derivation_in(run, t, object_space);
    else if (!pointers && t.memSpace == space::kNone)
        t.memSpace = object_space;
    if (pointers)
        place_pointers_at(run, t, object_distance);
    else if (t.distance == distance::kNone)
        t.distance = object_distance;
    // A typedef name is looked through, as for a variable: a pointer behind it is followed
    // into the space the typedef names, and lies where the member does.
    if (!pointers)
        t = resolved_with_qualifiers(run, t);
    t = qualified_type(run, t, qualifiers);
    t.typeClass = type_class_of(run, t);
    return t;
}

// A named function gives its return type straight from its record. Otherwise the callee's type
// must lead, directly or through one pointer, to a function node that has a record; if not, the
// answer is false and `result` is untouched.
bool call_result_type(CompileRun& run, const TypeAttr& callee, const FunctionRec* named, TypeAttr& result)
{
    if (named) {
        const FunctionRec& f = *named;
        result = TypeAttr{f.memSpace, 0, f.returnDistance, 0, 0,
                          f.returnBase ? f.returnBase : void_type(run).baseType, f.returnDerivation};
    } else {
        TypeAttr t = type_attr_resolve(callee);
        int pointer_distance = distance::kNear;
        if (t.derivation && t.derivation->kind == deriv_kind::kPointer) {
            // The distance of the pointer called through becomes that of the result, near when it
            // has none.
            if (t.derivation->distance != distance::kNone)
                pointer_distance = t.derivation->distance;
            t.derivation = t.derivation->next;
            // The pointer may lead to a typedef name, so the function node can appear only after
            // resolving again.
            t = type_attr_resolve(t);
        }
        const DerivNode* d = t.derivation;
        if (!d || d->kind != deriv_kind::kFunction || !d->function)
            return false;
        const FunctionRec& f = *d->function;
        // Without a return base in the record, the return type is what follows the function node
        // in the callee's own type, not void as for a named function.
        result = f.returnBase ? TypeAttr{space::kNone, 0, pointer_distance, 0, 0, f.returnBase, f.returnDerivation}
                              : TypeAttr{space::kNone, 0, pointer_distance, 0, 0, t.baseType, d->next};
    }
    if (type_class_of(run, result) == type_class::kAggregate)
        result = type_attr_resolve(result);
    result.size = quiet_type_size(run, result);
    return true;
}

// A cast yields a value, not an object, so the target's qualifier, space and distance are dropped.
// `reached` is the space the pointer is to lead into, and kNone leaves the target's own.
TypeAttr cast_result_type(CompileRun& run, const TypeAttr& target, int reached)
{
    TypeAttr type = target;
    type.qualifier = 0;
    type.memSpace = space::kNone;
    type.distance = distance::kNone;
    type.size = quiet_type_size(run, type);
    if (reached == space::kNone || !is_pointer_type_attr(type) || is_function_type(element_of(run, type)))
        return type;
    TypeAttr pointer = type_attr_resolve(type);
    // A pointer that already leads into memory shared with `reached` needs no private chain.
    if (spaces_share_memory(run, pointee_space(run, pointer), reached))
        return type;
    // The space is written into the node the pointer leads to: a copy of the chain's nodes.
    DerivNode* copy = nullptr;
    // The tail always addresses the link to fill next, so the nodes are copied in their order.
    // Writing the space into the originals would change every other type that shares them.
    DerivNode** tail = &copy;
    for (const DerivNode* d = pointer.derivation; d; d = d->next) {
        *tail = made_derivation(run, d, nullptr);
        tail = &(*tail)->next;
    }
    pointer.derivation = copy;
    set_pointee_space(pointer, reached);
    pointer.size = quiet_type_size(run, pointer);
    return pointer;
}

// The operand sizes must already be set, since only they decide: two 2-byte pointers give int, and
// a 3-byte pointer on either side gives long.
TypeAttr pointer_difference_type(CompileRun& run, const TypeAttr& left, const TypeAttr& right)
{
    return left.size > 2 || right.size > 2 ? long_type(run) : int_type(run);
}
