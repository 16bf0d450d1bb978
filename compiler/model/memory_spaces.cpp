// Each rule dispatches on the class of the type (pointer, array, basic or aggregate,
// function) after typedef names are looked through, and reads the first derivation node or
// the specifiers' space and distance.
#include "model/memory_spaces.h"

#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "model/base_types.h"
#include "model/placed_typedefs.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// Answers where an object lies, where its target lies and what distance each has, and stores
// changed spaces and distances. A record is turned into a TypeAttr, which the queries mostly
// resolve through typedef names and class by type_class_of before picking a field. Each derivation
// node holds the space and distance of the thing at that step, while the TypeAttr's own fields
// hold those of the type at the chain's end. The setters work on the TypeAttr as given, without
// resolving it, and change the nodes in place.
constexpr int kMemberRecord = 1;
constexpr int kSymbolRecord = 2;
constexpr int kTypeNameRecord = 7;
constexpr long kPlaceRecordKind = 11;

// Node is deduced, so a const chain yields a const node and a mutable one a mutable node. A chain
// of arrays alone yields null, which callers read as "the elements are of the base type".
template <typename Node>
Node* first_non_array(Node* node)
{
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    return node;
}

// The type that `attr` derives from one step on: after its first node, or after its
// leading array nodes.
TypeAttr after(const TypeAttr& attr, const DerivNode* node)
{
    TypeAttr rest = attr;
    // Resolving again matters when the dropped node was the last one: the base may be a typedef
    // name whose own chain goes on from there.
    rest.derivation = node ? node->next : nullptr;
    return type_attr_resolve(rest);
}

}  // namespace

// The scalar fields are copies, but the derivation is the record's own chain. A setter that writes
// to a node therefore changes the record at once, while a change to the attribute's space or
// distance is lost unless the caller copies it back.
TypeAttr symbol_type_attr(const SymbolRec& sym)
{
    return {sym.memSpace, 0, sym.distance, sym.size, sym.typeClass, sym.baseType, sym.derivation};
}

TypeAttr type_name_type_attr(const TypeNameEntry& entry)
{
    return {entry.memSpace, 0,          entry.distance,  entry.size,
            entry.typeClass, entry.baseType, entry.derivation};
}

TypeAttr member_type_attr(const MemberRec& member)
{
    return {member.memSpace, 0,          member.distance,  member.size,
            member.typeClass, member.baseType, member.derivation};
}

// Unwraps typedef names until a derivation appears or the base is no typedef name. The caller's
// attribute is left as it was; the result may point into the typedef's chain, which other
// declarations share.
TypeAttr type_attr_resolve(const TypeAttr& attr)
{
    TypeAttr resolved = attr;
    // A typedef cannot name itself, but a damaged table must not hang the compile.
    for (int depth = 0; depth < 1000 && !resolved.derivation; ++depth) {
        const TypeNameEntry* entry = typedef_entry(resolved.baseType);
        if (!entry)
            break;
        resolved.baseType = entry->baseType;
        if (object_space_node(entry->derivation)) {
            // The space and distance given so far are the object's, which a pointer keeps in
            // its first node; the typedef's own are those of what it points to.
            resolved.derivation = placed_derivation(*entry, resolved.memSpace, resolved.distance);
            resolved.memSpace = entry->memSpace;
            resolved.distance = entry->distance;
            continue;
        }
        resolved.derivation = entry->derivation;
        // What was written nearer the object wins: with XDATA given and DATA in the typedef, XDATA
        // stays. The typedef fills only what is still unset, and so does each further name inside
        // it.
        if (resolved.memSpace == space::kNone)
            resolved.memSpace = entry->memSpace;
        if (resolved.distance == distance::kNone)
            resolved.distance = entry->distance;
    }
    return resolved;
}

// Looks at the first node and the base kind only. An unresolved typedef name has a complex base
// and would class as an aggregate, so callers that need the type behind it resolve first. Outside
// typedef mode a function classes as a pointer, which is why the pointer cases below also test for
// a function node.
int type_class_of(const CompileRun& run, const TypeAttr& attr)
{
    const DerivNode* first = attr.derivation;
    if (!first) {
        if (!attr.baseType)
            return type_class::kUnknown;
        return attr.baseType->kind == base_kind::kComplex ? type_class::kAggregate
                                                          : type_class::kBasic;
    }
    switch (first->kind) {
    case deriv_kind::kPointer: return type_class::kPointer;
    case deriv_kind::kArray: return type_class::kArray;
    case deriv_kind::kFunction:
        return run.declare.typedef_mode ? type_class::kFunction : type_class::kPointer;
    default: return type_class::kUnknown;
    }
}

int declared_object_space(CompileRun& run, const TypeAttr& given, bool use_default)
{
    TypeAttr attr = type_attr_resolve(given);
    const DerivNode* first = attr.derivation;
    int found = space::kNone;
    switch (type_class_of(run, attr)) {
    case type_class::kPointer:
        // A pointer's first node tells where the pointer itself is kept; attr.memSpace would
        // describe what lies at the end of the chain.
        if (first)
            found = first->kind == deriv_kind::kFunction && use_default ? space::kCode
                                                                         : first->memSpace;
        break;
    case type_class::kArray:
        found = first ? first_array_space(first, attr.memSpace) : space::kNone;
        break;
    case type_class::kBasic:
    case type_class::kAggregate:
        found = attr.memSpace;
        break;
    case type_class::kFunction:
        found = attr.memSpace == space::kNone && use_default ? space::kCode : first->memSpace;
        break;
    default:
        break;
    }
    // Without use_default the caller gets kNone and can tell that no space was written.
    if (found == space::kNone && use_default)
        return default_data_space(run);
    return found;
}

int symbol_object_space(CompileRun& run, const SymbolRec& sym)
{
    return declared_object_space(run, symbol_type_attr(sym), true);
}

int type_space(CompileRun& run, const TypeAttr& given)
{
    TypeAttr attr = type_attr_resolve(given);
    const DerivNode* first = attr.derivation;
    switch (type_class_of(run, attr)) {
    case type_class::kPointer:
        if (!first)
            return space::kNone;
        return first->memSpace != space::kNone ? first->memSpace : default_data_space(run);
    case type_class::kArray: {
        const DerivNode* beyond = first_non_array(first);
        // Spaces named on the array nodes themselves are passed over here, and no default is
        // filled in, so an array can yield kNone.
        return beyond ? beyond->memSpace : attr.memSpace;
    }
    case type_class::kBasic:
    case type_class::kAggregate:
        return attr.memSpace != space::kNone ? attr.memSpace : default_data_space(run);
    case type_class::kFunction:
        return space::kCode;
    default:
        return space::kNone;
    }
}

int pointee_space(CompileRun& run, const TypeAttr& given)
{
    TypeAttr attr = type_attr_resolve(given);
    const DerivNode* first = attr.derivation;
    switch (type_class_of(run, attr)) {
    case type_class::kPointer: {
        if (first && first->kind == deriv_kind::kFunction) {
            // The mismatch only draws a warning; the answer is CODE whichever space was written.
            if (attr.memSpace != space::kNone && attr.memSpace != space::kCode)
                report_diagnostic(run, msg::kDifferentSpaces, DiagnosticKind::kWarning);
            return space::kCode;
        }
        // An array pointed to lies where its elements do.
        const DerivNode* target = first ? first->next : nullptr;
        // For a pointer to an array of int with XDATA in the attribute, the target is the array
        // node; if it names no space the walk runs off the chain and the fallback XDATA is the
        // answer.
        int found = target ? first_array_space(target, attr.memSpace) : attr.memSpace;
        // An unnamed target falls back to DATA itself, not to the unit's default data space as a
        // basic object does.
        return found != space::kNone ? found : space::kData;
    }
    case type_class::kArray:
        return attr.memSpace != space::kNone ? attr.memSpace : space::kData;
    case type_class::kBasic:
    case type_class::kAggregate:
        return attr.memSpace != space::kNone ? attr.memSpace : default_data_space(run);
    case type_class::kFunction:
        return space::kCode;
    default:
        return space::kNone;
    }
}

bool is_data_space(int memory_space)
{
    return memory_space == space::kDataDirect || memory_space == space::kData ||
           memory_space == space::kDataBit;
}

// Neither looks through typedef names nor fills in a default, so kNone means that this chain names
// no space for the target.
int named_pointee_space(const TypeAttr& pointer)
{
    const DerivNode* target = pointer.derivation ? pointer.derivation->next : nullptr;
    return target ? first_array_space(target, pointer.memSpace) : pointer.memSpace;
}

void set_pointee_space(TypeAttr& pointer, int mem_space)
{
    DerivNode* target = pointer.derivation ? pointer.derivation->next : nullptr;
    // An array pointed to lies where its elements do: its first node that names a space says
    // where, else what follows the arrays.
    while (target && target->kind == deriv_kind::kArray && target->memSpace == space::kNone)
        target = target->next;
    // With no node left, the target's space lives in the attribute, and the caller must store it
    // back into its record. A function target keeps the space it has.
    if (!target)
        pointer.memSpace = mem_space;
    else if (target->kind != deriv_kind::kFunction)
        target->memSpace = mem_space;
}

int first_array_space(const DerivNode* node, int fallback)
{
    for (; node; node = node->next) {
        // The first node that is no array ends the search even when it names no space. An array of
        // pointers with an unset node gives kNone, not the fallback, because the fallback
        // describes what the pointers lead to.
        if (node->memSpace != space::kNone || node->kind != deriv_kind::kArray)
            return node->memSpace;
    }
    return fallback;
}

// Reads the symbol's own chain without resolving typedef names. No chain at all gives kNone, while
// a chain that names no space gives the default data space.
int array_symbol_space(CompileRun& run, const SymbolRec& sym)
{
    if (!sym.derivation)
        return space::kNone;
    int found = first_array_space(sym.derivation, sym.memSpace);
    return found != space::kNone ? found : default_data_space(run);
}

int type_distance(CompileRun& run, const TypeAttr& given)
{
    TypeAttr attr = type_attr_resolve(given);
    switch (type_class_of(run, attr)) {
    case type_class::kPointer:
    case type_class::kFunction:
        return attr.derivation ? attr.derivation->distance : distance::kNone;
    case type_class::kArray: {
        const DerivNode* beyond = first_non_array(attr.derivation);
        // An array has the distance of its elements: pointer elements keep it in their own node,
        // others in the attribute.
        return beyond && beyond->kind == deriv_kind::kPointer ? beyond->distance : attr.distance;
    }
    case type_class::kBasic:
    case type_class::kAggregate:
        return attr.distance;
    default:
        return distance::kNone;
    }
}

int pointee_distance(CompileRun& run, const TypeAttr& given)
{
    TypeAttr attr = type_attr_resolve(given);
    if (!attr.derivation)
        return distance::kNone;
    switch (type_class_of(run, attr)) {
    case type_class::kPointer:
        return type_distance(run, after(attr, attr.derivation));
    case type_class::kArray: {
        TypeAttr rest = attr;
        rest.derivation = first_non_array(attr.derivation);
        // The arrays are dropped and the question is asked again of the element type. For an array
        // of pointers to int, the second call takes the pointer case, steps past that node and
        // returns the int's distance.
        return pointee_distance(run, type_attr_resolve(rest));
    }
    default:
        return distance::kNone;
    }
}

// Writes to the place type_distance reads for the same class. Only the array and basic cases can
// touch attr.distance, so a caller working for a record must copy that field back.
void set_type_distance(CompileRun& run, TypeAttr& attr, int value)
{
    switch (type_class_of(run, attr)) {
    case type_class::kPointer:
    case type_class::kFunction:
        if (attr.derivation)
            attr.derivation->distance = value;
        break;
    case type_class::kArray: {
        DerivNode* beyond = attr.derivation;
        while (beyond && beyond->kind == deriv_kind::kArray)
            beyond = beyond->next;
        if (beyond && beyond->kind == deriv_kind::kPointer)
            beyond->distance = value;
        else
            attr.distance = value;
        break;
    }
    case type_class::kBasic:
    case type_class::kAggregate:
        attr.distance = value;
        break;
    default:
        break;
    }
}

void set_pointee_distance(CompileRun&, TypeAttr& attr, int value)
{
    DerivNode* node = attr.derivation;
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    // The target's distance sits in the node after the pointer if there is one; when the pointer
    // ends the chain, it sits in the attribute.
    if (node && node->kind == deriv_kind::kPointer && node->next)
        node->next->distance = value;
    else
        attr.distance = value;
}

// The casts are unchecked: name_space must match the real type of the record. An unknown value is
// reported as an internal error and gives no distance.
int record_distance(CompileRun& run, void* record, int name_space)
{
    switch (name_space) {
    case kMemberRecord: return type_distance(run, member_type_attr(*static_cast<MemberRec*>(record)));
    case kSymbolRecord: return type_distance(run, symbol_type_attr(*static_cast<SymbolRec*>(record)));
    case kTypeNameRecord:
        return type_distance(run, type_name_type_attr(*static_cast<TypeNameEntry*>(record)));
    default:
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceRecordKind));
        return distance::kNone;
    }
}

void set_record_distance(CompileRun& run, void* record, int name_space, int value)
{
    switch (name_space) {
    case kMemberRecord: {
        auto* m = static_cast<MemberRec*>(record);
        TypeAttr attr = member_type_attr(*m);
        set_type_distance(run, attr, value);
        // If the value went into a node, attr.distance still holds the old one and this store
        // changes nothing.
        m->distance = attr.distance;
        break;
    }
    case kSymbolRecord: {
        auto* s = static_cast<SymbolRec*>(record);
        TypeAttr attr = symbol_type_attr(*s);
        set_type_distance(run, attr, value);
        s->distance = attr.distance;
        break;
    }
    case kTypeNameRecord: {
        auto* t = static_cast<TypeNameEntry*>(record);
        TypeAttr attr = type_name_type_attr(*t);
        set_type_distance(run, attr, value);
        t->distance = value;
        break;
    }
    default:
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceRecordKind));
        break;
    }
}

// Each offending node raises its own error, so one declaration can draw several. Array nodes are
// exempt, and a space held beside the chain is not looked at.
void check_sfr_derivation(CompileRun& run, const DerivNode* derivation)
{
    for (const DerivNode* n = derivation; n; n = n->next)
        if (n->kind != deriv_kind::kArray && n->memSpace == space::kSfr)
            report_diagnostic(run, msg::kSfrPointerArray, DiagnosticKind::kError);
}
