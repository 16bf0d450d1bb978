// Records of declared types. An aggregate's record names every member, so the whole item must
// fit one record: names adding up to more than the record can carry, or an item that would
// not fit the record's room, give warning 21 and no record at all rather than a record cut
// short or run past its room.
#include "debug_info/type_records.h"

#include <cstdlib>
#include <cstring>

#include "debug_info/debug_info.h"
#include "debug_info/side_file_buffers.h"
#include "debug_info/type_numbers.h"
#include "diagnostics/diagnostics.h"
#include "model/enum_types.h"
#include "model/type_size.h"
#include "object_record.h"
#include "run.h"

namespace {

// The same cut that encode_type_item makes on an item's own name, so the sizes worked out here
// match the bytes written.
constexpr std::size_t kNameLimit = 255;
constexpr std::size_t kMemberNamesLimit = 3700;
// Two layouts share this length: a bit field's base type number with its bit offset and width, and
// a member's type number with its two-byte offset.
constexpr uint8_t kMemberEntryFixed = 4;
// Written once ahead of the constants, not before each one; it is the size of a constant's value.
constexpr uint8_t kEnumEntryFixed = 2;

std::string_view limited_name(const char* name)
{
    return name ? std::string_view(name).substr(0, kNameLimit) : std::string_view();
}

// Keeps the low 16 bits, so a constant of -1 goes out as 65535.
unsigned as_u16(long value)
{
    return static_cast<unsigned>(value) & 0xFFFF;
}

// Whether an item of `names` characters of member names and `item_size` bytes is written; if
// not, warning 21.
bool item_fits(CompileRun& run, std::size_t names, std::size_t item_size)
{
    // The largest item that passes is 3996 bytes. It can use the whole room because
    // dbg_begin_type_item empties the buffer before adding it.
    constexpr std::size_t kFrame = 3 + 1;   // type, length, checksum
    if (names <= kMemberNamesLimit && item_size + kFrame <= kDebugRecordRoom)
        return true;
    report_diagnostic(run, msg::kDebugInformationOverflow, DiagnosticKind::kWarning);
    return false;
}

// The bit field's record, under the member's number; its name is left out when the member
// is one of the unnamed fillers, whose names begin with "0".
std::vector<uint8_t> bit_field_item(CompileRun& run, MemberRec& m, int number)
{
    int base_class = 0;
    long size = base_type_size(run, m.baseType, base_class);
    std::vector<uint8_t> entry;
    // Without a base record the index function gets null and answers with plain int, 3.
    auto* basic = m.baseType ? static_cast<const BasicTypeRec*>(m.baseType->detail) : nullptr;
    ByteAppender(entry).u8(kMemberEntryFixed).u16(static_cast<unsigned>(dbg_basic_type_index(basic)))
        .u8(static_cast<unsigned>(m.bitOffset)).u8(static_cast<unsigned>(m.bitWidth));
    std::string_view name = limited_name(m.name);
    if (!name.empty() && name.front() == '0')
        name = {};
    return encode_type_item({number, as_u16(size), type_def_kind::kBitField, 1, name}, entry);
}

// Counts names at full length, before the cut: a 300-character name adds 300 here but 255 to the
// entries' size.
std::size_t member_names(const TagInfo& tag)
{
    std::size_t total = 0;
    for (const MemberRec* m = tag.members; m; m = m->next)
        total += m->name ? std::strlen(m->name) : 0;
    return total;
}

}  // namespace

int dbg_struct_record(CompileRun& run, TagInfo& tag, bool is_union)
{
    // The size is settled before any member is numbered, so an aggregate that does not fit uses up
    // no type numbers and leaves no pointer or array records behind.
    std::size_t names = member_names(tag);
    std::size_t entries_size = 0;
    unsigned count = 0;
    // Length byte, fixed part, name length byte and name: a member called "next" takes 1 + 4 + 1 +
    // 4 = 10 bytes.
    for (const MemberRec* m = tag.members; m; m = m->next, ++count)
        entries_size += 1 + kMemberEntryFixed + 1 + limited_name(m->name).size();
    if (!item_fits(run, names, type_item_size(limited_name(tag.name).size(), entries_size)))
        return debug_type::kOverflowedAggregate;
    // All members are numbered before the first bit-field item is added. Numbering a pointer or
    // array member starts a record of its own, which would otherwise split the record that the bit
    // fields share.
    std::vector<int> numbers;
    for (MemberRec* m = tag.members; m; m = m->next)
        numbers.push_back(dbg_type_index(run, m->distance, m->memSpace, m->baseType, m->derivation,
                                         m->isBitField != 0));
    bool first_bit_field = true;
    std::size_t i = 0;
    for (MemberRec* m = tag.members; m; m = m->next, ++i) {
        if (!m->isBitField)
            continue;
        std::vector<uint8_t> item = bit_field_item(run, *m, numbers[i]);
        if (first_bit_field)
            dbg_begin_type_item(run, item);
        else
            dbg_continue_type_item(run, item);
        first_bit_field = false;
    }
    dbg_flush_types(run);
    std::vector<uint8_t> entries;
    ByteAppender out(entries);
    i = 0;
    for (const MemberRec* m = tag.members; m; m = m->next, ++i) {
        // endOffset lies just past the member: a two-byte member ending at 6 starts at 4.
        long offset = is_union ? 0 : m->endOffset - m->size;
        out.u8(kMemberEntryFixed).u16(static_cast<unsigned>(numbers[i])).u16(as_u16(offset)).name(limited_name(m->name));
    }
    uint8_t kind = is_union ? type_def_kind::kUnion : type_def_kind::kStruct;
    // The item stays in the types buffer until the next type item begins or the caller flushes, so
    // a caller must end with dbg_flush_types.
    dbg_begin_type_item(run, encode_type_item({tag.id, as_u16(tag.size), kind, count, limited_name(tag.name)}, entries));
    return tag.id;
}

// Constants need no type numbers, so the entries can be built first and measured afterwards. A
// constant called "RED" takes two bytes of value, a length byte and three characters.
int dbg_enum_record(CompileRun& run, EnumInfo& info)
{
    std::size_t names = 0;
    unsigned count = 0;
    std::vector<uint8_t> entries;
    ByteAppender out(entries);
    out.u8(kEnumEntryFixed);
    for (const EnumConst* c = info.constants; c; c = c->next, ++count) {
        names += c->name ? std::strlen(c->name) : 0;
        out.u16(as_u16(c->value)).name(limited_name(c->name));
    }
    if (!item_fits(run, names, type_item_size(limited_name(info.name).size(), entries.size())))
        return debug_type::kOverflowedAggregate;
    auto size = static_cast<unsigned>(enumeration_size(run, &info));
    dbg_begin_type_item(run,
                        encode_type_item({info.id, size, type_def_kind::kEnum, count, limited_name(info.name)}, entries));
    return info.id;
}

// The entry's kind alone decides how detail is cast, so the two must agree. The returned number is
// dropped, and an entry without a detail record writes nothing.
void dbg_tag_record(CompileRun& run, TypeNameEntry& entry)
{
    if (!entry.baseType || !entry.baseType->detail)
        return;
    switch (entry.kind) {
    case tag_kind::kStruct:
    case tag_kind::kUnion:
        dbg_struct_record(run, *static_cast<TagInfo*>(entry.baseType->detail), entry.kind == tag_kind::kUnion);
        break;
    case tag_kind::kEnum:
        dbg_enum_record(run, *static_cast<EnumInfo*>(entry.baseType->detail));
        break;
    default:
        break;
    }
}

int dbg_typedef_record(CompileRun& run, TypeNameEntry& entry)
{
    // Numbering the named type first puts its pointer or array records ahead of the typedef that
    // refers to them.
    int named = dbg_type_index(run, entry.distance, entry.memSpace, entry.baseType, entry.derivation, false);
    std::vector<uint8_t> body;
    ByteAppender(body).u8(kIndexEntryFixed).u16(static_cast<unsigned>(named));
    dbg_begin_type_item(run, encode_type_item({entry.id, as_u16(entry.size), type_def_kind::kTypedef, 1,
                                               limited_name(entry.name)}, body));
    return entry.id;
}

namespace {

// The parameters' numbers: those the function's parameters record stored, or, when it stored
// none, computed now and stored for later.
void parameter_numbers(CompileRun& run, ParamList& params)
{
    // The caller has checked that the table exists and count is above zero. Numbering a pointer
    // parameter again would write a second record under another number, so stored numbers are
    // reused.
    if (params.argTable[0] != 0)
        return;
    long i = 0;
    for (SymbolRec* p = params.first; p && i < params.count; p = p->next, ++i)
        params.argTable[i] = dbg_symbol_type_index(run, *p);
}

}  // namespace

// A null parameter list still gives a record, holding just the return entry. A list that is
// present but empty, or has no number table, gives type 0 and takes no number.
int dbg_function_record(CompileRun& run, FunctionRec& f)
{
    ParamList* params = f.params;
    bool has_parameters = params && params->first && params->argTable && params->count > 0;
    if (params && !has_parameters)
        return 0;
    // Taken before the return type's number: with the counter at -5, a function returning a char
    // pointer gets -6 and the pointer -7, yet the pointer's record goes out first.
    int number = --run.declare.type_id_counter;
    int returned = dbg_type_index(run, f.returnDistance, space::kNone, f.returnBase, f.returnDerivation, false);
    std::vector<uint8_t> entries;
    ByteAppender out(entries);
    out.u8(kIndexEntryFixed).u16(static_cast<unsigned>(returned)).name(limited_name(f.name));
    // The return entry, which carries the function's own name, counts as the first; two parameters
    // make the count 3.
    unsigned count = 1;
    if (params) {
        parameter_numbers(run, *params);
        long i = 0;
        for (const SymbolRec* p = params->first; p && i < params->count; p = p->next, ++i, ++count)
            out.u8(kIndexEntryFixed).u16(static_cast<unsigned>(params->argTable[i])).name(limited_name(p->name));
    }
    std::string_view name = limited_name(f.name);
    // Passing 0 for the names leaves the record's room as the sole limit. On failure the
    // function's type is 0, while its number and the records made for its return type and
    // parameters stay used.
    if (!item_fits(run, 0, type_item_size(name.size(), entries.size())))
        return 0;
    dbg_begin_type_item(run, encode_type_item({number, 0, type_def_kind::kFunction, count, name}, entries));
    return number;
}
