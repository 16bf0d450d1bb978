// The declarator actions. Every chain field of the context either owns its nodes or is
// cleared when another record takes them, so a reset can always free what is left.
#include "declare/declarators.h"

#include <cstring>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "diagnostics/declaration_messages.h"
#include "model/base_types.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceDeclaratorNoContext = 71;
constexpr long kPlacePointerSpace = 72;
constexpr long kPlacePointerDistance = 73;
constexpr long kPlacePointerQualifier = 74;

// Only reports. Each caller follows it with a return or with abort_compile, depending on whether
// it can go on without a result.
void declaration_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                      MessageArgs::place(place));
}

ObjectKind object_kind(int memory_space)
{
    return memory_space == space::kCode ? ObjectKind::kCodeObject : ObjectKind::kData;
}

// Forgets the nodes without freeing them, so call it only once they are freed or another owner has
// them. The derivation field is an alias of arrayFnHead and owns nothing.
void clear_chains(DeclContext& c)
{
    c.derivation = c.arrayFnHead = c.arrayFnTail = nullptr;
    c.pointerHead = c.pointerTail = nullptr;
    c.derivationLength = 0;
}

// Counts `added` more nodes in the context's chains; too many end the compile.
void count_derivation(CompileRun& run, DeclContext& c, int added)
{
    c.derivationLength += added;
    if (c.derivationLength > kMaxDerivationLength)
        report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal, MessageArgs("Declaration too complex"));
}

void free_chains(CompileRun& run, DeclContext& c)
{
    free_derivation(run, c.pointerHead);
    free_derivation(run, c.arrayFnHead);
    clear_chains(c);
}

// The name is saved before it is wiped, since absolute_address later finds the variable to place
// through last_declared_name.
void remember_name(CompileRun& run, DeclContext& c)
{
    run.declare.last_declared_name = c.name;
    c.name[0] = '\0';
    c.nameLine = 0;
}

DerivNode* tail_of(DerivNode* head)
{
    while (head && head->next)
        head = head->next;
    return head;
}

}  // namespace

// Typedef names are followed first, so an element is judged by what its name stands for. If a
// derivation is left, its first node decides: a function or an array with dimension 0 has no size,
// a pointer has one. Only without a derivation does the base count, and then a structure or union
// whose tag has no members yet is sizeless.
bool sizeless_element(const BaseTypeRec* base, const DerivNode* derivation)
{
    follow_typedef_names(base, derivation);
    if (derivation)
        return derivation->kind == deriv_kind::kFunction ||
               (derivation->kind == deriv_kind::kArray && derivation->arg == 0);
    if (!base || base->kind != base_kind::kComplex ||
        (base->code != complex_code::kStruct && base->code != complex_code::kUnion))
        return false;
    const auto* tag = static_cast<const TagInfo*>(base->detail);
    return tag && !tag->members;
}

// An array's element type is the rest of the chain after its node, so the first dimension may be
// left open but no later one. For a[][4] the element of the first node is an array of 4, which
// passes; for a[4][] it is an array with dimension 0, which is reported. The check stops at the
// first error, giving one message for each declarator.
void check_array_elements(CompileRun& run)
{
    DeclContext& c = current_context(run);
    const DerivNode* chain = finished_derivation(run);
    const BaseTypeRec* base = specifier_base(run);
    for (const DerivNode* node = chain; node; node = node->next) {
        if (node->kind != deriv_kind::kArray || !sizeless_element(base, node->next))
            continue;
        if (c.name[0] != '\0')
            report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError, MessageArgs(c.name));
        else
            report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError);
        return;
    }
}

// Longer names are cut to kDeclNameSize - 1 characters, and null gives an empty name, so the
// buffer is terminated in each case.
void copy_declarator_name(char (&buffer)[kDeclNameSize], const char* name)
{
    std::size_t length = name ? strnlen(name, kDeclNameSize - 1) : 0;
    std::memcpy(buffer, name ? name : "", length);
    buffer[length] = '\0';
}

void declarator_reset(CompileRun& run)
{
    DeclContext& c = current_context(run);
    c.distance = c.functionModel = 0;
    c.dimensionRefused = false;
    free_chains(run, c);
    remember_name(run, c);
}

// Unlike declarator_reset, this leaves distance, function model and dimensionRefused as they were.
void declarator_discard(CompileRun& run)
{
    DeclContext& c = current_context(run);
    free_chains(run, c);
    remember_name(run, c);
}

// Joins the two chains into one that reads from the name outwards. Array and function nodes come
// first because they bind tighter than '*': for *a[3] the result is array of 3, then pointer.
// Calling it again is harmless, since the pointer chain is empty by then and only the derivation
// alias is set anew.
void declarator_finish(CompileRun& run)
{
    DeclContext* c = run.declare.decl_context;
    if (!c) {
        declaration_internal(run, kPlaceDeclaratorNoContext);
        return;
    }
    if (c->functionModel == 0)
        c->functionModel = 2;
    if (c->pointerHead) {
        // Stars are collected in reading order, but the last one read is nearest the name, so the
        // chain is turned round: in **p the second star becomes the first node.
        DerivNode* pointers = reversed_chain(c->pointerHead);
        if (c->arrayFnTail)
            c->arrayFnTail->next = pointers;
        else
            c->arrayFnHead = pointers;
        c->arrayFnTail = tail_of(pointers);
        c->pointerHead = c->pointerTail = nullptr;
    }
    c->derivation = c->arrayFnHead;
}

void declarator_lift(CompileRun& run)
{
    declarator_finish(run);
    DeclContext& inner = current_context(run);
    abort_if_null(run, inner.outer);
    DeclContext& outer = *inner.outer;
    if (inner.name[0] != '\0') {
        copy_declarator_name(outer.name, inner.name);
        outer.nameLine = inner.nameLine;
        inner.name[0] = '\0';
    }
    // The inner nodes enter the outer array and function chain before the suffixes that follow the
    // parenthesis. For (*p)[4] the pointer is lifted first and [4] is appended behind it, giving
    // pointer to array of 4; *p[4] gives array of 4 pointers.
    if (inner.arrayFnHead) {
        if (outer.arrayFnTail)
            outer.arrayFnTail->next = inner.arrayFnHead;
        else
            outer.arrayFnHead = inner.arrayFnHead;
        outer.arrayFnTail = inner.arrayFnTail;
    }
    // The length is read before clear_chains sets it to 0. The inner chains are emptied before
    // counting, so the nodes have a single owner even if the count ends the compile.
    int lifted = inner.derivationLength;
    clear_chains(inner);
    count_derivation(run, outer, lifted);
}

DerivNode* deriv_append(CompileRun& run)
{
    DeclContext* c = run.declare.decl_context;
    if (!c) {
        declaration_internal(run, kPlaceDeclaratorNoContext);
        abort_compile(run);
    }
    auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
    if (c->arrayFnTail)
        c->arrayFnTail->next = node;
    else
        c->arrayFnHead = node;
    c->arrayFnTail = node;
    // The finished chain is out of date once a node is added; declarator_finish sets it again.
    c->derivation = nullptr;
    count_derivation(run, *c, 1);
    return node;
}

// The context still owns the chain returned here; use take_derivation to keep it beyond the next
// reset.
DerivNode* finished_derivation(CompileRun& run)
{
    declarator_finish(run);
    return current_context(run).derivation;
}

// The caller becomes the owner of the chain and must free it or pass it on. Name and distance stay
// in the context.
DerivNode* take_derivation(CompileRun& run)
{
    DerivNode* chain = finished_derivation(run);
    clear_chains(current_context(run));
    return chain;
}

TypeAttr take_type_name(CompileRun& run)
{
    // The check needs the chain still in the context, so it runs before take_derivation empties
    // it. The base type in the result, unlike the derivation, still belongs to the specifier set
    // and is valid only until that set is reset.
    check_array_elements(run);
    DeclContext& context = current_context(run);
    DeclSpecifiers* specifiers = context.specifiers;
    return TypeAttr{specifiers ? specifiers->memSpace : space::kNone, 0, context.distance, 0, 0,
                    specifiers ? specifiers->baseType : context.baseType, take_derivation(run)};
}

// Settles the distance of whatever the declarator has reached so far: the last star's own
// distance, or the context's when there is no star yet. The memory space matters only as code or
// data.
void declarator_default_distance(CompileRun& run)
{
    DeclContext& c = current_context(run);
    if (!c.pointerTail) {
        int memory_space = c.specifiers ? c.specifiers->memSpace : space::kNone;
        c.distance = effective_distance(run, c.distance, object_kind(memory_space));
        return;
    }
    DerivNode& last = *c.pointerTail;
    last.distance = effective_distance(run, last.distance, object_kind(last.memSpace));
}

// A '*': the declarator before it gets its distance, then the pointer node is appended.
void pointer_star(CompileRun& run)
{
    // This must come before the new node is linked, because it works on the last star. In **p the
    // first star settles the base object's distance and the second star settles the first star's.
    declarator_default_distance(run);
    DeclContext& c = current_context(run);
    auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
    node->kind = deriv_kind::kPointer;
    if (c.pointerTail)
        c.pointerTail->next = node;
    else
        c.pointerHead = node;
    c.pointerTail = node;
    count_derivation(run, c, 1);
}

// Works on the object the last star points to, not on that star. With two stars this is the first
// star's node; with one it is the context's distance, judged by the specifiers' memory space.
void pointer_apply_distance(CompileRun& run)
{
    DeclContext& c = current_context(run);
    if (!c.pointerTail)
        return;
    DerivNode* before_last = nullptr;
    for (DerivNode* n = c.pointerHead; n != c.pointerTail; n = n->next)
        before_last = n;
    int* target = before_last ? &before_last->distance : &c.distance;
    int memory_space = before_last ? before_last->memSpace
                                   : (c.specifiers ? c.specifiers->memSpace : space::kNone);
    if (memory_space == space::kNone)
        memory_space = default_data_space(run);
    // Only a distance that was written out is adjusted; a missing one is left for
    // declarator_default_distance.
    if (*target != distance::kNone)
        *target = effective_distance(run, *target, object_kind(memory_space));
}

// Before the first star the distance belongs to the declared base, afterwards to the latest star.
void pointer_distance(CompileRun& run, long code)
{
    if (code < distance::kNone || code > distance::kFar) {
        declaration_internal(run, kPlacePointerDistance);
        return;
    }
    DeclContext& c = current_context(run);
    if (c.pointerTail)
        c.pointerTail->distance = static_cast<int>(code);
    else
        c.distance = static_cast<int>(code);
}

void pointer_memory_space(CompileRun& run, long code)
{
    DerivNode* node = current_context(run).pointerTail;
    if (!node)
        return;
    // The error does not end the action: the later memory space replaces the earlier one.
    if (node->memSpace != space::kNone)
        report_diagnostic(run, msg::kTwiceMemorySpace, DiagnosticKind::kError);
    if (code == space::kSfr) {
        report_diagnostic(run, msg::kSfrPointerArray, DiagnosticKind::kError);
        // The default data space stands in for the refused one, so the pointer node still has a
        // usable space.
        node->memSpace = default_data_space(run);
    } else if (code >= space::kDataDirect && code <= space::kDataBit) {
        node->memSpace = static_cast<int>(code);
    } else {
        declaration_internal(run, kPlacePointerSpace);
        abort_compile(run);
    }
}

// Code 1 is kept in arg and code 2 in volatileFlag. On an array node arg holds the dimension
// instead, so code reading it must check the node's kind first.
void pointer_qualifier(CompileRun& run, long code)
{
    DerivNode* node = current_context(run).pointerTail;
    if (!node)
        return;
    if (code == 1) {
        if (node->arg == 1)
            report_diagnostic(run, msg::kTwiceTypeQualifier, DiagnosticKind::kError);
        node->arg = 1;
    } else if (code == 2) {
        if (node->volatileFlag == 2)
            report_diagnostic(run, msg::kTwiceTypeQualifier, DiagnosticKind::kError);
        node->volatileFlag = 2;
    } else {
        declaration_internal(run, kPlacePointerQualifier);
        abort_compile(run);
    }
}

void array_declarator(CompileRun& run, long dimension, int given)
{
    // The array a parenthesised '*' points to, as in (*p)[4], lies where the declarator's base
    // or its last '*' says: its distance defaults as that of any other pointer's object does
    // (pointer_star), so that the pointer is as wide as one to an element.
    const DerivNode* before = current_context(run).arrayFnTail;
    // Stars read at this level wait in the pointer chain until declarator_finish, so a pointer at
    // this tail was lifted out of parentheses. In int *(*p)[4] the outer star is still in the
    // pointer chain, and its distance is the one settled here.
    if (before && before->kind == deriv_kind::kPointer)
        declarator_default_distance(run);
    DerivNode* node = deriv_append(run);
    node->kind = deriv_kind::kArray;
    if (given && dimension == 0) {
        report_diagnostic(run, msg::kArrayAtLeastOne, DiagnosticKind::kError);
        // A refused dimension is stored as 0, just like empty brackets. The flag tells the two
        // apart and lasts until declarator_reset: [-3] leaves arg 0 with the flag set, [] leaves
        // arg 0 without it.
        current_context(run).dimensionRefused = true;
    } else if (given && dimension < 0) {
        report_diagnostic(run, msg::kNegativeDimension, DiagnosticKind::kError);
        current_context(run).dimensionRefused = true;
        dimension = 0;
    }
    node->arg = dimension;
}

void decl_name(CompileRun& run, const char* name, long line)
{
    DeclContext* c = run.declare.decl_context;
    if (!c || !name || !*name)
        abort_compile(run);
    copy_declarator_name(c->name, name);
    c->nameLine = line;
}

// An empty or null name leaves the present one in place, whereas decl_name stops the compile on
// it. The line number is not touched.
void decl_set_name(CompileRun& run, const char* name)
{
    if (name && *name)
        copy_declarator_name(current_context(run).name, name);
}

// A buffer of its own keeps the declarator's name intact. The pointer leads into the context and
// is invalid once that context is popped.
const char* decl_second_name(CompileRun& run, const char* name)
{
    DeclContext& c = current_context(run);
    copy_declarator_name(c.nameBuffer, name);
    return c.nameBuffer;
}

// The name read inside the parentheses belongs to the declarator around them.
void declarator_close_paren(CompileRun& run)
{
    // Lifting has to come first, because the pop frees all that the inner context still holds.
    declarator_lift(run);
    decl_context_pop(run);
}
