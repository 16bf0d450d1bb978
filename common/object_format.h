// Codes inside the records of an object module that both its writer (the assembler) and its
// readers (linker, librarian, object-file utilities) use: fixup operations and patch types,
// debug-item subtypes, type kinds, scope block types, segment attributes and symbol spaces.
#pragma once

#include <cstdint>

// Operations of a fixup's expression list, applied left to right to the reference's value.
enum FixupOperation : uint8_t {
    FIXOP_END = 0,
    FIXOP_ADD = 1,
    FIXOP_SUB = 2,
    FIXOP_KEEP = 3,
    FIXOP_NEG = 4,
    FIXOP_HIGH = 5,         // bits 8-15
    FIXOP_HIGHW = 6,        // shift right 16
    FIXOP_LOWW = 7,         // low 16 bits
    FIXOP_LOW = 8,          // low 8 bits
    FIXOP_SEG = 9,          // bits 16-23
    FIXOP_OFFSET = 10,      // low 16 bits
    FIXOP_AND = 11,
    FIXOP_OR = 12,
    FIXOP_XOR = 13,
    FIXOP_NOT = 14,
    FIXOP_SIZE = 15,        // size of the referenced segment; first entry only
    FIXOP_BYTE_TO_BIT = 16,
    FIXOP_BIT_TO_BYTE = 17,
    FIXOP_MUL = 32,
    FIXOP_DIV = 33,
    FIXOP_MOD = 35,
    FIXOP_EQ = 37,
    FIXOP_NE = 38,
    FIXOP_LT = 39,
    FIXOP_LE = 40,
    FIXOP_GT = 41,
    FIXOP_GE = 42,
    FIXOP_SHL = 43,
    FIXOP_SHR = 45,
};

// Tags of the entries of a fixup's expression list.
enum FixupEntryTag : uint8_t {
    FIXUP_TAG_END = 0,
    FIXUP_TAG_UNARY = 1,     // tag, operation
    FIXUP_TAG_OPERAND = 5,   // tag, operation, u32 operand
};

// How a fixup's value is patched into the content bytes.
enum FixupType : uint8_t {
    FIXUP_NIBBLE = 1,             // low 4 bits of the byte
    FIXUP_FIVE_BITS = 2,          // low 5 bits
    FIXUP_BYTE = 3,
    FIXUP_WORD_MSB = 4,           // two bytes, most significant first
    FIXUP_DIRECT11 = 5,           // bits 8-10 into the byte, bits 0-7 into the next
    FIXUP_DIRECT11_HIGH = 6,      // bits 8-10 into bits 4-6 of the byte
    FIXUP_DIRECT11_SPLIT = 7,     // bits 0-7 two bytes further
    FIXUP_BIT10 = 8,              // bits 8-9 into the byte, bits 0-7 into the next
    FIXUP_SIGNED_BYTE = 9,
    FIXUP_WORD_MSB_ALWAYS = 10,
    FIXUP_ADDR24 = 11,            // 24-bit even address: bits 8-15, 0-7, 16-23
    FIXUP_WORD = 12,              // two bytes, least significant first
    FIXUP_DWORD = 13,
};

// Bits of a fixup item's flags byte.
enum FixupFlagBits : uint8_t {
    FIXUP_FLAG_SEGMENT = 0x01,    // the reference index names a segment, else an external
    FIXUP_RANGE_SHIFT = 1,        // bits 1-2: range mode
    FIXUP_FLAG_ADDRESS = 0x08,    // with a segment: take the segment record's address field
};

enum FixupRangeMode : uint8_t {
    FIXUP_RANGE_UNSIGNED = 0,
    FIXUP_RANGE_SIGNED = 1,
    FIXUP_RANGE_EITHER = 3,       // signed or unsigned
};

constexpr uint16_t kNoReference = 0xFFFF;

enum DebugSubtype : uint8_t {
    DEBUG_LOCALS = 0,
    DEBUG_PUBLICS = 1,
    DEBUG_SEGMENTS = 2,
    DEBUG_LINES = 3,
};

// Kinds of the type items in type records.
enum TypeDefKind : uint8_t {
    TYPE_POINTER = 1,
    TYPE_STRUCT = 2,
    TYPE_ENUM = 3,
    TYPE_UNION = 4,
    TYPE_FUNCTION = 5,
    TYPE_ARRAY = 6,
    TYPE_TYPEDEF = 7,
    TYPE_BIT_FIELD = 8,
};

enum BlockType : uint8_t {
    BLOCK_MODULE_BEGIN = 0,
    BLOCK_BEGIN = 1,
    BLOCK_BEGIN_UNNAMED = 2,
    BLOCK_MODULE_END = 3,
    BLOCK_END = 4,
    BLOCK_END_UNNAMED = 5,
};

enum BlockOrigin : uint8_t { ORIGIN_ASSEMBLY = 1, ORIGIN_C = 2 };

enum SegmentSpace : uint8_t { SPACE_CODE = 0, SPACE_DATA = 1, SPACE_XDATA = 2 };

// Spaces of public, external and debug symbols.
enum SymbolSpace : uint8_t {
    SYMSPACE_CODE = 0,
    SYMSPACE_DATA = 1,
    SYMSPACE_XDATA = 2,
    SYMSPACE_BIT = 3,
    SYMSPACE_SFR = 4,
    SYMSPACE_NONE = 5,
    SYMSPACE_NUMBER = 32,
};

enum SegmentCombine : uint8_t { COMBINE_PUBLIC = 0, COMBINE_PRIVATE = 1, COMBINE_COMMON = 2 };

enum SegmentAlignment : uint8_t {
    ALIGN_BIT = 0,
    ALIGN_BYTE = 1,
    ALIGN_WORD = 2,
    ALIGN_PARA = 3,
    ALIGN_PAGE = 4,
    ALIGN_MEMPAGE = 5,
    ALIGN_SEGPAGE = 6,
};

enum SegmentAddressing : uint8_t {
    ADDRESSING_NONE = 0,
    ADDRESSING_DIRECT = 1,
    ADDRESSING_BIT = 2,
};

enum SegmentInPage : uint8_t {
    INPAGE_NONE = 0,
    INPAGE_PARA = 1,
    INPAGE_PAGE = 2,
    INPAGE_MEMPAGE = 3,
    INPAGE_SEGPAGE = 4,
};

enum SegmentFlagBits : uint8_t { SEGFLAG_RELOCATABLE = 0x01, SEGFLAG_PAGEZERO = 0x02 };

enum SegmentPlacement : uint8_t {
    PLACE_NONE = 0,
    PLACE_FIRST = 1,
    PLACE_LAST = 2,
    PLACE_STACK = 3,
};
