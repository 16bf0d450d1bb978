// Type numbers by the class of the type: its first derivation node, else its base. A pointer
// or array takes its number before the type it refers to, so that the numbers follow the
// declaration from the outside in, and its record follows that type's records.
#include "debug_info/type_numbers.h"

#include "debug_info/side_file_buffers.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "object_record.h"
#include "run.h"

namespace {

constexpr uint8_t kPointerEntryFixed = 5;
constexpr uint8_t kTypeItemFixed = 6;
// The bytes after the length byte up to the name: the fixed part length, the fixed part and
// the member count.
constexpr std::size_t kTypeItemHead = 1 + kTypeItemFixed;

bool is_unsigned(const BasicTypeRec* basic)
{
    return basic && basic->sign == signedness::kUnsigned;
}

int new_type_number(CompileRun& run)
{
    return --run.declare.type_id_counter;
}

// A far pointer takes four bytes. The distance is weighed as the declaration's size was,
// but without its warning, which the declaration has already given.
unsigned pointer_type_size(CompileRun& run, const TypeAttr& attr)
{
    int given = pointee_distance(run, attr);
    int data_model = run.params.genDataModel;
    bool far = given == distance::kFar ? data_model > 2 : given == distance::kNone && data_model > 3;
    return far ? 4 : 2;
}

int pointer_type(CompileRun& run, int dist, int mem_space, BaseTypeRec* base, DerivNode* node)
{
    int number = new_type_number(run);
    int target = dbg_type_index(run, dist, mem_space, base, node->next, false);
    TypeAttr attr{mem_space, 0, dist, 0, type_class::kPointer, base, node};
    unsigned size = pointer_type_size(run, attr);
    std::vector<uint8_t> entry;
    ByteAppender(entry).u8(kPointerEntryFixed).u8(dbg_symbol_space(run, pointee_space(run, attr)))
        .u8(size).u8(0).u16(static_cast<unsigned>(target));
    dbg_begin_type_item(run, encode_type_item({number, size, type_def_kind::kPointer, 1, {}}, entry));
    return number;
}

int array_type(CompileRun& run, int dist, int mem_space, BaseTypeRec* base, DerivNode* node)
{
    int number = new_type_number(run);
    int element = dbg_type_index(run, dist, mem_space, base, node->next, false);
    std::vector<uint8_t> entry;
    ByteAppender(entry).u8(kIndexEntryFixed).u16(static_cast<unsigned>(element));
    unsigned dimension = static_cast<unsigned>(node->arg);
    dbg_begin_type_item(run, encode_type_item({number, dimension, type_def_kind::kArray, 1, {}}, entry));
    return number;
}

// A struct, union, enumeration or typedef name has its declaration's number; anything else
// of this class is a bit field (whose base is the two-byte integer), numbered anew.
int aggregate_type(CompileRun& run, const BaseTypeRec* base, bool bit_field)
{
    if (!bit_field && base->kind == base_kind::kComplex && base->detail) {
        switch (base->code) {
        case complex_code::kStruct:
        case complex_code::kUnion:
            return static_cast<const TagInfo*>(base->detail)->id;
        case complex_code::kEnum:
            return static_cast<const EnumInfo*>(base->detail)->id;
        case complex_code::kTypedefName:
            return static_cast<const TypeNameEntry*>(base->detail)->id;
        default:
            break;
        }
    }
    return new_type_number(run);
}

bool is_two_byte_integer(const BaseTypeRec* base)
{
    auto* basic = static_cast<const BasicTypeRec*>(base->detail);
    return basic && basic->base == base_code::kTwoByteInt;
}

}  // namespace

int dbg_basic_type_index(const BasicTypeRec* basic)
{
    using namespace debug_type;
    bool no_sign = !is_unsigned(basic);
    switch (basic ? basic->base : base_code::kNone) {
    case base_code::kVoid: return kVoid;
    case base_code::kChar: return no_sign ? kSignedChar : kUnsignedChar;
    case base_code::kByte: return kUnsignedChar;
    case base_code::kFloat: return kFloat;
    case base_code::kDouble: return kDouble;
    case base_code::kBit: return kBit;
    case base_code::kWord: return kUnsignedInt;
    case base_code::kTwoByteInt: return no_sign ? kInt : kUnsignedInt;
    default:  // int, and a base left open, which counts as int
        if (basic && basic->modifier == size_modifier::kLong)
            return no_sign ? kLong : kUnsignedLong;
        return no_sign ? kInt : kUnsignedInt;
    }
}

int dbg_type_index(CompileRun& run, int dist, int mem_space, BaseTypeRec* base, DerivNode* derivation,
                   bool bit_field)
{
    if (derivation) {
        switch (derivation->kind) {
        case deriv_kind::kPointer: return pointer_type(run, dist, mem_space, base, derivation);
        case deriv_kind::kArray: return array_type(run, dist, mem_space, base, derivation);
        default: return 0;   // a function type has no record of its own here
        }
    }
    if (!base)
        return 0;
    if (base->kind != base_kind::kComplex && !is_two_byte_integer(base))
        return dbg_basic_type_index(static_cast<const BasicTypeRec*>(base->detail));
    return aggregate_type(run, base, bit_field);
}

int dbg_symbol_type_index(CompileRun& run, const SymbolRec& sym)
{
    return dbg_type_index(run, sym.distance, sym.memSpace, sym.baseType, sym.derivation, false);
}

int dbg_object_space(CompileRun& run, const SymbolRec& sym)
{
    switch (sym.typeClass) {
    case type_class::kPointer: {
        int own = sym.derivation ? sym.derivation->memSpace : space::kNone;
        return own != space::kNone ? own : default_data_space(run);
    }
    case type_class::kArray:
        return array_symbol_space(run, sym);
    case type_class::kBasic:
    case type_class::kAggregate:
    case type_class::kFunction:
        return sym.memSpace;
    default:
        return space::kNone;
    }
}

uint8_t dbg_symbol_space(const CompileRun& run, int mem_space)
{
    if (mem_space == space::kNone)
        mem_space = default_data_space(run);
    switch (mem_space) {
    case space::kSfr: return debug_space::kSfr;
    case space::kXdata: return debug_space::kXdata;
    case space::kCode:
    case space::kBit: return debug_space::kCode;
    default: return debug_space::kData;   // direct, plain and bit-addressable DATA
    }
}

int dbg_block_segment_code(int mem_space, bool initialized)
{
    switch (mem_space) {
    case space::kCode: return block_segment::kCode;
    case space::kXdata: return block_segment::kXdata;
    case space::kBit: return block_segment::kBit;
    case space::kDataBit: return block_segment::kBitAddressable;
    case space::kDataDirect: return block_segment::kDirectData;
    case space::kData: return initialized ? block_segment::kInitialized : block_segment::kUninitialized;
    default: return block_segment::kUninitialized;
    }
}

std::vector<uint8_t> encode_type_item(const TypeItemHead& head, std::span<const uint8_t> entries)
{
    std::vector<uint8_t> item;
    std::string_view name = head.name.substr(0, 255);
    // The length byte counts what follows it; a long aggregate keeps its low byte, which no
    // reader relies on, since every part of the item says its own size.
    std::size_t length = type_item_size(name.size(), entries.size()) - 1;
    ByteAppender(item).u8(static_cast<unsigned>(length & 0xFF)).u8(kTypeItemFixed)
        .u16(static_cast<unsigned>(head.type_index)).u16(head.size).u8(head.kind)
        .u8(head.member_count).name(name).bytes(entries);
    return item;
}

std::size_t type_item_size(std::size_t name_size, std::size_t entries_size)
{
    return 1 + kTypeItemHead + 1 + name_size + entries_size;
}
