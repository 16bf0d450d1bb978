// The descriptor's constructors, constant access and code maps.
#include <gtest/gtest.h>

#include <cmath>

#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;

TEST(OperandDesc, TypeSizes)
{
    const int32_t kSizes[] = {0, 1, 2, 2, 1, 1, 2, 2, 4, 4, 4, 12, 13, 14, 2, 4, 2, 4, 8};
    for (OperandType t = 1; t <= 19; ++t)
        EXPECT_EQ(type_size_of(t), kSizes[t - 1]) << t;
    EXPECT_EQ(operand_type_size(25), 25);
    int32_t size = 7;
    type_code_size(12, size);
    EXPECT_EQ(size, 7);
}

TEST(OperandDesc, Predicates)
{
    for (OperandType t = 0; t <= 20; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(is_arith_type(t), t == 2 || (t >= 5 && t <= 11) || t == 19);
        EXPECT_EQ(is_pointer_type(t), t >= 15 && t <= 18);
        EXPECT_EQ(is_far_pointer_type(t), t == 16 || t == 18);
        EXPECT_EQ(is_bitfield_type(t), t == 3 || t == 4);
        EXPECT_EQ(is_signed_type(t), t == 5 || t == 7 || t == 9);
    }
}

TEST(OperandDesc, ConstructorsKeepThePlacementWords)
{
    OperandDesc d{};
    char name[] = "x";
    d.name = name;
    d.displacement = 3;
    d.frameOffset = 9;
    d.fixedPlace = 1;
    d.bitWidth = 4;
    d.bitPos = 2;
    d.spare = 5;
    constant_operand_of(d, ot::kFarPointer, 0x12345);
    EXPECT_EQ(d.typeCode, ot::kUnsignedLong);
    EXPECT_EQ(d.size, 4);
    EXPECT_EQ(d.addrKind, addr_kind::kConstant);
    EXPECT_EQ(const_word(d), 0x12345u);
    EXPECT_EQ(d.name, nullptr);
    EXPECT_EQ(d.displacement, 0);
    EXPECT_EQ(d.frameOffset, 0);
    EXPECT_EQ(d.fixedPlace, 1);
    EXPECT_EQ(d.bitWidth, 4);
    EXPECT_EQ(d.bitPos, 2);
    EXPECT_EQ(d.spare, 5);

    constant_operand_of(d, ot::kNearPointerNoSpace, 7);
    EXPECT_EQ(d.typeCode, ot::kUnsignedInt);
    EXPECT_EQ(d.size, 2);
    constant_operand_of(d, ot::kBit, 5);
    EXPECT_EQ(const_word(d), 1u);
    constant_operand_of(d, ot::kSignedChar, 0x1FF);
    EXPECT_EQ(const_word(d), 0xFFu);
    constant_operand_of(d, ot::kFloat, 5);
    EXPECT_EQ(const_word(d), 0u);   // no integer form for a float

    const struct { RegisterNumber reg; OperandType type; int32_t size; } kRegisters[] = {
        {3, ot::kUnsignedChar, 1}, {105, ot::kUnsignedInt, 2}, {202, ot::kUnsignedLong, 4}, {401, ot::kDouble, 8},
        {77, ot::kFloat, 4},   // an unknown number keeps the type
    };
    for (const auto& c : kRegisters) {
        OperandDesc reg = float_const(1);
        EXPECT_EQ(register_operand(reg, c.reg), c.size) << c.reg;
        EXPECT_EQ(reg.typeCode, c.type);
        EXPECT_EQ(reg.addrKind, addr_kind::kRegister);
        EXPECT_EQ(reg.reg, c.reg);
        EXPECT_EQ(const_word(reg), 0u);
    }
}

TEST(OperandDesc, ConstValueByType)
{
    CodegenRun r;
    const struct { OperandDesc d; double value; } kCases[] = {
        {int_const(ot::kInt, -2), -2},           {int_const(ot::kUnsignedInt, -2), 65534},
        {int_const(ot::kSignedChar, -2), -2},    {int_const(ot::kUnsignedChar, -2), 254},
        {int_const(ot::kLong, -2), -2},          {int_const(ot::kUnsignedLong, -2), 4294967294.0},
        {int_const(ot::kBit, 1), 1},             {float_const(0.5f), 0.5},
        {double_const(-1e300), -1e300},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(operand_const_value(r.run, c.d), c.value) << c.d.typeCode;
    OperandDesc not_constant = int_const(ot::kInt, 3);
    not_constant.addrKind = addr_kind::kRegister;
    EXPECT_EQ(operand_const_value(r.run, not_constant), 0.0);
    EXPECT_TRUE(r.numbers().empty());
    OperandDesc structure = int_const(ot::kInt, 3);
    structure.typeCode = ot::kStruct;
    EXPECT_EQ(operand_const_value(r.run, structure), 0.0);
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
}

TEST(OperandDesc, SetConstValueConvertsAsTheTypeSays)
{
    CodegenRun r;
    const struct { OperandType type; double value; uint32_t word; } kCases[] = {
        {ot::kInt, -2.7, 0xFFFFFFFEu},
        {ot::kUnsignedLong, 4294967295.0, 0xFFFFFFFFu},
        {ot::kUnsignedLong, 4294967296.0 + 5, 5},   // out of range: the low 32 bits
        {ot::kLong, -1e20, static_cast<uint32_t>(std::fmod(-1e20, 4294967296.0) + 4294967296.0)},
        {ot::kUnsignedChar, 300, 44},
        {ot::kBit, 0.5, 0},
        {ot::kBit, -3, 1},
        {ot::kInt, std::nan(""), 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        OperandDesc d{};
        operand_of_type(d, c.type);
        operand_set_const_value(r.run, d, c.value);
        EXPECT_EQ(c.type == ot::kUnsignedChar ? const_byte(d) : const_word(d), c.word);
    }
    OperandDesc f{};
    operand_of_type(f, ot::kFloat);
    operand_set_const_value(r.run, f, 0.25);
    EXPECT_EQ(const_float(f), 0.25f);
    OperandDesc d{};
    operand_of_type(d, ot::kDouble);
    operand_set_const_value(r.run, d, 0.1);
    EXPECT_EQ(const_double(d), 0.1);
    EXPECT_TRUE(r.numbers().empty());
}

TEST(OperandDesc, ConstOperandInt)
{
    int32_t out = 9;
    EXPECT_TRUE(const_operand_int(out, int_const(ot::kSignedChar, -3)));
    EXPECT_EQ(out, -3);
    EXPECT_TRUE(const_operand_int(out, int_const(ot::kUnsignedChar, -3)));
    EXPECT_EQ(out, 253);
    EXPECT_TRUE(const_operand_int(out, int_const(ot::kUnsignedLong, -3)));
    EXPECT_EQ(out, -3);
    EXPECT_TRUE(const_operand_int(out, int_const(ot::kBit, 1)));
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(const_operand_int(out, int_const(ot::kBit, 0)));
    EXPECT_FALSE(const_operand_int(out, float_const(2)));
    EXPECT_EQ(out, 0);
}

TEST(OperandDesc, SpaceMaps)
{
    CodegenRun r;
    const std::pair<int, OperandSpace> kMap[] = {{0, 0}, {1, 3}, {2, 5}, {3, 4}, {4, 6}, {5, 7}, {6, 2}};
    for (auto [mem, operand] : kMap) {
        EXPECT_EQ(space_to_operand_space(r.run, mem), operand) << mem;
        if (mem != 0) {
            EXPECT_EQ(operand_space_to_space(operand), mem) << mem;
        }
    }
    EXPECT_EQ(operand_space_to_space(1), 0);
    EXPECT_EQ(operand_space_to_space(12), 0);
    EXPECT_TRUE(r.numbers().empty());
    EXPECT_EQ(space_to_operand_space(r.run, space::kBit), 0);
    EXPECT_EQ(r.numbers(), std::vector<int>{609});
}

TEST(OperandDesc, DropNameKeepsTheNamesOfNamedObjects)
{
    char name[] = "x";
    for (AddrKind kind = 1; kind <= 21; ++kind) {
        OperandDesc d{};
        d.addrKind = kind;
        d.name = name;
        operand_drop_name(d);
        bool kept = kind == 1 || kind == 4 || kind == 5 || kind == 6 || kind == 9;
        EXPECT_EQ(d.name != nullptr, kept) << kind;
    }
}

}  // namespace
