// The code generator's description of a value: where it lives (a named object, a frame slot,
// a register, the carry, the stack top or the descriptor itself as a constant), its type code
// and size, and for pointers what they point to. Descriptors are copied whole between the
// expression builders and the generators; a zeroed descriptor means "nothing". The one thing a
// descriptor owns is its assembler name, a tracked heap text.
#pragma once

#include <cstdint>

struct CompileRun;

using OperandType = int32_t;
using AddrKind = int32_t;
using OperandSpace = int32_t;
using RegisterNumber = int32_t;   // 0 none; see codegen/registers.h

// What a value is; its size follows from the code except for structures, names and arrays.
namespace operand_type {
inline constexpr OperandType kNone = 0;
inline constexpr OperandType kVoid = 1;
inline constexpr OperandType kBit = 2;
inline constexpr OperandType kSignedField = 3;     // bit field in a 16-bit unit
inline constexpr OperandType kUnsignedField = 4;
inline constexpr OperandType kSignedChar = 5;
inline constexpr OperandType kUnsignedChar = 6;
inline constexpr OperandType kInt = 7;
inline constexpr OperandType kUnsignedInt = 8;
inline constexpr OperandType kLong = 9;
inline constexpr OperandType kUnsignedLong = 10;
inline constexpr OperandType kFloat = 11;
inline constexpr OperandType kStruct = 12;         // struct or union; the size is the descriptor's
inline constexpr OperandType kNamed = 13;          // a typedef name that did not resolve
inline constexpr OperandType kFunction = 14;       // a function (as pointee) or an array
inline constexpr OperandType kNearPointer = 15;
inline constexpr OperandType kFarPointer = 16;     // 24-bit address held in 32 bits
inline constexpr OperandType kNearPointerNoSpace = 17;
inline constexpr OperandType kFarPointerNoSpace = 18;
inline constexpr OperandType kDouble = 19;
}  // namespace operand_type

// Where a value lives. Kinds 2 to 7 are the operand spaces of named objects.
namespace addr_kind {
inline constexpr AddrKind kNone = 0;
inline constexpr AddrKind kBitVariable = 1;        // also a structure whose symbol has a negative size
inline constexpr AddrKind kBitData = 2;
inline constexpr AddrKind kSfr = 3;
inline constexpr AddrKind kData = 4;
inline constexpr AddrKind kDirectData = 5;
inline constexpr AddrKind kXdata = 6;
inline constexpr AddrKind kCode = 7;
inline constexpr AddrKind kConstant = 8;
inline constexpr AddrKind kAddressOfName = 9;      // arrays, functions, string constants
inline constexpr AddrKind kAddressOfLocal = 10;
inline constexpr AddrKind kAddressOfParameter = 11;
inline constexpr AddrKind kLocal = 12;
inline constexpr AddrKind kParameter = 13;
inline constexpr AddrKind kCallResult = 14;        // in the return registers
inline constexpr AddrKind kCallResultThroughR0 = 15;
inline constexpr AddrKind kRegister = 16;
inline constexpr AddrKind kCarry = 18;
inline constexpr AddrKind kStackTop = 19;
inline constexpr AddrKind kNoOperand = 21;         // right side of a unary operation
}  // namespace addr_kind

// The memory a pointer points into. A pointer made from an operand's address carries the
// operand's kind, so 1 (a bit) and the frame kinds 12 and 13 may appear here too.
namespace operand_space {
inline constexpr OperandSpace kNone = 0;
inline constexpr OperandSpace kBitData = 2;
inline constexpr OperandSpace kSfr = 3;
inline constexpr OperandSpace kData = 4;
inline constexpr OperandSpace kDirectData = 5;
inline constexpr OperandSpace kXdata = 6;
inline constexpr OperandSpace kCode = 7;
}  // namespace operand_space

struct OperandDesc {
    OperandType typeCode;
    OperandType pointeeType;   // pointers: the type pointed to (14 for a function)
    int32_t size;              // bytes of the value, never negative
    int32_t pointeeSize;       // pointers: the scale of pointer arithmetic
    AddrKind addrKind;
    OperandSpace space;        // pointers: the space pointed into
    // A constant, little-endian: chars use byte 0; bits, 2- and 4-byte integers and pointers
    // the low 32-bit word; float the IEEE single in the low word; double all 8 bytes.
    uint8_t constValue[8];
    char* name;                // owned: the assembler name of a named object or string
    int32_t displacement;      // added to the name or stack place in the operand's text
    RegisterNumber reg;        // of a register operand
    int32_t frameOffset;       // of a frame object, relative to the frame
    int32_t fixedPlace;        // 1: the object needs its full address (its segment loaded)
    int32_t bitWidth;          // bit fields
    int32_t bitPos;            // bit fields: the lowest bit in the 16-bit unit
    int32_t spare;
};

// The constant's parts as the type reads them.
uint8_t const_byte(const OperandDesc& d);
uint32_t const_word(const OperandDesc& d);
// The 16-bit word i of a constant, word 0 the least significant.
uint32_t const_word16(const OperandDesc& d, int i);
float const_float(const OperandDesc& d);
double const_double(const OperandDesc& d);
void set_const_byte(OperandDesc& d, uint8_t value);
void set_const_word(OperandDesc& d, uint32_t value);   // the high word is left as it is
void set_const_float(OperandDesc& d, float value);
void set_const_double(OperandDesc& d, double value);

// A double cut towards zero and taken modulo 2^32: the bits a 32-bit conversion keeps, also
// for values out of range (0 for infinities and NaN).
uint32_t double_to_word(double value);
// The 32-bit word of an integer constant of `type` cut to the type's width: sign-extended for
// int and signed fields, zero-extended for unsigned int and unsigned fields; the longs as
// they are.
uint32_t narrowed_word(OperandType type, uint32_t word);

// Sizes of the fixed-size codes; any other code leaves `size` as it is.
void type_code_size(OperandType code, int32_t& size);
// The size of a code, or the code itself when it has no fixed size.
int32_t operand_type_size(OperandType code);
int32_t type_size_of(OperandType code);

bool is_arith_type(OperandType t);       // bit, chars, integers, float, double
bool is_pointer_type(OperandType t);
bool is_far_pointer_type(OperandType t);
bool is_bitfield_type(OperandType t);
bool is_signed_type(OperandType t);      // signed char, int, long
bool is_char_code(OperandType t);        // signed or unsigned char
bool is_long_code(OperandType t);        // signed or unsigned long
// A local or a parameter: a place in the frame.
bool is_frame_kind(AddrKind k);
// 1, 2, 4 or 8 bytes: a size that a move or an operation takes whole.
bool is_standard_size(int32_t size);
// The signed and unsigned int, or the signed and unsigned long, in any pairing: a conversion
// between them keeps every bit.
bool same_width_integers(OperandType a, OperandType b);

// Words 0 to 11 cleared; the bit-field and placement words stay.
void operand_clear(OperandDesc& d);
// A constant 0 of `type`.
void operand_of_type(OperandDesc& d, OperandType type);
// A register operand typed by the register's width; returns the size.
int32_t register_operand(OperandDesc& d, RegisterNumber reg);
// `d` as it is when it has been brought into the carry flag: no name, no register.
OperandDesc carry_operand(const OperandDesc& d);
// A constant of `type` holding `value`; pointer types become unsigned integers of their size.
void constant_operand_of(OperandDesc& d, OperandType type, int32_t value);

// The constant as a double (0.0 for anything not a constant).
double operand_const_value(CompileRun& run, const OperandDesc& d);
// Whether a value of the integer type (or a bit) holds `value`; true for every other code.
bool operand_type_holds(OperandType type, double value);
// Stores `value` into a constant, converted as its type says.
void operand_set_const_value(CompileRun& run, OperandDesc& d, double value);
// An integer constant's value; false (and out 0) for anything else and for a bit constant 0.
bool const_operand_int(int32_t& out, const OperandDesc& d);

// A new heap descriptor, all zero, for the builders to fill.
OperandDesc* new_operand(CompileRun& run);
// Frees a heap descriptor made by the builders, with its name; null is ignored.
void operand_free(CompileRun& run, OperandDesc* d);
// Forgets the name of an operand that no longer refers to its named object (not freed here).
void operand_drop_name(OperandDesc& d);

// Declaration memory spaces and operand spaces, both ways.
OperandSpace space_to_operand_space(CompileRun& run, int mem_space);
int operand_space_to_space(OperandSpace space);

// Sixteen 32-bit words where pointers are 32 bits wide.
static_assert(sizeof(void*) != 4 || sizeof(OperandDesc) == 64);
