// The walk of an initializer over the type of its object. Every scalar the type holds gets an
// entry of the object's block, in address order: a constant converted to the scalar's type,
// the address of a named object, or the characters of a string copied into a char array.
// Scalars without an item get zero, structure padding becomes zero fill after the entry before
// it, and bit fields after the first of their word are merged into that word's entry. An
// aggregate item without braces takes its values from the enclosing list.
#include <algorithm>
#include <cstring>
#include <vector>

#include "codegen/assign_parts.h"
#include "codegen/operand_builders.h"
#include "declare/initializers.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/initializer_messages.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/string_spaces.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr int kMember = 4;
constexpr int kElement = 2;
constexpr long kPlaceWalkType = 12401;
constexpr long kPlaceStringList = 12402;
constexpr long kPlaceWalkClass = 12403;
constexpr long kPlaceNoMembers = 12404;
constexpr long kPlaceListNumber = 12405;

void initializer_internal(CompileRun& run, int number, long place, bool stop)
{
    report_diagnostic(run, number, DiagnosticKind::kInternal, MessageArgs::place(place));
    if (stop)
        abort_compile(run);
}

void initializer_error(CompileRun& run, int number)
{
    report_diagnostic(run, number, DiagnosticKind::kError);
}

bool is_string_label(const char* name)
{
    return name && std::strncmp(name, "?CS_", 4) == 0;
}

std::vector<InitBlock>* block_list(CompileRun& run, int list)
{
    UnitInitializers& init = run.initializers;
    switch (list) {
    case init_list::kGlobal: return &init.global_blocks;
    case init_list::kStatic: return &init.static_blocks;
    case init_list::kImage: return &init.code_blocks;
    default:
        initializer_internal(run, msg::kDeclarationInternal, kPlaceListNumber, false);
        return nullptr;
    }
}

// The entries of a block stop at one more than its size in bytes: an initializer that gives
// more is refused once with 209 instead of growing the block without end.
void add_entry(InitContext& c, const InitValue& value, bool merge)
{
    std::vector<InitBlock>* blocks = block_list(c.run, c.list);
    if (!blocks || blocks->empty())
        return;
    InitBlock& block = blocks->back();
    if (merge && !block.values.empty()) {
        block.values.back().value |= value.value;
        return;
    }
    if (static_cast<long>(block.values.size()) > block.capacity) {
        if (!c.full)
            initializer_error(c.run, msg::kTooManyInitializers);
        c.full = true;
        return;
    }
    block.values.push_back(value);
    c.last_entry = c.used;
    c.used += std::labs(static_cast<long>(value.size)) + value.zero_fill;
}

// Whether the image can hold the value itself: a constant, or the address of a named object.
bool image_value(const OperandDesc& d)
{
    return (d.addrKind == addr_kind::kConstant && !d.name) || (d.addrKind == addr_kind::kAddressOfName && d.name);
}

void set_constant(CompileRun& run, InitValue& v, const OperandDesc& source, const OperandType type,
                  const MemberRec* field)
{
    OperandDesc target{};
    target.typeCode = type;
    target.addrKind = addr_kind::kConstant;
    operand_set_const_value(run, target, operand_const_value(run, source));
    v.value = static_cast<long>(const_word(target));
    if (type == ot::kSignedChar || type == ot::kUnsignedChar)
        v.value = const_byte(target);
    std::memcpy(&v.wide, target.constValue, sizeof v.wide);
    if (field && field->isBitField) {
        unsigned long mask = field_mask(field->bitWidth, field->bitOffset);
        v.value = static_cast<long>((static_cast<unsigned long>(v.value) << field->bitOffset) & mask);
    }
}

// The address as the data entry names it; a displaced one is parenthesized, since OFFSET and
// SEG bind closer than the sum.
std::string address_name(const OperandDesc& d)
{
    std::string name = d.name;
    if (d.displacement > 0)
        name = "(" + name + " + " + std::to_string(d.displacement) + ")";
    else if (d.displacement < 0)
        name = "(" + name + " - " + std::to_string(-static_cast<long>(d.displacement)) + ")";
    return name;
}

struct Slot {
    long size;          // the bytes the place holds, padding included
    int pad_after;      // a padding byte follows the place
    bool merge;         // a bit field that shares the word of the entry before
    const MemberRec* field;
};

long zero_fill_of(const Slot& slot, long type_size)
{
    long fill = std::max(0L, slot.size - type_size);
    return fill == 0 && slot.pad_after ? 1 : fill;
}

// The characters of a string in place of an array's elements; false after a message.
bool string_in_place(InitContext& c, InitValue& v, const ExprNode& node, long array_size)
{
    long characters = string_characters(&node);
    if (characters > array_size) {
        initializer_error(c.run, msg::kInitStringTooLong);
        return false;
    }
    const StringToken& token = *node_literal(node)->string;
    v.inline_string = true;
    v.name = node.operand->name;
    v.text.assign(token.text + 1, static_cast<std::size_t>(characters));
    v.size = static_cast<int>(characters);
    v.zero_fill += array_size - characters;
    string_literal_used(c.run, node.operand->name);
    return true;
}

void value_entry(InitContext& c, int context, const TypeAttr& type, InitNode* item, const Slot& slot)
{
    CompileRun& run = c.run;
    OperandDesc target{};
    operand_type_from(run, target, type);
    InitValue v{target.size, 0};
    v.type = target.typeCode;
    long type_size = std::labs(type.size);
    v.zero_fill = zero_fill_of(slot, type_size);
    if (item && item->children) {
        item = item->children;
        if (!item->expr) {
            initializer_error(run, msg::kInitBracketing);
            return;
        }
        // A scalar in braces takes one value.
        if (item->next) {
            initializer_error(run, msg::kTooManyInitializations);
            return;
        }
    }
    if (item) {
        if (!item->expr || !item->expr->operand) {
            initializer_error(run, msg::kInitExpression);
            return;
        }
        int cls = type_class_of(run, type);
        if (is_string_label(item->expr->operand->name)) {
            const OperandDesc& string = *item->expr->operand;
            bool addressable = string.addrKind == addr_kind::kConstant || string.addrKind == addr_kind::kAddressOfName;
            if ((cls != type_class::kPointer && cls != type_class::kArray) || !addressable) {
                initializer_error(run, msg::kIllegalInit);
                return;
            }
        } else if (!init_value_check(run, type, item->expr, c.is_static, context)) {
            return;
        }
        const ExprNode* node = item->expr;
        const OperandDesc& source = *node->operand;
        if (cls == type_class::kArray && is_string_constant(node)) {
            if (!string_in_place(c, v, *node, type_size))
                return;
        } else if (source.addrKind == addr_kind::kConstant && !source.name) {
            set_constant(run, v, source, target.typeCode, slot.field);
        } else if (c.deferred && !image_value(source)) {
            // C90 wants constant expressions in the list of an aggregate, automatic or not;
            // the value is stored when the code runs, as later C takes it.
            ReportsAt at(run, item->line);
            report_diagnostic(run, msg::kConstantRequired, DiagnosticKind::kWarning);
            long offset = slot.merge ? c.last_entry : c.used;   // a merged field shares the entry's unit
            c.deferred->push_back({offset, item->expr, type, slot.field});
        } else if (source.name) {
            v.name = address_name(source);
        } else {
            initializer_error(run, msg::kIllegalInit);
            return;
        }
    }
    add_entry(c, v, slot.merge);
}

// A string constant for a pointer or a one-dimensional array; false after a message.
bool check_string_item(InitContext& c, const TypeAttr& type, const InitNode& item)
{
    CompileRun& run = c.run;
    const ExprNode& node = *item.expr;
    if (!run.parse.expressions.string_constants || !is_string_label(node.operand->name))
        initializer_internal(run, msg::kStorageInternal, kPlaceStringList, true);
    bool array = type_class_of(run, type) == type_class::kArray;
    if (array && string_characters(&node) > std::labs(type.size)) {
        initializer_error(run, msg::kInitStringTooLong);
        return false;
    }
    // A string is the address of its elements, which a pointer to void takes as well; &"..."
    // is the address of the array, which a pointer to an array of such elements takes (a
    // pointer to the elements takes it with warning 8). An array takes a string, not its address.
    TypeAttr target = element_type(run, type);
    bool to_void = !array && basic_base(target) == base_code::kVoid;
    if (is_string_address(item) && !to_void) {
        if (array)
            target = {};
        else if (type_class_of(run, target) == type_class::kArray)
            target = element_type(run, target);
        else
            report_diagnostic(run, msg::kSuspiciousPointerConversion, DiagnosticKind::kWarning);
    }
    if (!string_fits_element(node, target) && !to_void) {
        initializer_error(run, msg::kIllegalStringInit);
        return false;
    }
    if (!array) {
        int space = pointee_space(run, type);
        node.operand->space = space_to_operand_space(run, space);
        string_literal_space(run, node.operand->name, space);
    }
    return true;
}

bool is_named_member(const MemberRec& m)
{
    return m.name && !(m.name[0] >= '0' && m.name[0] <= '9');
}

// The members a walk over a structure or union visits, in declaration order (the tag keeps
// them newest first): all of a structure's, a union's first named one (an unnamed bit field
// takes no value).
std::vector<MemberRec*> walked_members(const TagInfo& info, bool is_union)
{
    std::vector<MemberRec*> members;
    for (MemberRec* m = info.members; m; m = m->next)
        members.push_back(m);
    std::reverse(members.begin(), members.end());
    if (is_union && !members.empty()) {
        auto first = std::find_if(members.begin(), members.end(),
                                  [](const MemberRec* m) { return is_named_member(*m); });
        members = {first == members.end() ? members.front() : *first};
    }
    return members;
}

bool is_string_item(const InitNode* item)
{
    return item && !item->children && is_string_constant(item->expr);
}

// A place a string item initializes whole: a pointer, or an array of one dimension whose
// elements are of a basic type (typedef names looked through). A string that reaches an
// array of structures or pointers written without its braces (a row, a member) is the value
// of its first element or of the first structure's first member.
bool takes_string(CompileRun& run, int cls, const TypeAttr& type)
{
    if (cls == type_class::kPointer)
        return true;
    if (cls != type_class::kArray || type.derivation->next)
        return false;
    TypeAttr element = element_type(run, type);
    return !element.derivation && !is_struct_or_union(element);
}

// A place that takes one item, whatever the item is: a pointer, a basic type, an enumeration.
bool is_scalar_place(int cls, const TypeAttr& type)
{
    return cls == type_class::kPointer || cls == type_class::kBasic ||
           (cls == type_class::kAggregate && !is_struct_or_union(type));
}

// Moves `at` past the items one object of `type` takes from a list, by the walk's rules: a
// scalar, a brace list, an item that is no expression and a string for a place that takes
// one whole take one item each; an array or structure written without braces takes the
// items of its elements or of the members the walk gives values, in turn (brace elision).
void skip_object(CompileRun& run, const TypeAttr& given, InitNode*& at)
{
    if (!at)
        return;
    TypeAttr type = resolved_type(run, given);
    int cls = type_class_of(run, type);
    bool array = cls == type_class::kArray;
    bool tagged = cls == type_class::kAggregate && is_struct_or_union(type) && type.baseType->detail;
    bool elided = (array || tagged) && at->expr && !at->children && type.size >= 0 &&
                  !(takes_string(run, cls, type) && is_string_item(at));
    if (!elided) {
        at = at->next;
        return;
    }
    if (array) {
        TypeAttr element = element_type(run, type);
        for (long i = 0; i < type.derivation->arg && at; ++i)
            skip_object(run, element, at);
        return;
    }
    const auto& info = *static_cast<const TagInfo*>(type.baseType->detail);
    for (MemberRec* m : walked_members(info, type.baseType->code == complex_code::kUnion))
        if (is_named_member(*m))
            skip_object(run, member_type_attr(*m), at);
}

void walk(InitContext& c, int context, int depth, const TypeAttr& type, InitNode*& at, const Slot& slot);

void walk_array(InitContext& c, int depth, const TypeAttr& type, InitNode*& at, int pad_after)
{
    TypeAttr element = element_type(c.run, type);
    long elements = type.derivation->arg;
    if (elements == 0)
        elements = initializer_elements(c.run, type, at);
    Slot slot{std::labs(element.size), 0, false, nullptr};
    for (long i = 0; i < elements; ++i) {
        if (!at)
            c.incomplete = true;
        walk(c, kElement, depth + 1, element, at, slot);
    }
    if (pad_after) {
        InitNode* none = nullptr;
        walk(c, kElement, depth + 1, element, none, slot);
    }
}

// A union is initialized through its first member; the bytes of the union past that member
// are zero, so that whatever follows the union starts at its place.
void fill_union_rest(InitContext& c, long union_start, long union_size)
{
    std::vector<InitBlock>* blocks = block_list(c.run, c.list);
    long rest = union_start + union_size - c.used;
    if (rest <= 0 || !blocks || blocks->empty() || blocks->back().values.empty())
        return;
    blocks->back().values.back().zero_fill += rest;
    c.used += rest;
}

void walk_struct(InitContext& c, int depth, const TypeAttr& type, InitNode*& at)
{
    auto* info = static_cast<TagInfo*>(type.baseType->detail);
    if (!info || !info->members)
        initializer_internal(c.run, msg::kStorageInternal, kPlaceNoMembers, true);
    bool is_union = type.baseType->code == complex_code::kUnion;
    long start = c.used;
    for (MemberRec* m : walked_members(*info, is_union)) {
        TypeAttr member = resolved_type(c.run, member_type_attr(*m));
        Slot slot{m->size, m->padAfter, m->isBitField && m->bitOffset != 0, m};
        if (!is_named_member(*m)) {
            InitNode* none = nullptr;
            walk(c, kMember, depth + 1, member, none, slot);
            continue;
        }
        if (!at)
            c.incomplete = true;
        walk(c, kMember, depth + 1, member, at, slot);
    }
    if (is_union)
        fill_union_rest(c, start, std::labs(type.size));
}

void walk_aggregate(InitContext& c, int depth, const TypeAttr& type, int cls, InitNode*& at, int pad_after)
{
    if (cls == type_class::kArray)
        walk_array(c, depth, type, at, pad_after);
    else
        walk_struct(c, depth, type, at);
}

// The string constant that initializes a pointer or a one-dimensional array: the item
// itself, or the only item of its braces. Braces around an array of other elements hold the
// elements, so a string first among them is no string for the array.
InitNode* string_for(CompileRun& run, const TypeAttr& type, bool one_dimension, InitNode* at)
{
    if (is_string_item(at))
        return at;
    if (one_dimension && basic_base(element_type(run, type)) != base_code::kChar)
        return nullptr;
    return at && at->children && is_string_item(at->children) ? at->children : nullptr;
}

void walk(InitContext& c, int context, int depth, const TypeAttr& given, InitNode*& at, const Slot& slot)
{
    CompileRun& run = c.run;
    if (!given.baseType && !given.derivation)
        initializer_internal(run, msg::kStorageInternal, kPlaceWalkType, true);
    TypeAttr type = resolved_type(run, given);
    int cls = type_class_of(run, type);
    bool one_dimension = cls == type_class::kArray && !type.derivation->next;
    InitNode* string = takes_string(run, cls, type) ? string_for(run, type, one_dimension, at) : nullptr;
    if (string) {
        if (string != at && string->next)
            initializer_error(run, msg::kTooManyInitializations);
        else if (check_string_item(c, type, *string))
            value_entry(c, context, type, string, slot);
        at = at->next;
        return;
    }
    if (is_scalar_place(cls, type)) {
        value_entry(c, context, type, at, slot);
        if (at)
            at = at->next;
        return;
    }
    if (cls != type_class::kArray && cls != type_class::kAggregate) {
        initializer_internal(run, msg::kStorageInternal, kPlaceWalkClass, false);
        return;
    }
    if (type.size < 0) {
        initializer_error(run, msg::kIllegalInit);
        return;
    }
    if (at && at->children) {
        InitNode* inner = at->children;
        walk_aggregate(c, depth, type, cls, inner, slot.pad_after);
        if (inner)
            initializer_error(run, msg::kTooManyInitializations);
        at = at->next;
    } else if (at && !at->expr) {
        initializer_error(run, msg::kIllegalInit);
        at = at->next;
    } else if (at && depth == 0 && context == 0 && run.declare.local_level == 0) {
        initializer_error(run, msg::kBraceExpected);
        at = at->next;
    } else {
        if (at)
            report_diagnostic(run, msg::kPartiallyBracketed, DiagnosticKind::kWarning);
        walk_aggregate(c, depth, type, cls, at, slot.pad_after);
    }
}

std::string target_space_block(const OperandDesc& target, InitBlock& block)
{
    block.bit = target.typeCode == ot::kBit;
    if (block.bit)
        block.space = space::kBit;
    else if (target.addrKind == addr_kind::kAddressOfName)
        block.space = operand_space_to_space(target.space);
    else
        block.space = operand_space_to_space(target.addrKind);
    return target.name ? target.name : "";
}

}  // namespace

long initializer_elements(CompileRun& run, const TypeAttr& array, InitNode* items)
{
    TypeAttr element = element_type(run, array);
    long elements = 0;
    for (InitNode* at = items; at; ++elements) {
        InitNode* before = at;
        skip_object(run, element, at);
        if (at == before)   // an element that takes no item (no member takes one) takes it whole
            at = at->next;
    }
    return elements;
}

void init_walk(InitContext& c, int context, int depth, const TypeAttr& type, InitNode*& at, int pad_after,
               bool merge, long slot)
{
    walk(c, context, depth, type, at, Slot{slot, pad_after, merge, nullptr});
}

InitBlock* build_init_block(CompileRun& run, const OperandDesc* target, const TypeAttr& given, InitNode* init,
                            int storage_class, bool in_function, std::vector<DeferredStore>* deferred)
{
    if ((!given.baseType && !given.derivation) || !init) {
        initializer_internal(run, msg::kStorageInternal, kPlaceWalkType, false);
        return nullptr;
    }
    TypeAttr type = resolved_type(run, given);
    InitBlock block;
    block.capacity = std::labs(type.size);
    int list = init_list::kImage;
    if (target) {
        list = storage_class == storage::kStatic ? init_list::kStatic : init_list::kGlobal;
        block.in_function = list == init_list::kStatic && in_function;
        block.target = target_space_block(*target, block);
    } else {
        block.code_image = true;
        block.space = space::kCode;
        // Image labels are numbered with the code labels of the unit.
        block.label_number = ++run.next_label;
    }
    long capacity = block.capacity;
    std::vector<InitBlock>* blocks = block_list(run, list);
    blocks->push_back(std::move(block));
    // A code image whose values may be left to code takes any value an assignment takes.
    std::vector<DeferredStore>* left_to_code = target ? nullptr : deferred;
    InitContext c{run, list, left_to_code == nullptr};
    c.deferred = left_to_code;
    InitNode* at = init;
    init_walk(c, 0, 0, type, at, 0, false, capacity);
    InitBlock& built = blocks->back();
    built.partial = c.incomplete;
    run.initializers.incomplete = c.incomplete;
    long used = 0;
    for (const InitValue& v : built.values)
        used += std::labs(static_cast<long>(v.size)) + v.zero_fill;
    if (built.values.empty()) {
        built.trailing_zeros = built.capacity;
    } else if (used > built.capacity) {
        if (!c.full)
            initializer_error(run, msg::kTooManyInitializers);
    } else {
        built.trailing_zeros = built.capacity - used;
    }
    return &built;
}
