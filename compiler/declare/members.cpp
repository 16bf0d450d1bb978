// Members of the structure or union being defined. The running offset is TagInfo.size; a
// struct lays its members one after the other and packs bit fields into 16-bit words, a
// union lays them all at offset 0 and is as large as its largest member.
#include <algorithm>
#include <cstdlib>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "declare/tags.h"
#include "diagnostics/declaration_messages.h"
#include "model/alignment.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceMemberKind = 131;
constexpr long kPlacePadEnd = 132;
constexpr int kWordBits = 16;
constexpr long kWordSize = 2;

struct Structure {
    BaseTypeRec* base;
    TagInfo* info;
    bool is_union;
};

// The structure whose body is being read: the base of the set around the member's.
bool enclosing_structure(CompileRun& run, Structure& s)
{
    DeclSpecifiers& member_set = current_specifiers(run);
    BaseTypeRec* base = member_set.outer ? member_set.outer->baseType : nullptr;
    if (!base || base->kind != base_kind::kComplex ||
        (base->code != complex_code::kStruct && base->code != complex_code::kUnion) || !base->detail)
        return false;
    s = {base, static_cast<TagInfo*>(base->detail), base->code == complex_code::kUnion};
    return true;
}

const BasicTypeRec* basic_of(const BaseTypeRec* base)
{
    return base && base->kind == base_kind::kBasic ? static_cast<const BasicTypeRec*>(base->detail) : nullptr;
}

// A bit field is declared int, signed or unsigned, never long.
bool bit_field_type_ok(const TypeAttr& declared)
{
    TypeAttr attr = type_attr_resolve(declared);
    const BasicTypeRec* b = basic_of(attr.baseType);
    return b && !attr.derivation && (b->base == base_code::kInt || b->base == base_code::kNone) &&
           b->modifier != size_modifier::kLong;
}

bool same_structure_tag(const BaseTypeRec* base, const Structure& s)
{
    if (!base || base->kind != base_kind::kComplex || base->code != s.base->code)
        return false;
    auto* info = static_cast<const TagInfo*>(base->detail);
    return info == s.info || (info && info->name && s.info->name && same_name(info->name, s.info->name));
}

// A bit member is allowed only among bits of a file-level struct; false ends the member.
bool bit_member_allowed(CompileRun& run, MemberRec& m, const Structure& s)
{
    m.size = -1;
    const char* inside = nullptr;
    if (s.is_union)
        inside = "union";
    else if (m.derivation)
        inside = "";
    else if (run.declare.local_level > 0)
        inside = "local structure";
    if (inside && *inside) {
        report_diagnostic(run, msg::kBitNotAllowedInside, DiagnosticKind::kError, MessageArgs(inside));
        m.typeClass = type_class::kBasic;
        return false;
    }
    if (inside) {
        report_diagnostic(run, msg::kBitModifiers, DiagnosticKind::kError);
        return false;
    }
    if (m.next && m.next->size != -1) {
        report_diagnostic(run, msg::kNotOnlyBits, DiagnosticKind::kError);
        m.typeClass = type_class::kBasic;
        return false;
    }
    return true;
}

long member_size(CompileRun& run, MemberRec& m)
{
    TypeAttr attr = member_type_attr(m);
    int base_class = 0;
    if (!m.derivation)
        return base_type_size(run, m.baseType, base_class);
    switch (m.derivation->kind) {
    case deriv_kind::kPointer:
        return pointer_size(run, pointee_distance(run, attr));
    case deriv_kind::kArray:
        return array_size(run, base_type_size(run, m.baseType, base_class), attr);
    case deriv_kind::kFunction:
        report_diagnostic(run, msg::kFunctionModifierHere, DiagnosticKind::kError);
        return 0;
    default:
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceMemberKind));
        abort_compile(run);
    }
}

void count_member(CompileRun& run, const MemberRec& m, const Structure& s)
{
    TagInfo& info = *s.info;
    long raw = m.isBitField ? kWordSize : m.size;
    if (!s.is_union)
        info.rawSize += raw;
    else if (raw > info.rawSize)
        info.rawSize = raw;
    int count = 1;
    TypeAttr attr = type_attr_resolve(member_type_attr(m));
    if (type_class_of(run, attr) == type_class::kAggregate && attr.baseType &&
        (attr.baseType->code == complex_code::kStruct || attr.baseType->code == complex_code::kUnion) &&
        attr.baseType->detail)
        count = static_cast<const TagInfo*>(attr.baseType->detail)->memberCount;
    if (!s.is_union)
        info.memberCount += count;
    else if (info.memberCount == 0)
        info.memberCount = count;
}

// A struct member starts at the running offset, moved to a word for a type that needs one;
// a union member always starts at 0, so only its size is rounded.
void align_member(CompileRun& run, MemberRec& m, const Structure& s)
{
    m.padAfter = 0;
    long start = s.is_union ? 0 : s.info->size;
    long offset = start;
    long size = m.size;
    align_storage_offset(run, offset, size, 0, m.baseType, m.derivation);
    if (offset != start && m.next)
        m.next->padAfter = 1;
    if (size != m.size)
        m.padAfter = 1;
    if (!s.is_union)
        s.info->size = offset;
    m.size = size;
}

// Places a bit field in the current word or starts the next one; true when it starts one.
bool pack_bit_field(CompileRun& run, MemberRec& m, const Structure& s)
{
    int& position = run.declare.bit_position;
    if (s.is_union) {
        m.bitOffset = 0;
        return true;
    }
    if (position + m.bitWidth <= kWordBits) {
        bool first_of_word = position == 0;
        m.bitOffset = position;
        if (!first_of_word)
            s.info->rawSize -= kWordSize;
        position += m.bitWidth;
        return first_of_word;
    }
    m.bitOffset = 0;
    position = m.bitWidth;
    return true;
}

// A struct member ends at the running offset after it; a union member ends at its own size,
// and the union is as large as the largest.
void place_member(CompileRun& run, MemberRec& m, const Structure& s)
{
    bool starts_word = m.isBitField ? pack_bit_field(run, m, s) : true;
    long& offset = s.info->size;
    long occupies = m.isBitField ? (starts_word ? kWordSize : 0) : m.size;
    if (!s.is_union) {
        offset += occupies;
        m.endOffset = offset;
    } else {
        offset = std::max(offset, occupies);
        m.endOffset = m.size;
    }
    if (std::labs(offset) > kMaxTypeSize)
        report_diagnostic(run, msg::kStructTooBig, DiagnosticKind::kFatal);
}

MemberRec* new_member(CompileRun& run, const Structure& s)
{
    auto* m = static_cast<MemberRec*>(tracked_calloc(run, 1, sizeof(MemberRec)));
    m->derivation = take_derivation(run);
    m->baseType = specifier_base(run);
    m->next = s.info->members;
    s.info->members = m;
    return m;
}

// A member of the structure's own type, or an array of such (of any rank): the structure is
// still incomplete inside its braces, and such a member would contain the structure itself.
bool member_holds_its_structure(const MemberRec& m, const Structure& s)
{
    for (const DerivNode* d = m.derivation; d; d = d->next)
        if (d->kind != deriv_kind::kArray)
            return false;
    return same_structure_tag(m.baseType, s);
}

// Steps of a member up to its size; false ends the member there.
bool describe_member(CompileRun& run, MemberRec& m, const Structure& s, bool bit_field, long width)
{
    DeclContext& c = current_context(run);
    if (member_holds_its_structure(m, s)) {
        report_diagnostic(run, msg::kUndefinedStructUnion, DiagnosticKind::kError,
                          MessageArgs(s.info->name ? s.info->name : ""));
        // The member is kept as an int (an array keeps its dimensions): a structure that held
        // itself would have no end to its size or to any walk of its members.
        m.baseType = run.declare.shared.plain_int();
    }
    copy_base_type(run, &m.baseType, false);
    if (!bit_field && c.name[0] == '\0')
        report_diagnostic(run, msg::kMemberNameMissing, DiagnosticKind::kError);
    if (c.name[0] != '\0')
        m.name = tracked_strdup(run, c.name);
    if (bit_field) {
        if (!bit_field_type_ok(member_type_attr(m)))
            report_diagnostic(run, msg::kBitFieldType, DiagnosticKind::kError);
        copy_base_type(run, &m.baseType, true);
        m.isBitField = 1;
        if (width < 1 || width > kWordBits)
            report_diagnostic(run, msg::kBitFieldTooLarge, DiagnosticKind::kError);
        // A refused width is kept within the unit so later masks and shifts stay defined.
        m.bitWidth = static_cast<int>(std::clamp(width, 1L, static_cast<long>(kWordBits)));
    } else {
        run.declare.bit_position = 0;
    }
    if (m.derivation && m.derivation->kind == deriv_kind::kFunction) {
        report_diagnostic(run, msg::kFunctionMember, DiagnosticKind::kError);
        return false;
    }
    m.memSpace = c.specifiers ? current_specifiers(run).memSpace : space::kNone;
    m.distance = c.distance;
    if (is_bit_base(m.baseType) && !bit_member_allowed(run, m, s))
        return false;
    if (m.next && m.next->size == -1 && !is_bit_base(m.baseType)) {
        report_diagnostic(run, msg::kNotOnlyBits, DiagnosticKind::kError);
        return false;
    }
    return true;
}

// A member lies where its structure does: a space word that would place the member itself
// elsewhere is refused, while one that names where a pointer member points is its type.
void check_member_qualities(CompileRun& run, MemberRec& m)
{
    if (declared_object_space(run, member_type_attr(m), false) != space::kNone)
        report_diagnostic(run, msg::kSpaceNotAllowed, DiagnosticKind::kError,
                          MessageArgs("struct/union member"));
    if (record_distance(run, &m, 1) != distance::kNone) {
        report_diagnostic(run, msg::kNoDistanceQualifier, DiagnosticKind::kWarning,
                          MessageArgs("struct/union member"));
        set_record_distance(run, &m, 1, distance::kNone);
    }
}

void declare_member_of(CompileRun& run, const Structure& s, bool bit_field, long width)
{
    DeclContext& c = current_context(run);
    for (const MemberRec* m = s.info->members; m; m = m->next)
        if (c.name[0] != '\0' && m->name && same_name(m->name, c.name)) {
            report_diagnostic(run, msg::kMemberRepeated, DiagnosticKind::kError, MessageArgs(c.name));
            return;
        }
    MemberRec& m = *new_member(run, s);
    if (!describe_member(run, m, s, bit_field, width))
        return;
    check_member_qualities(run, m);
    m.size = member_size(run, m);
    if (m.size == 0) {
        report_diagnostic(run, msg::kZeroMemberSize, DiagnosticKind::kError, MessageArgs(m.name ? m.name : ""));
        m.typeClass = type_class::kUnknown;
        return;
    }
    if (std::labs(m.size) > kMaxTypeSize)
        report_diagnostic(run, msg::kMemberTooBig, DiagnosticKind::kFatal, MessageArgs(m.name ? m.name : ""));
    count_member(run, m, s);
    align_member(run, m, s);
    place_member(run, m, s);
    TypeAttr attr = member_type_attr(m);
    type_size(run, attr);
    m.typeClass = attr.typeClass;
}

}  // namespace

void declare_member(CompileRun& run, bool bit_field, long width)
{
    Structure s{};
    if (!enclosing_structure(run, s))
        report_diagnostic(run, msg::kIllegalStructDeclaration, DiagnosticKind::kError);
    else
        declare_member_of(run, s, bit_field, width);
    declarator_reset(run);
}

// An unnamed bit field of width 0 is no member: it only closes the word of the bit fields
// before it, so that the next bit field starts a word of its own.
void declare_unnamed_bit_field(CompileRun& run, long width)
{
    Structure s{};
    if (width != 0 || !enclosing_structure(run, s)) {
        declare_member(run, true, width);
        return;
    }
    TypeAttr declared{};
    declared.baseType = specifier_base(run);
    if (!bit_field_type_ok(declared))
        report_diagnostic(run, msg::kBitFieldType, DiagnosticKind::kError);
    run.declare.bit_position = 0;
    declarator_reset(run);
}

void member_declaration_end(CompileRun& run)
{
    decl_new_base_type(run);
}

void struct_pad_end(CompileRun& run)
{
    BaseTypeRec* base = specifier_base(run);
    if (!base || base->kind != base_kind::kComplex || !base->detail ||
        (base->code != complex_code::kStruct && base->code != complex_code::kUnion)) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlacePadEnd));
        abort_compile(run);
    }
    auto* info = static_cast<TagInfo*>(base->detail);
    if (info->size <= 0 || info->size % 2 == 0)
        return;
    ++info->size;
    MemberRec* padded = info->members;
    if (base->code == complex_code::kUnion)
        while (padded && padded->next)
            padded = padded->next;
    if (padded)
        padded->padAfter = 1;
}

long struct_body_end(CompileRun& run, long type)
{
    if (type == 0)
        return 0;   // a refused specifier stacked no member set
    decl_struct_end(run);
    struct_pad_end(run);
    return type;
}
