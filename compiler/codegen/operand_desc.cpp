// The descriptor's constructors, predicates and constant access. The constant is kept as the
// little-endian bytes of the target, so every read and write goes through memcpy-style byte
// access and never through the host's layout of a float or double.
#include "codegen/operand_desc.h"

#include <cmath>
#include <cstring>

#include "codegen/gen_error.h"
#include "codegen/registers.h"
#include "memory/tracked_heap.h"
#include "model/records.h"

namespace {

namespace ot = operand_type;

// Places of the consistency checks of this file.
constexpr long kPlaceConstValueType = 14001;
constexpr long kPlaceSetConstValueType = 14002;
constexpr long kPlaceMemSpace = 14003;

// Starts at byte 7, so that byte 0 ends up least significant: bytes 34h, 12h and six zeros give
// 0x1234.
uint64_t const_bits(const OperandDesc& d)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | d.constValue[i];
    return bits;
}

// Writes only the lowest bytes asked for and leaves the others as they were. A 4-byte write of
// 0x1234 stores 34h, 12h, 0, 0 and keeps bytes 4 to 7.
void set_const_bits(OperandDesc& d, uint64_t bits, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        d.constValue[i] = static_cast<uint8_t>(bits >> (8 * i));
}

// A register number tells the width but not the sign, so integer registers are given unsigned
// types. kNone means the number belongs to none of the four classes.
OperandType register_type(RegisterNumber r)
{
    if (is_byte_reg(r))
        return ot::kUnsignedChar;
    if (is_word_reg(r))
        return ot::kUnsignedInt;
    if (is_double_reg(r))
        return ot::kUnsignedLong;
    if (is_quad_reg(r))
        return ot::kDouble;
    return ot::kNone;
}

}  // namespace

// Wraps modulo 2^32, because converting a double outside the range of uint32_t directly is
// undefined in C++. Infinities and NaN give 0.
uint32_t double_to_word(double value)
{
    if (!std::isfinite(value))
        return 0;
    // fmod keeps the sign of its first argument, so -1.5 becomes -1 here and 4294967295 after the
    // addition below; 4294967297 becomes 1.
    double whole = std::fmod(std::trunc(value), 4294967296.0);
    if (whole < 0)
        whole += 4294967296.0;
    return static_cast<uint32_t>(whole);
}

// Gives the 32-bit form in which a 16-bit constant is kept: 0xFFFF becomes 0xFFFFFFFF for a signed
// type and stays 0x0000FFFF for an unsigned one. Other types, chars included, pass through
// unchanged.
uint32_t narrowed_word(OperandType type, uint32_t word)
{
    switch (type) {
    case ot::kInt: case ot::kSignedField:
        return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(word & 0xFFFF)));
    case ot::kUnsignedInt: case ot::kUnsignedField:
        return word & 0xFFFF;
    default:
        return word;
    }
}

uint8_t const_byte(const OperandDesc& d) { return d.constValue[0]; }

uint32_t const_word(const OperandDesc& d) { return static_cast<uint32_t>(const_bits(d)); }

// The index must be 0 to 3 to stay within the eight value bytes. For 0x12345678, word 0 is 0x5678
// and word 1 is 0x1234.
uint32_t const_word16(const OperandDesc& d, int i)
{
    auto at = static_cast<std::size_t>(2 * i);
    return static_cast<uint32_t>(d.constValue[at]) | static_cast<uint32_t>(d.constValue[at + 1]) << 8;
}

// Goes through an integer holding the bits, so the byte order of the host does not matter; the
// host's float must still be a 32-bit value in the target's format.
float const_float(const OperandDesc& d)
{
    uint32_t bits = const_word(d);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double const_double(const OperandDesc& d)
{
    uint64_t bits = const_bits(d);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The upper bytes stay as they are and carry no sign. A char -1 in a cleared descriptor reads as
// 255 through const_word, so chars should be read with const_byte.
void set_const_byte(OperandDesc& d, uint8_t value) { d.constValue[0] = value; }

void set_const_word(OperandDesc& d, uint32_t value) { set_const_bits(d, value, 4); }

void set_const_float(OperandDesc& d, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    set_const_word(d, bits);
}

void set_const_double(OperandDesc& d, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    set_const_bits(d, bits, 8);
}

// Leaves the size untouched for a code outside the table or marked -1, so the caller's earlier
// value serves as the default.
void type_code_size(OperandType code, int32_t& size)
{
    // Sizes of codes 1 to 19; -1 marks the codes whose size the descriptor carries.
    static constexpr int32_t kSizes[] = {-1, 0, 1, 2, 2, 1, 1, 2, 2, 4, 4, 4, -1, -1, -1, 2, 4, 2, 4, 8};
    if (code >= 1 && code <= 19 && kSizes[code] >= 0)
        size = kSizes[code];
}

int32_t operand_type_size(OperandType code)
{
    // The code itself is the starting value, so a code without a fixed size returns its own
    // number: 12 gives 12. The real size of such an operand has to come from its descriptor.
    int32_t size = code;
    type_code_size(code, size);
    return size;
}

int32_t type_size_of(OperandType code) { return operand_type_size(code); }

// Signedness may differ but width may not: int with unsigned int is accepted, int with long is
// not. Chars and pointers are never accepted, even when the two codes are equal.
bool same_width_integers(OperandType a, OperandType b)
{
    auto word = [](OperandType t) { return t == ot::kInt || t == ot::kUnsignedInt; };
    auto pair = [](OperandType t) { return t == ot::kLong || t == ot::kUnsignedLong; };
    return (word(a) && word(b)) || (pair(a) && pair(b));
}

// The range test depends on the order of the type codes; bit and double are named apart from it.
bool is_arith_type(OperandType t) { return t == ot::kBit || (t >= ot::kSignedChar && t <= ot::kFloat) || t == ot::kDouble; }
// Covers the pointer codes with and without a space, which must stay adjacent in the numbering.
bool is_pointer_type(OperandType t) { return t >= ot::kNearPointer && t <= ot::kFarPointerNoSpace; }
bool is_far_pointer_type(OperandType t) { return t == ot::kFarPointer || t == ot::kFarPointerNoSpace; }
bool is_bitfield_type(OperandType t) { return t == ot::kSignedField || t == ot::kUnsignedField; }
bool is_signed_type(OperandType t) { return t == ot::kSignedChar || t == ot::kInt || t == ot::kLong; }
bool is_char_code(OperandType t) { return t == ot::kSignedChar || t == ot::kUnsignedChar; }
bool is_long_code(OperandType t) { return t == ot::kLong || t == ot::kUnsignedLong; }
bool is_frame_kind(AddrKind k) { return k == addr_kind::kLocal || k == addr_kind::kParameter; }
bool is_standard_size(int32_t size) { return size == 1 || size == 2 || size == 4 || size == 8; }

// Forgets the name without freeing it, so whoever owns that string must still hold another pointer
// to it.
void operand_clear(OperandDesc& d)
{
    d.typeCode = 0;
    d.pointeeType = 0;
    d.size = 0;
    d.pointeeSize = 0;
    d.addrKind = 0;
    d.space = 0;
    std::memset(d.constValue, 0, sizeof d.constValue);
    d.name = nullptr;
    d.displacement = 0;
    d.reg = 0;
    d.frameOffset = 0;
}

// Since the value bytes were just cleared, the result is a constant zero of the type.
void operand_of_type(OperandDesc& d, OperandType type)
{
    operand_clear(d);
    d.typeCode = type;
    d.size = operand_type_size(type);
    d.addrKind = addr_kind::kConstant;
}

int32_t register_operand(OperandDesc& d, RegisterNumber reg)
{
    OperandType type = register_type(reg);
    // Must be read before the clear below, which wipes the type. A number in no register class
    // keeps the type the descriptor had; a word register always becomes an unsigned int of size 2.
    OperandType kept = type != ot::kNone ? type : d.typeCode;
    operand_clear(d);
    d.typeCode = kept;
    d.size = operand_type_size(kept);
    d.addrKind = addr_kind::kRegister;
    d.reg = reg;
    return d.size;
}

// The type and size are kept. The copy gives up the name so that only the original refers to it,
// and freeing both cannot release the string twice.
OperandDesc carry_operand(const OperandDesc& d)
{
    OperandDesc c = d;
    c.addrKind = addr_kind::kCarry;
    c.reg = reg::kNone;
    c.name = nullptr;
    return c;
}

void constant_operand_of(OperandDesc& d, OperandType type, int32_t value)
{
    operand_clear(d);
    // A pointer constant becomes an unsigned integer of the same width, so later code can treat it
    // as a plain number.
    if (type == ot::kNearPointer || type == ot::kNearPointerNoSpace)
        type = ot::kUnsignedInt;
    else if (type == ot::kFarPointer || type == ot::kFarPointerNoSpace)
        type = ot::kUnsignedLong;
    d.typeCode = type;
    d.size = operand_type_size(type);
    d.addrKind = addr_kind::kConstant;
    if (type == ot::kBit)
        set_const_word(d, value != 0 ? 1 : 0);
    else if (type == ot::kSignedChar || type == ot::kUnsignedChar)
        set_const_byte(d, static_cast<uint8_t>(value));
    else if (type >= ot::kInt && type <= ot::kUnsignedLong)
        set_const_word(d, narrowed_word(type, static_cast<uint32_t>(value)));
}

// A descriptor that is not a constant gives 0.0, just as a constant zero does, so callers must
// check the kind when the difference matters. Integer values are exact, since a double holds any
// 32-bit integer.
double operand_const_value(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != addr_kind::kConstant)
        return 0.0;
    switch (d.typeCode) {
    case ot::kBit: case ot::kSignedField: case ot::kInt: case ot::kLong:
        // The cast decides the sign: the word 0xFFFFFFFF is -1 as a long here but 4294967295 as an
        // unsigned long below.
        return static_cast<int32_t>(narrowed_word(d.typeCode, const_word(d)));
    case ot::kUnsignedField: case ot::kUnsignedInt:
        return narrowed_word(d.typeCode, const_word(d));
    case ot::kUnsignedLong:
    case ot::kNearPointer: case ot::kFarPointer: case ot::kNearPointerNoSpace: case ot::kFarPointerNoSpace:
        return const_word(d);
    case ot::kSignedChar:
        return static_cast<int8_t>(const_byte(d));
    case ot::kUnsignedChar:
        return const_byte(d);
    case ot::kFloat:
        return const_float(d);
    case ot::kDouble:
        return const_double(d);
    default:
        operand_internal(run, kPlaceConstValueType);
        return 0.0;
    }
}

// Tests the range only, so 1.5 fits an int, while 127.5 does not fit a signed char and 0.5 is no
// bit. NaN fails every listed type; types without a case accept anything.
bool operand_type_holds(OperandType type, double value)
{
    switch (type) {
    case ot::kBit: return value == 0 || value == 1;
    case ot::kSignedChar: return value >= -128 && value <= 127;
    case ot::kUnsignedChar: return value >= 0 && value <= 255;
    case ot::kInt: return value >= -32768 && value <= 32767;
    case ot::kUnsignedInt: return value >= 0 && value <= 65535;
    case ot::kLong: return value >= -2147483648.0 && value <= 2147483647.0;
    case ot::kUnsignedLong: return value >= 0 && value <= 4294967295.0;
    default: return true;
    }
}

// Does nothing unless the descriptor is already a constant. Values out of range are wrapped rather
// than refused, so a caller that minds asks operand_type_holds first.
void operand_set_const_value(CompileRun& run, OperandDesc& d, double value)
{
    if (d.addrKind != addr_kind::kConstant)
        return;
    // Used by the integer cases alone; float and double take the original value, which keeps
    // fractions, infinities and NaN.
    uint32_t word = double_to_word(value);
    switch (d.typeCode) {
    case ot::kBit:
        // The fraction is already gone, so 0.5 stores 0 while 2 stores 1.
        set_const_word(d, word != 0 ? 1 : 0);
        break;
    case ot::kSignedField: case ot::kUnsignedField: case ot::kInt: case ot::kUnsignedInt:
        // A constant of a 16-bit type holds its value as the type reads it, so that a wider
        // type takes it over with the right sign.
        set_const_word(d, narrowed_word(d.typeCode, word));
        break;
    case ot::kLong: case ot::kUnsignedLong:
    case ot::kNearPointer: case ot::kFarPointer: case ot::kNearPointerNoSpace: case ot::kFarPointerNoSpace:
        set_const_word(d, word);
        break;
    case ot::kSignedChar: case ot::kUnsignedChar:
        // Keeps the low eight bits: 300 is stored as 44, and -1 as 255, which a signed char reads
        // back as -1.
        set_const_byte(d, static_cast<uint8_t>(word));
        break;
    case ot::kFloat:
        set_const_float(d, static_cast<float>(value));
        break;
    case ot::kDouble:
        set_const_double(d, value);
        break;
    default:
        operand_internal(run, kPlaceSetConstValueType);
        break;
    }
}

bool const_operand_int(int32_t& out, const OperandDesc& d)
{
    // Cleared before any test, so a false result leaves 0 and not an old value.
    out = 0;
    if (d.addrKind != addr_kind::kConstant)
        return false;
    switch (d.typeCode) {
    case ot::kBit:
        out = const_byte(d) != 0 ? 1 : 0;
        return out != 0;
    case ot::kSignedChar:
        out = static_cast<int8_t>(const_byte(d));
        return true;
    case ot::kUnsignedChar:
        out = const_byte(d);
        return true;
    case ot::kInt: case ot::kUnsignedInt: case ot::kLong: case ot::kUnsignedLong:
        // An unsigned long above 2147483647 comes out negative: 4294967295 gives -1. A caller that
        // cares about the sign must look at the type code too.
        out = static_cast<int32_t>(narrowed_word(d.typeCode, const_word(d)));
        return true;
    default:
        return false;
    }
}

// Zeroed memory gives an empty descriptor with a null name, ready to be filled. It is released
// with operand_free.
OperandDesc* new_operand(CompileRun& run)
{
    return static_cast<OperandDesc*>(tracked_calloc(run, 1, sizeof(OperandDesc)));
}

// Accepts null. The descriptor owns its name here, so two descriptors sharing one name must not
// both be freed this way.
void operand_free(CompileRun& run, OperandDesc* d)
{
    if (!d)
        return;
    // The name goes first, because its pointer is stored in the descriptor freed next.
    if (d->name)
        tracked_free(run, d->name);
    tracked_free(run, d);
}

void operand_drop_name(OperandDesc& d)
{
    switch (d.addrKind) {
    case addr_kind::kBitVariable: case addr_kind::kData: case addr_kind::kDirectData:
    case addr_kind::kXdata: case addr_kind::kAddressOfName:
        return;
    default:
        // Only the pointer is dropped; the string itself is not freed here.
        d.name = nullptr;
    }
}

// An unknown space is an internal error and falls back to none, so the caller still gets a usable
// value.
OperandSpace space_to_operand_space(CompileRun& run, int mem_space)
{
    switch (mem_space) {
    case space::kNone: return operand_space::kNone;
    case space::kSfr: return operand_space::kSfr;
    case space::kDataDirect: return operand_space::kDirectData;
    case space::kData: return operand_space::kData;
    case space::kXdata: return operand_space::kXdata;
    case space::kCode: return operand_space::kCode;
    case space::kDataBit: return operand_space::kBitData;
    default:
        operand_internal(run, kPlaceMemSpace);
        return operand_space::kNone;
    }
}

// Reverses space_to_operand_space for each space that function maps, but an unknown value gives
// none without a report, so no run is needed.
int operand_space_to_space(OperandSpace s)
{
    switch (s) {
    case operand_space::kBitData: return space::kDataBit;
    case operand_space::kSfr: return space::kSfr;
    case operand_space::kData: return space::kData;
    case operand_space::kDirectData: return space::kDataDirect;
    case operand_space::kXdata: return space::kXdata;
    case operand_space::kCode: return space::kCode;
    default: return space::kNone;
    }
}
