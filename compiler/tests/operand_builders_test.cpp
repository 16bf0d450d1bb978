// Descriptors built from literals, functions and variables: the range checks and stored forms
// of literals, the names, places and spaces of named and frame objects, the type codes of C
// types, and folded constants turned back into literals.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "codegen/operand_builders.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;
namespace lk = literal_kind;

// Each test gets a fresh run and node store. Tests that expect a message from several cases make
// further runs of their own, because messages pile up in a run and the checks compare the complete
// list.
struct Builders : public ::testing::Test {
    // The record comes from the run's shared table, and equal arguments have to give the same
    // record: the test of folded constants compares these pointers, not the contents.
    BaseTypeRec* basic(int base, int modifier = size_modifier::kPlain, int sign = signedness::kSigned)
    {
        return r.run.declare.shared.find(0, base, modifier, sign);
    }
    BaseTypeRec* unsigned_basic(int base, int modifier = size_modifier::kPlain)
    {
        return basic(base, modifier, signedness::kUnsigned);
    }
    // Chains are built from the outside in: node(kPointer, node(kArray)) is a pointer to an array,
    // next being what the outer step leads to. For an array, arg is the number of elements.
    DerivNode* node(int kind, DerivNode* next = nullptr, int space = 0, long arg = 0)
    {
        DerivNode& n = nodes.emplace_back();
        n.kind = kind;
        n.next = next;
        n.memSpace = space;
        n.arg = arg;
        return &n;
    }
    OperandDesc* literal(int kind, BaseTypeRec* base, int32_t integer, double real, bool strict, long number = 0)
    {
        // The literal lives only for this call, so the checks that follow can rest on nothing but
        // the descriptor returned.
        LiteralValue lit{kind, base, integer, real, nullptr};
        return constant_operand(r.run, &lit, strict, number);
    }

    CodegenRun r;
    // A deque keeps its elements in place when it grows at the end. In a vector, a later node
    // could move the earlier ones and leave next pointers and types pointing at freed memory.
    std::deque<DerivNode> nodes;
};

struct LiteralCase {
    const char* what;
    int base, modifier, sign;
    // Integer literals are given here, but an unsigned long uses the real field instead, since
    // values such as 4294967295 do not fit a signed 32-bit integer.
    int32_t integer;
    double real;
    // False marks a value outside the type's range. The same row then serves two tests: without
    // the strict flag it gives an operand of zero bits, with it error 301 and no operand.
    bool accepted;
    OperandType type;
    int32_t size;
    uint64_t bits;   // the constant's eight bytes, little-endian
};

// These short names are codes of C base types. They are not the operand type codes of the same
// name, which the tables write with ot:: in front.
const int kInt = base_code::kInt;
const int kChar = base_code::kChar;
const int kPlain = size_modifier::kPlain;
const int kLongMod = size_modifier::kLong;
const int kS = signedness::kSigned;
const int kU = signedness::kUnsigned;

// The stored bytes can be wider than the size: int -32768 fills four bytes, 0xFFFF8000, while
// signed char -128 leaves just 0x80. A float is judged after rounding: 3.40282347e38 lies slightly
// above the greatest float but rounds to it and is accepted, while -3.4028236e38 rounds to
// infinity and is refused. Too small is not out of range: 1e-46 is accepted and becomes 0.
const LiteralCase kLiteralCases[] = {
    {"int max", kInt, kPlain, kS, 32767, 0, true, ot::kInt, 2, 0x7FFF},
    {"int min", kInt, kPlain, kS, -32768, 0, true, ot::kInt, 2, 0xFFFF8000u},
    {"int above", kInt, kPlain, kS, 40000, 0, false, ot::kInt, 2, 0},
    {"unsigned -1 is 65535", kInt, kPlain, kU, -1, 0, true, ot::kUnsignedInt, 2, 0xFFFFu},
    {"unsigned above", kInt, kPlain, kU, 65536, 0, false, ot::kUnsignedInt, 2, 0},
    {"signed char", kChar, kPlain, kS, -128, 0, true, ot::kSignedChar, 1, 0x80},
    {"signed char below", kChar, kPlain, kS, -129, 0, false, ot::kSignedChar, 1, 0},
    {"unsigned char -1", kChar, kPlain, kU, -1, 0, true, ot::kUnsignedChar, 1, 0xFF},
    {"unsigned char above", kChar, kPlain, kU, 256, 0, false, ot::kUnsignedChar, 1, 0},
    {"long", kInt, kLongMod, kS, -5, 0, true, ot::kLong, 4, 0xFFFFFFFBu},
    {"unsigned long max", kInt, kLongMod, kU, 0, 4294967295.0, true, ot::kUnsignedLong, 4, 0xFFFFFFFFu},
    {"unsigned long above", kInt, kLongMod, kU, 0, 4294967296.0, false, ot::kUnsignedLong, 4, 0},
    {"two-byte signed", base_code::kTwoByteInt, kPlain, kS, -3, 0, true, ot::kSignedField, 2, 0xFFFFFFFDu},
    {"float 3.37e38", base_code::kFloat, kPlain, kS, 0, 3.37e38, true, ot::kFloat, 4, 0x7F7D87D7u},
    {"float max", base_code::kFloat, kPlain, kS, 0, 3.4028234663852886e38, true, ot::kFloat, 4, 0x7F7FFFFFu},
    {"float rounding to max", base_code::kFloat, kPlain, kS, 0, 3.40282347e38, true, ot::kFloat, 4, 0x7F7FFFFFu},
    {"float rounding to infinity", base_code::kFloat, kPlain, kS, 0, -3.4028236e38, false, ot::kFloat, 4, 0},
    {"float denormal", base_code::kFloat, kPlain, kS, 0, -1e-39, true, ot::kFloat, 4, 0x800AE398u},
    {"float below the least denormal", base_code::kFloat, kPlain, kS, 0, 1e-46, true, ot::kFloat, 4, 0},
    {"float 0", base_code::kFloat, kPlain, kS, 0, 0.0, true, ot::kFloat, 4, 0},
    {"double 1.5", base_code::kDouble, kPlain, kS, 0, 1.5, true, ot::kDouble, 8, 0x3FF8000000000000u},
    {"double max", base_code::kDouble, kPlain, kS, 0, 1.7976931348623157e308, true, ot::kDouble, 8,
     0x7FEFFFFFFFFFFFFFu},
    {"double infinity", base_code::kDouble, kPlain, kS, 0, HUGE_VAL, false, ot::kDouble, 8, 0},
    {"double denormal", base_code::kDouble, kPlain, kS, 0, 1e-310, true, ot::kDouble, 8, 0x12688B70E62Bu},
    {"double least denormal", base_code::kDouble, kPlain, kS, 0, 4.9406564584124654e-324, true, ot::kDouble, 8, 1},
};

uint64_t bits_of(const OperandDesc& d)
{
    uint64_t bits = 0;
    // Going from byte 7 down to byte 0 leaves byte 0 lowest whatever the host's byte order: FF 7F
    // followed by six zeros gives 0x7FFF.
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | d.constValue[i];
    return bits;
}

TEST_F(Builders, LiteralsAreRangeCheckedAndStored)
{
    for (const LiteralCase& c : kLiteralCases) {
        SCOPED_TRACE(c.what);
        // The strict flag is off, so even the rows marked as not accepted must return an operand
        // of the right type and size, with its bytes zero.
        OperandDesc* d = literal(lk::kDecimal, basic(c.base, c.modifier, c.sign), c.integer, c.real, false);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->typeCode, c.type);
        EXPECT_EQ(d->size, c.size);
        EXPECT_EQ(d->addrKind, addr_kind::kConstant);
        EXPECT_EQ(bits_of(*d), c.bits);
        operand_free(r.run, d);
    }
    // Checked once after all rows: without the strict flag, a value out of range passes without a
    // message.
    EXPECT_TRUE(r.texts().empty());
}

TEST_F(Builders, StrictLiteralOutOfRangeIsError301)
{
    for (const LiteralCase& c : kLiteralCases) {
        if (c.accepted)
            continue;
        SCOPED_TRACE(c.what);
        // The run is new for each row, so that the list of messages holds one 301 and the heap
        // count speaks for this row alone.
        CodegenRun own;
        LiteralValue lit{lk::kDecimal, own.run.declare.shared.find(0, c.base, c.modifier, c.sign), c.integer,
                         c.real, nullptr};
        EXPECT_EQ(constant_operand(own.run, &lit, true, 0), nullptr);
        EXPECT_EQ(own.numbers(), std::vector<int>{301});
        // A refused literal must leave nothing allocated: the caller gets a null pointer and so
        // has nothing it could free.
        EXPECT_EQ(own.run.heap.block_count(), 0u);
    }
}

// Three literals that no operand can be built from: none at all, one of base type bit, and a
// string whose elements are longs. They give 609 instead of 301 although the strict flag is off,
// as the fault is in the kind of literal and not in its value.
TEST_F(Builders, LiteralsWithoutAnOperandAreInternalErrors)
{
    EXPECT_EQ(constant_operand(r.run, nullptr, false, 0), nullptr);
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
    CodegenRun bit;
    LiteralValue lit{lk::kDecimal, bit.run.declare.shared.find(0, base_code::kBit, 0, 0), 1, 0, nullptr};
    EXPECT_EQ(constant_operand(bit.run, &lit, false, 0), nullptr);
    EXPECT_EQ(bit.numbers(), std::vector<int>{609});
    CodegenRun string;
    LiteralValue of_longs{lk::kString, string.run.declare.shared.find(0, kInt, kLongMod, kS), 0, 0, nullptr};
    EXPECT_EQ(constant_operand(string.run, &of_longs, false, 1), nullptr);
    EXPECT_EQ(string.numbers(), std::vector<int>{609});
}

TEST_F(Builders, StringIsTheAddressOfItsObject)
{
    // A wide string's elements are wchar_t, an int: its address steps by two bytes.
    const struct { int data_model; long number; int element; OperandType type; int32_t size; OperandSpace space;
                   const char* name; OperandType pointee; int32_t pointee_size; } kCases[] = {
        {2, 3, kChar, ot::kNearPointer, 2, operand_space::kData, "?CS_3", ot::kSignedChar, 1},
        {1, 1, kChar, ot::kNearPointer, 2, operand_space::kDirectData, "?CS_1", ot::kSignedChar, 1},
        {4, -12, kChar, ot::kFarPointer, 4, operand_space::kData, "?CS_12", ot::kSignedChar, 1},
        {2, 5, kInt, ot::kNearPointer, 2, operand_space::kData, "?CS_5", ot::kInt, 2},
        {4, 6, kInt, ot::kFarPointer, 4, operand_space::kData, "?CS_6", ot::kInt, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The data model decides the form of the address. Models 1 and 2 give a near pointer of 2
        // bytes, model 1 into direct data, and model 4 gives a far pointer of 4 bytes. The
        // string's element type affects only what is pointed to.
        CodegenRun own(c.data_model);
        LiteralValue lit{lk::kString, own.run.declare.shared.find(0, c.element, kPlain, kS), 0, 0, nullptr};
        OperandDesc* d = constant_operand(own.run, &lit, true, c.number);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->typeCode, c.type);
        EXPECT_EQ(d->size, c.size);
        EXPECT_EQ(d->pointeeType, c.pointee);
        EXPECT_EQ(d->pointeeSize, c.pointee_size);
        EXPECT_EQ(d->addrKind, addr_kind::kAddressOfName);
        EXPECT_EQ(d->space, c.space);
        // The name is ?CS_ and the string's number without its sign, so number -12 gives ?CS_12.
        EXPECT_STREQ(d->name, c.name);
        operand_free(own.run, d);
        // Freeing the operand must return everything that building it took from the heap, so the
        // count falls back to zero.
        EXPECT_EQ(own.run.heap.block_count(), 0u);
    }
}

TEST_F(Builders, FoldedConstantsBackToLiterals)
{
    // This is the way back from the stored bytes. Both char types become character literals, and a
    // bit becomes a decimal int. An unsigned long comes back in the real field with integer left
    // at 0, so the bits of -1 read as 4294967295.0.
    const struct { OperandDesc d; int kind; BaseTypeRec* base; int32_t integer; double real; } kCases[] = {
        {int_const(ot::kUnsignedChar, 200), lk::kCharacter, unsigned_basic(kChar), 200, 0},
        {int_const(ot::kSignedChar, -3), lk::kCharacter, basic(kChar), -3, 0},
        {int_const(ot::kBit, 1), lk::kDecimal, basic(kInt), 1, 0},
        {int_const(ot::kInt, -7), lk::kDecimal, basic(kInt), -7, 0},
        {int_const(ot::kUnsignedInt, 65535), lk::kDecimal, unsigned_basic(kInt), 65535, 0},
        {int_const(ot::kLong, -70000), lk::kDecimal, basic(kInt, kLongMod), -70000, 0},
        {int_const(ot::kUnsignedLong, -1), lk::kDecimal, unsigned_basic(kInt, kLongMod), 0, 4294967295.0},
        {float_const(1.5f), lk::kDecimal, basic(base_code::kFloat), 0, 1.5},
        {double_const(0.1), lk::kDecimal, basic(base_code::kDouble), 0, 0.1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.d.typeCode);
        LiteralValue lit{};
        ASSERT_TRUE(operand_to_literal(r.run, lit, c.d));
        EXPECT_EQ(lit.kind, c.kind);
        // The pointers are compared, so the literal must refer to the run's own shared record and
        // not to an equal copy.
        EXPECT_EQ(lit.baseType, c.base);
        EXPECT_EQ(lit.integer, c.integer);
        // Exact equality is meant here: 1.5 has an exact float form, and 0.1 goes in and comes out
        // as the same double.
        EXPECT_EQ(lit.real, c.real);
    }
    OperandDesc structure{};
    structure.typeCode = ot::kStruct;
    LiteralValue lit{};
    EXPECT_FALSE(operand_to_literal(r.run, lit, structure));
    // The list covers the whole test, so this also shows that the rows above reported nothing.
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
}

TEST_F(Builders, TypeCodesOfBasicTypes)
{
    // Each record is base, modifier and sign. Modifiers that make no difference to the target are
    // dropped: short int is int, and long double is double. A record with base 0 gives kNone.
    const struct { BasicTypeRec basic; OperandType code; } kCases[] = {
        {{base_code::kVoid, 0, 0}, ot::kVoid},          {{kChar, kPlain, kS}, ot::kSignedChar},
        {{kChar, kPlain, kU}, ot::kUnsignedChar},       {{base_code::kTwoByteInt, kPlain, kU}, ot::kUnsignedField},
        {{base_code::kTwoByteInt, kPlain, kS}, ot::kSignedField},
        {{kInt, size_modifier::kShort, kS}, ot::kInt},  {{kInt, kPlain, kU}, ot::kUnsignedInt},
        {{kInt, kLongMod, kS}, ot::kLong},              {{kInt, kLongMod, kU}, ot::kUnsignedLong},
        {{base_code::kFloat, 0, 0}, ot::kFloat},        {{base_code::kDouble, kLongMod, 0}, ot::kDouble},
        {{base_code::kBit, 0, 0}, ot::kBit},            {{base_code::kByte, 0, 0}, ot::kUnsignedChar},
        {{base_code::kWord, 0, 0}, ot::kUnsignedInt},   {{0, 0, 0}, ot::kNone},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(type_code_of_basic(c.basic), c.code) << c.basic.base;
}

TEST_F(Builders, TypeCodesAndPointeeSizes)
{
    BaseTypeRec* integer = basic(kInt);
    BaseTypeRec* longs = basic(kInt, kLongMod);
    TagInfo tag{};
    tag.size = 6;
    // Structure and enumeration records are built by hand. A pointer to the structure takes its
    // pointee size from the tag, 6 bytes, not from the pointer's own type, whose size is 2.
    BaseTypeRec structure{0, 0, base_kind::kComplex, complex_code::kStruct, &tag};
    BaseTypeRec enumeration{0, 0, base_kind::kComplex, complex_code::kEnum, nullptr};
    // In a type, the first number is the memory space and the fourth the size, followed at the end
    // by the base record and the chain of derivations. An array counts as a pointer to its first
    // element, so the array of 5 ints has pointee size 2, whereas a pointer to such an array has
    // pointee size 10.
    const struct { const char* what; TypeAttr type; OperandType code, pointee; long pointee_size; } kCases[] = {
        {"int", {0, 0, 0, 2, 0, integer, nullptr}, ot::kInt, 0, 0},
        {"pointer to long", {0, 0, 0, 2, 0, longs, node(deriv_kind::kPointer)}, ot::kNearPointer, ot::kLong, 4},
        {"array of int", {0, 0, 0, 10, 0, integer, node(deriv_kind::kArray, nullptr, 0, 5)}, ot::kNearPointer,
         ot::kInt, 2},
        {"pointer to pointer", {0, 0, 0, 2, 0, integer, node(deriv_kind::kPointer, node(deriv_kind::kPointer))},
         ot::kNearPointer, ot::kNearPointer, 2},
        {"pointer to array", {0, 0, 0, 2, 0, integer, node(deriv_kind::kPointer, node(deriv_kind::kArray, nullptr, 0, 5))},
         ot::kNearPointer, ot::kNearPointer, 10},
        {"pointer to function", {0, 0, 0, 2, 0, integer, node(deriv_kind::kPointer, node(deriv_kind::kFunction))},
         ot::kNearPointer, ot::kFunction, 0},
        {"function", {0, 0, 0, 0, 0, integer, node(deriv_kind::kFunction)}, ot::kFunction, ot::kFunction, 0},
        {"struct", {0, 0, 0, 6, 0, &structure, nullptr}, ot::kStruct, 0, 0},
        {"pointer to struct", {0, 0, 0, 2, 0, &structure, node(deriv_kind::kPointer)}, ot::kNearPointer, ot::kStruct, 6},
        {"enum", {0, 0, 0, 1, 0, &enumeration, nullptr}, ot::kSignedChar, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(type_code_of(r.run, c.type), c.code);
        // A pointee of 0 marks a type that points to nothing. Asking for its pointee would report
        // 609, as the end of this test shows, and spoil the check that the rows give no message.
        if (c.pointee != 0) {
            EXPECT_EQ(pointee_type_code(r.run, c.type), c.pointee);
            EXPECT_EQ(pointee_size(r.run, c.type), c.pointee_size);
        }
    }
    EXPECT_TRUE(r.numbers().empty());
    // This has to come after the rows, because the flag stays set in the run and the enum row
    // expects the signed char form.
    r.run.params.modelFlags |= 1u << 2;   // enums as int
    EXPECT_EQ(type_code_of(r.run, {0, 0, 0, 2, 0, &enumeration, nullptr}), ot::kInt);
    EXPECT_EQ(pointee_type_code(r.run, {0, 0, 0, 2, 0, integer, nullptr}), ot::kNone);
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
}

TEST_F(Builders, FarPointersByDataModel)
{
    CodegenRun large(4);
    TypeAttr pointer{0, 0, 0, 4, 0, basic(kInt), node(deriv_kind::kPointer)};
    EXPECT_EQ(type_code_of(large.run, pointer), ot::kFarPointer);
    OperandDesc d{};
    operand_type_from(large.run, d, pointer);
    EXPECT_EQ(d.typeCode, ot::kFarPointer);
    EXPECT_EQ(d.size, 4);
    EXPECT_EQ(d.pointeeType, ot::kInt);
    EXPECT_EQ(d.pointeeSize, 2);
    // The same type, size 4 included, is a near pointer in the fixture's run of data model 2: the
    // model decides the type code, not the size held in the type.
    EXPECT_EQ(type_code_of(r.run, pointer), ot::kNearPointer);
}

TEST_F(Builders, OperandTypedFromBitAndStructure)
{
    OperandDesc d{};
    // The type of a bit has size -1, which must not reach the operand: there it takes up 1.
    operand_type_from(r.run, d, {0, 0, 0, -1, 0, basic(base_code::kBit), nullptr});
    EXPECT_EQ(d.typeCode, ot::kBit);
    EXPECT_EQ(d.size, 1);
    TagInfo tag{};
    BaseTypeRec structure{0, 0, base_kind::kComplex, complex_code::kStruct, &tag};
    // The size 12 comes from the type, as the tag's own size is left at 0.
    operand_type_from(r.run, d, {0, 0, 0, 12, 0, &structure, nullptr});
    EXPECT_EQ(d.typeCode, ot::kStruct);
    EXPECT_EQ(d.size, 12);
    EXPECT_EQ(d.pointeeType, 0);
}

struct VariableCase {
    const char* what;
    int level;
    int storage;
    int space;
    int absolute;
    AddrKind kind;
    OperandSpace pointer_space;
    // An SFR object counts as fixed even when its symbol is not absolute; elsewhere the symbol's
    // absolute mark decides, as in the XDATA row.
    int32_t fixed;
    const char* name;   // null: none
    int32_t frame_offset;
};

TEST_F(Builders, VariablesByStorageAndLevel)
{
    r.run.name_prefix = "_";
    // Level 0 is global, 1 a parameter, 2 a block. An extern in a block is treated like a global,
    // while a static local is a named object whose name also carries the function and the symbol's
    // static number, giving _v_main_17.
    const VariableCase kCases[] = {
        {"global in data", 0, storage::kNone, space::kData, 0, addr_kind::kData, 0, 0, "_v", 0},
        {"global in direct data", 0, storage::kNone, space::kDataDirect, 0, addr_kind::kDirectData, 0, 0, "_v", 0},
        {"global in SFR", 0, storage::kNone, space::kSfr, 0, addr_kind::kSfr, 0, 1, "_v", 0},
        {"fixed global in XDATA", 0, storage::kNone, space::kXdata, 1, addr_kind::kXdata, 0, 1, "_v", 0},
        {"global in CODE", 0, storage::kNone, space::kCode, 0, addr_kind::kCode, 0, 0, "_v", 0},
        {"global in BDATA", 0, storage::kNone, space::kDataBit, 0, addr_kind::kBitData, 0, 0, "_v", 0},
        {"extern in a block", 2, storage::kExtern, space::kData, 0, addr_kind::kData, 0, 0, "_v", 0},
        {"static local", 2, storage::kStatic, space::kData, 0, addr_kind::kData, 0, 0, "_v_main_17", 0},
        {"auto local", 2, storage::kAuto, space::kData, 0, addr_kind::kLocal, 0, 0, nullptr, 4},
        {"parameter", 1, storage::kNone, space::kData, 0, addr_kind::kParameter, 0, 0, nullptr, 4},
    };
    FunctionRec main_function{};
    char main_name[] = "main";
    main_function.name = main_name;
    char v[] = "v";
    for (const VariableCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SymbolRec sym{};
        sym.name = v;
        sym.level = c.level;
        sym.storageClass = c.storage;
        sym.memSpace = c.space;
        sym.absolute = c.absolute;
        sym.size = 2;
        // The frame offset is the end offset less the size: 6 - 2 gives the 4 expected for the
        // auto local and the parameter. Named objects leave it at 0.
        sym.endOffset = 6;
        sym.staticNumber = 17;
        TypeAttr type{c.space, 0, 0, 2, 0, basic(kInt), nullptr};
        OperandDesc* d = variable_operand(r.run, sym, type, &main_function);
        EXPECT_EQ(d->typeCode, ot::kInt);
        EXPECT_EQ(d->addrKind, c.kind);
        EXPECT_EQ(d->fixedPlace, c.fixed);
        EXPECT_EQ(d->frameOffset, c.frame_offset);
        // Objects in the frame are reached by offset and must have no name at all, so the pointer
        // itself is compared with null.
        if (c.name)
            EXPECT_STREQ(d->name, c.name);
        else
            EXPECT_EQ(d->name, nullptr);
        operand_free(r.run, d);
    }
    EXPECT_TRUE(r.numbers().empty());
    EXPECT_EQ(r.run.heap.block_count(), 0u);
}

TEST_F(Builders, StaticLocalNameWithoutPrefix)
{
    r.run.name_prefix = "";
    FunctionRec owner{};
    char main_name[] = "main";
    owner.name = main_name;
    char count[] = "count";
    SymbolRec sym{};
    sym.name = count;
    sym.level = 3;
    sym.storageClass = storage::kStatic;
    sym.size = 2;
    sym.staticNumber = 17;
    OperandDesc* d = variable_operand(r.run, sym, {space::kData, 0, 0, 2, 0, basic(kInt), nullptr}, &owner);
    // An empty prefix adds nothing, not even a separator, and the block level 3 does not show in
    // the name.
    EXPECT_STREQ(d->name, "count_main_17");
    operand_free(r.run, d);
}

TEST_F(Builders, PointersArraysBitsAndBitStructures)
{
    r.run.name_prefix = "_";
    char name[] = "p";
    SymbolRec global{};
    global.name = name;
    global.size = 2;
    // A pointer held in DATA that points into XDATA.
    TypeAttr pointer{space::kXdata, 0, 0, 2, 0, basic(kChar, kPlain, kU), node(deriv_kind::kPointer, nullptr, space::kData)};
    // Two spaces are in play: the one in the pointer's node says where the pointer itself lies and
    // sets the kind of place, the one in the type says where it points. No function is passed, as
    // a global's name does not need one.
    OperandDesc* d = variable_operand(r.run, global, pointer, nullptr);
    EXPECT_EQ(d->addrKind, addr_kind::kData);
    EXPECT_EQ(d->space, operand_space::kXdata);
    EXPECT_EQ(d->pointeeType, ot::kUnsignedChar);
    EXPECT_EQ(d->pointeeSize, 1);
    operand_free(r.run, d);

    TypeAttr array{space::kXdata, 0, 0, 10, 0, basic(kInt), node(deriv_kind::kArray, nullptr, 0, 5)};
    // An array's operand is its address: a near pointer of 2 bytes, not an object of 10. Its node
    // names no space, and XDATA from the type becomes the space pointed into.
    d = variable_operand(r.run, global, array, nullptr);
    EXPECT_EQ(d->addrKind, addr_kind::kAddressOfName);
    EXPECT_EQ(d->space, operand_space::kXdata);
    EXPECT_EQ(d->typeCode, ot::kNearPointer);
    EXPECT_EQ(d->size, 2);
    operand_free(r.run, d);

    SymbolRec local = global;
    local.level = 2;
    local.storageClass = storage::kAuto;
    local.size = 10;
    // The end offset equals the size, so the array starts at frame offset 10 - 10 = 0.
    local.endOffset = 10;
    d = variable_operand(r.run, local, array, nullptr);
    EXPECT_EQ(d->addrKind, addr_kind::kAddressOfLocal);
    EXPECT_EQ(d->frameOffset, 0);
    EXPECT_EQ(d->space, operand_space::kXdata);
    operand_free(r.run, d);

    SymbolRec bit = global;
    bit.size = -1;
    bit.memSpace = space::kBit;
    d = variable_operand(r.run, bit, {space::kBit, 0, 0, -1, 0, basic(base_code::kBit), nullptr}, nullptr);
    EXPECT_EQ(d->addrKind, addr_kind::kBitVariable);
    EXPECT_EQ(d->typeCode, ot::kBit);
    operand_free(r.run, d);

    TagInfo tag{};
    BaseTypeRec structure{0, 0, base_kind::kComplex, complex_code::kStruct, &tag};
    // The symbol is still the bit one, with size -1 and space kBit, while the type is a structure
    // of size 1 in kDataBit. The place must stay a bit variable and not become kBitData, as it
    // does for an int in that space.
    d = variable_operand(r.run, bit, {space::kDataBit, 0, 0, 1, 0, &structure, nullptr}, nullptr);
    EXPECT_EQ(d->addrKind, addr_kind::kBitVariable);
    operand_free(r.run, d);
    EXPECT_TRUE(r.numbers().empty());
}

TEST_F(Builders, RefreshKeepsAPendingAddress)
{
    // The address of a structure member in a register, still to be fetched: only what it
    // points to follows the member's type.
    OperandDesc d{};
    register_operand(d, 105);
    d.typeCode = ot::kNearPointer;
    d.pointeeType = ot::kStruct;
    d.pointeeSize = 6;
    d.displacement = 4;
    MemberRec field{};
    field.isBitField = 1;
    field.bitOffset = 3;
    field.bitWidth = 5;
    TypeAttr unsigned_field{space::kXdata, 0, 0, 2, 0, unsigned_basic(base_code::kTwoByteInt), nullptr};
    // True says that the address is still to be fetched. The descriptor then stays a near pointer
    // in register 105 with displacement 4, and the member's type, size, space and bit position
    // describe what it points to.
    operand_refresh_from(r.run, d, unsigned_field, true, &field);
    EXPECT_EQ(d.typeCode, ot::kNearPointer);
    EXPECT_EQ(d.size, 2);
    EXPECT_EQ(d.addrKind, addr_kind::kRegister);
    EXPECT_EQ(d.reg, 105);
    EXPECT_EQ(d.displacement, 4);
    EXPECT_EQ(d.pointeeType, ot::kUnsignedField);
    EXPECT_EQ(d.pointeeSize, 2);
    EXPECT_EQ(d.space, operand_space::kXdata);
    EXPECT_EQ(d.bitWidth, 5);
    EXPECT_EQ(d.bitPos, 3);

    // A value already fetched takes the new type itself.
    operand_refresh_from(r.run, d, {space::kData, 0, 0, 4, 0, basic(kInt, kLongMod), nullptr}, false, nullptr);
    EXPECT_EQ(d.typeCode, ot::kLong);
    EXPECT_EQ(d.size, 4);
    // The register is left alone even though the value is now a long: a refresh changes the
    // description and moves nothing.
    EXPECT_EQ(d.reg, 105);
    EXPECT_TRUE(r.numbers().empty());
}

TEST_F(Builders, FunctionAddresses)
{
    r.run.name_prefix = "_";
    FunctionRec f{};
    char name[] = "main";
    f.name = name;
    OperandDesc* d = function_operand(r.run, f);
    EXPECT_EQ(d->typeCode, ot::kNearPointer);
    EXPECT_EQ(d->size, 2);
    EXPECT_EQ(d->pointeeType, ot::kFunction);
    EXPECT_EQ(d->addrKind, addr_kind::kAddressOfName);
    // A function's address points into code space, whatever the data model puts data in.
    EXPECT_EQ(d->space, operand_space::kCode);
    EXPECT_STREQ(d->name, "_main");
    operand_free(r.run, d);

    CodegenRun huge(5, 5);
    // Far distance is tried together with code and data model 5 and gives a pointer of 4 bytes,
    // against 2 for the function above.
    f.distance = distance::kFar;
    // A function without a name must give an operand without one, not a name made of the prefix
    // alone.
    f.name = nullptr;
    d = function_operand(huge.run, f);
    EXPECT_EQ(d->typeCode, ot::kFarPointer);
    EXPECT_EQ(d->size, 4);
    EXPECT_EQ(d->name, nullptr);
    operand_free(huge.run, d);
}

}  // namespace
