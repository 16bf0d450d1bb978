// Comparisons run on the simulator with the run-time library: for every type, every relation
// and boundary and random operand pairs, each block compares two operands placed in one of the
// operand places, branches, and prints 1 when the branch was taken and 0 when not; the host's
// own comparison says what each must print.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "codegen/operation_gens.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "sim_operands.h"

namespace {

namespace ot = operand_type;

struct TypeRow {
    const char* what;
    OperandType type;
    std::vector<uint64_t> boundaries;
};

uint64_t float_bits(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

uint64_t double_bits(double d)
{
    uint64_t b = 0;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// The value as the host reads the bits of the type.
long double host_value(OperandType type, uint64_t bits)
{
    switch (type) {
    case ot::kSignedChar: return static_cast<int8_t>(bits);
    case ot::kUnsignedChar: return static_cast<uint8_t>(bits);
    case ot::kInt: return static_cast<int16_t>(bits);
    case ot::kUnsignedInt: case ot::kNearPointer: return static_cast<uint16_t>(bits);
    case ot::kLong: return static_cast<int32_t>(bits);
    case ot::kUnsignedLong: case ot::kFarPointer: return static_cast<uint32_t>(bits);
    case ot::kFloat: {
        float f = 0;
        auto b = static_cast<uint32_t>(bits);
        std::memcpy(&f, &b, sizeof f);
        return f;
    }
    default: {
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    }
}

bool host_holds(GenOp relation, long double a, long double b)
{
    switch (relation) {
    case gen_op::kGreater: return a > b;
    case gen_op::kGreaterEqual: return a >= b;
    case gen_op::kLess: return a < b;
    case gen_op::kLessEqual: return a <= b;
    case gen_op::kEqual: return a == b;
    case gen_op::kNotEqual: return a != b;
    default: return !host_holds(relation - (gen_op::kNotGreater - gen_op::kGreater), a, b);
    }
}

uint64_t random_bits(OperandType type, std::mt19937_64& random)
{
    uint64_t bits = random();
    if (type == ot::kFloat)
        return float_bits(std::ldexp(static_cast<float>(static_cast<int32_t>(bits)) / 2147483648.0f,
                                     static_cast<int>(bits >> 40) % 40 - 20));
    if (type == ot::kDouble)
        return double_bits(std::ldexp(static_cast<double>(static_cast<int64_t>(bits)) / 9.2e18,
                                      static_cast<int>(bits >> 58) - 30));
    return bits;
}

const TypeRow kTypes[] = {
    {"signed char", ot::kSignedChar, {0, 1, 0xFF, 0x7F, 0x80}},
    {"unsigned char", ot::kUnsignedChar, {0, 1, 0xFF, 0x7F, 0x80}},
    {"int", ot::kInt, {0, 1, 0xFFFF, 0x7FFF, 0x8000, 0x0100}},
    {"unsigned int", ot::kUnsignedInt, {0, 1, 0xFFFF, 0x7FFF, 0x8000, 0x00FF}},
    {"long", ot::kLong, {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00010000, 0x0000FFFF}},
    {"unsigned long", ot::kUnsignedLong, {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00010000, 0x0000FFFF}},
    {"float", ot::kFloat,
     {float_bits(0.0f), float_bits(-0.0f), float_bits(1.0f), float_bits(-1.0f), float_bits(1.5e30f),
      float_bits(-2.5e-30f), float_bits(1.0000001f)}},
    {"double", ot::kDouble,
     {double_bits(0.0), double_bits(-0.0), double_bits(1.0), double_bits(-1.0), double_bits(1e300),
      double_bits(-3e-300), double_bits(1.0000000000000002)}},
    {"near pointer", ot::kNearPointer, {0, 1, 0xFFFF, 0x8000}},
    {"far pointer", ot::kFarPointer, {0, 0x10000, 0xFFFFFF, 0x0000FFFF, 0x00FF0000}},
};

struct Combo {
    Place left;
    Place right;
};

const Combo kCombos[] = {
    {Place::kDirect, Place::kConstant},   {Place::kData, Place::kConstant},
    {Place::kLocal, Place::kConstant},    {Place::kFixedData, Place::kConstant},
    {Place::kRegister, Place::kConstant}, {Place::kRegister, Place::kData},
    {Place::kRegister, Place::kDirect},   {Place::kRegister, Place::kLocal},
    {Place::kRegister, Place::kXdata},    {Place::kRegister, Place::kCode},
    {Place::kRegister, Place::kFixedData}, {Place::kRegister, Place::kRegister},
    {Place::kData, Place::kLocal},        {Place::kXdata, Place::kDirect},
    {Place::kCode, Place::kLocal},        {Place::kConstant, Place::kLocal},
    {Place::kConstant, Place::kConstant}, {Place::kLocal, Place::kRegister},
    {Place::kFixedData, Place::kXdata},
};

constexpr std::size_t kRandomPairs = 8;

struct Expected {
    std::string output;
    std::vector<std::string> what;   // per block: the operands and relation
};

class CompareSimulation : public ::testing::TestWithParam<TypeRow> {};

TEST_P(CompareSimulation, EveryRelationMatchesTheHost)
{
    const TypeRow& row = GetParam();
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    for (uint64_t a : row.boundaries)
        for (uint64_t b : row.boundaries)
            pairs.emplace_back(a, b);
    std::mt19937_64 random(static_cast<uint64_t>(row.type) * 7919u);
    for (std::size_t i = 0; i < kRandomPairs; ++i) {
        uint64_t a = random_bits(row.type, random);
        pairs.emplace_back(a, i % 2 == 0 ? a : random_bits(row.type, random));
    }

    CodegenRun unit;
    CompileRun& run = unit.run;
    gen_init(run);
    LinkedBlocks program;
    Expected expected;
    int serial = 0;
    for (const auto& [a, b] : pairs) {
        for (GenOp relation = gen_op::kGreater; relation <= gen_op::kNegatedNotEqual; ++relation, ++serial) {
            Combo combo = kCombos[static_cast<std::size_t>(serial) % std::size(kCombos)];
            bool double_pair = row.type == ot::kDouble && combo.left == Place::kRegister;
            if (double_pair && combo.right == Place::kRegister)
                combo.right = Place::kLocal;   // one register group holds a double
            SimOperand left{combo.left, row.type, a, true, {}};
            SimOperand right{combo.right, row.type, b, false, {}};
            // Registers last: the other setups use r5 and r6.
            std::string setup = combo.left == Place::kRegister
                                    ? right.setup(program, serial) + left.setup(program, serial)
                                    : left.setup(program, serial) + right.setup(program, serial);
            gen_reset_regs(run);
            OperandDesc l = left.desc();
            OperandDesc r = right.desc();
            for (const OperandDesc* d : {&l, &r})
                if (d->addrKind == addr_kind::kRegister)
                    reg_set_state(run, d->reg, 3);
            std::string yes = "TRUE_" + std::to_string(serial);
            std::string done = "DONE_" + std::to_string(serial);
            run.output.code.clear();
            gen_rel_op(run, relation, &l, &r, yes);
            EXPECT_EQ(run.codegen.push_depth, 0) << run.output.code;
            program.blocks.push_back(setup + run.output.code + "                MOV.b   CONOUT,#30H\n" +
                                     "                BR      " + done + "\n" + yes +
                                     ":         MOV.b   CONOUT,#31H\n" + done + ":\n");
            bool holds = host_holds(relation, host_value(row.type, a), host_value(row.type, b));
            expected.output += holds ? '1' : '0';
            expected.what.push_back(std::string(place_name(combo.left)) + " " + std::to_string(a) + " rel " +
                                    std::to_string(relation) + " " + place_name(combo.right) + " " +
                                    std::to_string(b));
        }
    }
    ASSERT_TRUE(unit.texts().empty()) << unit.texts()[0];
    program.routines = run.initializers.used_routines;
    ProgramResult result = run_linked_blocks(program);
    ASSERT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::Breakpoint) << result.stop.describe();
    ASSERT_EQ(result.output.size(), expected.output.size());
    int reported = 0;
    for (std::size_t i = 0; i < expected.output.size() && reported < 5; ++i) {
        if (result.output[i] == expected.output[i])
            continue;
        ++reported;
        ADD_FAILURE() << row.what << ": " << expected.what[i] << " printed " << result.output[i] << "\n"
                      << program.blocks[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Types, CompareSimulation, ::testing::ValuesIn(kTypes),
                         [](const ::testing::TestParamInfo<TypeRow>& param) {
                             std::string name = param.param.what;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

}  // namespace
