// Comparisons run on the simulator with the run-time library: for every type, every relation
// and boundary and random operand pairs, each block compares two operands placed in one of the
// operand places, branches, and prints 1 when the branch was taken and 0 when not; the host's
// own comparison says what each must print.
#include <gtest/gtest.h>

#include <random>

#include "codegen/code_labels.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "real_bits.h"
#include "row_test_name.h"
#include "sim_operands.h"

namespace {

namespace ot = operand_type;

// Runs generated compare-and-branch code on the simulator and checks the characters it prints
// against answers known on the host. The parameterised test walks the relations over operand pairs
// of one type while rotating through operand places, and each of its blocks prints one character,
// so a position in the output is also a block index. The later tests share outcome_block and
// run_blocks for narrower questions about zero tests, operands left unchanged and live registers.
// In all of them the register reset comes before any register is marked, and the output is cleared
// just before the generator call.
struct TypeRow {
    const char* what;
    OperandType type;
    std::vector<uint64_t> boundaries;
};

// The value as the host reads the bits of the type.
long double host_number(OperandType type, uint64_t bits)
{
    // A long double holds the values of these types exactly, so comparing two results loses
    // nothing. Pointers count as unsigned numbers: near pointer 0x8000 is above 1, while an int
    // with the same bits is below it. A type without a case is read as a double.
    switch (type) {
    case ot::kSignedChar: return static_cast<int8_t>(bits);
    case ot::kUnsignedChar: return static_cast<uint8_t>(bits);
    case ot::kInt: return static_cast<int16_t>(bits);
    case ot::kUnsignedInt: case ot::kNearPointer: return static_cast<uint16_t>(bits);
    case ot::kLong: return static_cast<int32_t>(bits);
    case ot::kUnsignedLong: case ot::kFarPointer: return static_cast<uint32_t>(bits);
    case ot::kFloat: return float_from_bits(bits);
    default: return double_from_bits(bits);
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
    // A negated relation is answered by stepping back to its plain one and inverting: kNotGreater
    // becomes kGreater, so 2 and 3 give !(2 > 3), which is true. This needs the negated codes to
    // keep the order of the plain ones, all at the distance between kNotGreater and kGreater.
    default: return !host_holds(relation - (gen_op::kNotGreater - gen_op::kGreater), a, b);
    }
}

uint64_t random_operand_bits(OperandType type, std::mt19937_64& random)
{
    uint64_t bits = random();
    // The low 32 bits, read as signed, give a fraction between -1 and 1, and higher bits choose a
    // power of two from -20 to 19, so both sign and size vary.
    if (type == ot::kFloat)
        return float_bits(std::ldexp(static_cast<float>(static_cast<int32_t>(bits)) / 2147483648.0f,
                                     static_cast<int>(bits >> 40) % 40 - 20));
    // The same scheme over 64 bits, with the top six choosing an exponent from -30 to 33. Neither
    // formula can give a NaN or an infinity, so the relations stay ordinary orderings.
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

// Chosen by serial number modulo the table size, so the 19 entries are used in turn and serial 19
// starts again at the first.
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

// Both members gain one entry for each block, in block order, so one index serves them and the
// program's blocks.
struct Expected {
    std::string output;
    std::vector<std::string> what;   // per block: the operands and relation
};

class CompareSimulation : public ::testing::TestWithParam<TypeRow> {};

TEST_P(CompareSimulation, EveryRelationMatchesTheHost)
{
    const TypeRow& row = GetParam();
    std::vector<std::pair<uint64_t, uint64_t>> pairs;
    // Both orders of two values are used, and a value with itself as well: six boundaries give 36
    // pairs.
    for (uint64_t a : row.boundaries)
        for (uint64_t b : row.boundaries)
            pairs.emplace_back(a, b);
    std::mt19937_64 random(static_cast<uint64_t>(row.type) * 7919u);
    for (std::size_t i = 0; i < kRandomPairs; ++i) {
        uint64_t a = random_operand_bits(row.type, random);
        // Every second pair repeats its left value. Two independent random values of the wider
        // types would hardly ever be equal, and the equal outcome would then rest on the
        // boundaries alone.
        pairs.emplace_back(a, i % 2 == 0 ? a : random_operand_bits(row.type, random));
    }

    CodegenRun unit;
    CompileRun& run = unit.run;
    gen_init(run);
    LinkedBlocks program;
    Expected expected;
    int serial = 0;
    for (const auto& [a, b] : pairs) {
        // The serial number is not restarted for a new pair, so the operand places keep rotating
        // across pairs instead of beginning at the first combination again.
        for (GenOp relation = gen_op::kGreater; relation <= gen_op::kNegatedNotEqual; ++relation, ++serial) {
            Combo combo = kCombos[static_cast<std::size_t>(serial) % std::size(kCombos)];
            bool double_pair = row.type == ot::kDouble && combo.left == Place::kRegister;
            // Only this copy of the combination changes, not the table, and the failure text built
            // from it names the place really used.
            if (double_pair && combo.right == Place::kRegister)
                combo.right = Place::kLocal;   // one register group holds a double
            SimOperand left{combo.left, row.type, a, true, {}};
            SimOperand right{combo.right, row.type, b, false, {}};
            // Registers last: the other setups use r5 and r6.
            std::string setup = combo.left == Place::kRegister
                                    ? right.setup(program, serial) + left.setup(program, serial)
                                    : left.setup(program, serial) + right.setup(program, serial);
            // The reset comes before the marks below, so that they stand when the comparison is
            // generated. An operand register left unmarked would look free for use as a temporary.
            gen_reset_regs(run);
            OperandDesc l = left.desc();
            OperandDesc r = right.desc();
            for (const OperandDesc* d : {&l, &r})
                if (d->addrKind == addr_kind::kRegister)
                    reg_set_state(run, d->reg, RegisterState::kTaken);
            // Labels carry the serial number because the blocks are assembled into one program,
            // where a repeated name would clash.
            std::string yes = "TRUE_" + std::to_string(serial);
            std::string done = "DONE_" + std::to_string(serial);
            run.output.code.clear();
            gen_rel_op(run, relation, &l, &r, yes);
            // The code leaves by two paths, the branch and the fall-through. A push still counted
            // here would leave R7 moved for the blocks that follow.
            EXPECT_EQ(run.codegen.push_depth, 0) << run.output.code;
            // Falling through prints 30H, the character 0, and jumps over the other print. A taken
            // branch lands on the label and prints 31H, the character 1.
            program.blocks.push_back(setup + run.output.code + "                MOV.b   CONOUT,#30H\n" +
                                     "                BR      " + done + "\n" + yes +
                                     ":         MOV.b   CONOUT,#31H\n" + done + ":\n");
            bool holds = host_holds(relation, host_number(row.type, a), host_number(row.type, b));
            expected.output += holds ? '1' : '0';
            expected.what.push_back(std::string(place_name(combo.left)) + " " + std::to_string(a) + " rel " +
                                    std::to_string(relation) + " " + place_name(combo.right) + " " +
                                    std::to_string(b));
        }
    }
    ASSERT_TRUE(unit.texts().empty()) << unit.texts()[0];
    // The list of library routines is read once the last comparison is generated, as any block may
    // have added to it.
    program.routines = run.initializers.used_routines;
    ProgramResult result = run_linked_blocks(program);
    ASSERT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::Breakpoint) << result.stop.describe();
    // A block that printed nothing, or twice, would shift the later characters onto the wrong
    // blocks, so unequal lengths end the test here.
    ASSERT_EQ(result.output.size(), expected.output.size());
    int reported = 0;
    // Stops after five reports, so one broken relation does not bury the log under the text of its
    // many blocks.
    for (std::size_t i = 0; i < expected.output.size() && reported < 5; ++i) {
        if (result.output[i] == expected.output[i])
            continue;
        ++reported;
        ADD_FAILURE() << row.what << ": " << expected.what[i] << " printed " << result.output[i] << "\n"
                      << program.blocks[i];
    }
}

// The block around generated code that branches to `yes`: prints 1 when it does, else 0.
std::string outcome_block(const std::string& setup, const std::string& code, const std::string& yes, int serial)
{
    // The final label closes both paths, so text a caller appends to the block runs whether or not
    // the branch was taken.
    std::string done = "SEEN_" + std::to_string(serial);
    return setup + code + "                MOV.b   CONOUT,#30H\n" + "                BR      " + done + "\n" + yes +
           ":\n                MOV.b   CONOUT,#31H\n" + done + ":\n";
}

// Uses EXPECT throughout because googletest allows ASSERT only in functions returning void. The
// caller therefore gets a result even after a failed build. Call it when the program is complete,
// since the routine list is copied here.
ProgramResult run_blocks(CodegenRun& unit, LinkedBlocks& program)
{
    EXPECT_TRUE(unit.texts().empty()) << unit.texts()[0];
    program.routines = unit.run.initializers.used_routines;
    ProgramResult result = run_linked_blocks(program);
    EXPECT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::Breakpoint) << result.stop.describe();
    return result;
}

// A float or double tested by itself is true unless it is +0.0 or -0.0, whichever of its words
// hold the bits.
TEST(CompareSimulation, RealsTestedByThemselvesLookAtEveryWord)
{
    // The values put their set bits in different words: 2.0 has them in the top word only and
    // 4.9e-324, the smallest double, in the lowest bit only. A test that skipped a word would take
    // one of them for zero.
    const double kValues[] = {0.0, -0.0, 1.0, 2.0, -3e-300, 1e300, 4.9e-324};
    CodegenRun unit;
    gen_init(unit.run);
    LinkedBlocks program;
    std::string expected;
    int serial = 0;
    for (OperandType type : {ot::kFloat, ot::kDouble}) {
        for (double value : kValues) {
            for (Place place : {Place::kLocal, Place::kDirect}) {
                ++serial;
                uint64_t bits = type == ot::kFloat ? float_bits(static_cast<float>(value)) : double_bits(value);
                SimOperand x{place, type, bits, true, {}};
                std::string setup = x.setup(program, serial);
                gen_reset_regs(unit.run);
                unit.run.output.code.clear();
                // With a null right operand the value is tested by itself. The returned label is
                // where control goes when it is zero, so here a printed 1 means zero and not that
                // the relation holds.
                CodeLabel is_zero = gen_jump_if_false(unit.run, gen_op::kNotEqual, x.desc(), nullptr);
                program.blocks.push_back(outcome_block(setup, unit.run.output.code, label_text(is_zero), serial));
                // The float row is judged after narrowing: -3e-300 becomes -0.0f and counts as
                // zero there, while the double row still sees a nonzero value.
                float narrowed = static_cast<float>(value);
                expected += (type == ot::kFloat ? narrowed == 0.0f : value == 0.0) ? '1' : '0';
            }
        }
    }
    ProgramResult result = run_blocks(unit, program);
    EXPECT_EQ(result.output, expected);
}

// The right double of a comparison is read where it lies or through a temporary: the left value
// never lands in the right operand's home.
TEST(CompareSimulation, DoubleCompareLeavesTheRightOperandInPlace)
{
    CodegenRun unit;
    gen_init(unit.run);
    LinkedBlocks program;
    std::string expected;
    int serial = 0;
    for (Place place : {Place::kLocal, Place::kDirect, Place::kData, Place::kFixedData, Place::kXdata, Place::kCode,
                        Place::kConstant}) {
        ++serial;
        // 2.0 and 3.0 differ only in their top words, 4000H and 4008H, which is what lets the
        // read-back below tell one from the other.
        SimOperand left{Place::kRegister, ot::kDouble, double_bits(2.0), true, {}};
        SimOperand right{place, ot::kDouble, double_bits(3.0), false, {}};
        // The left double is loaded last, so the setup of the right operand cannot disturb its
        // registers.
        std::string setup = right.setup(program, serial) + left.setup(program, serial);
        gen_reset_regs(unit.run);
        OperandDesc l = left.desc();
        OperandDesc r = right.desc();
        reg_set_state(unit.run, l.reg, RegisterState::kTaken);
        unit.run.output.code.clear();
        // 2.0 < 3.0 holds in every place, so this comparison is expected to print 1 each time.
        gen_rel_op(unit.run, gen_op::kLess, &l, &r, "LESS_" + std::to_string(serial));
        std::string block = outcome_block(setup, unit.run.output.code, "LESS_" + std::to_string(serial), serial);
        expected += '1';
        // Read back the right operand's home and print a 0 for every word that changed.
        if (place == Place::kLocal || place == Place::kDirect || place == Place::kData || place == Place::kFixedData) {
            // A local right operand lies 8 bytes above the stack pointer, and the others read back
            // here lie at the label _r. Both are fixed by how the operands are set up, so a change
            // of layout there has to be followed here.
            std::string reach = place == Place::kLocal ? "                LEA     R6,R7+8\n"
                                                        : "                MOV     R6,#_r\n";
            // Offset 6 is the top word of the double. 4008H means that 3.0 is still there and
            // prints 1; the left value stored over it would leave 4000H and print 0.
            block += reach + "                MOV     R5,[R6+6]\n"
                             "                CMP     R5,#4008H\n"
                             "                BNE     CHANGED_" + std::to_string(serial) + "\n"
                             "                MOV.b   CONOUT,#31H\n"
                             "                BR      KEPT_" + std::to_string(serial) + "\n"
                             "CHANGED_" + std::to_string(serial) + ":\n"
                             "                MOV.b   CONOUT,#30H\n"
                             "KEPT_" + std::to_string(serial) + ":\n";
            // These blocks print two characters, the outcome and the read-back, so an output
            // position is no longer a block index and the strings are compared whole.
            expected += '1';
        }
        program.blocks.push_back(block);
    }
    ProgramResult result = run_blocks(unit, program);
    EXPECT_EQ(result.output, expected) << linked_program_text(program);
}

// A value live in r0 or r1 survives a float or double compare, and the result code the routine
// left in r0l still decides the branch.
TEST(CompareSimulation, LiveRegistersSurviveRealCompares)
{
    struct Case {
        GenOp relation;
        SimOperand left;
        SimOperand right;
        std::vector<RegisterNumber> live;
        char holds;
    };
    // The expected outcomes are written by hand. They cover taken and untaken branches for both
    // real types, and the last two rows need -0.0 and 0.0 to count as equal.
    Case cases[] = {
        {gen_op::kLess, {Place::kLocal, ot::kFloat, float_bits(1.5f), true, {}},
         {Place::kConstant, ot::kFloat, float_bits(2.5f), false, {}}, {101}, '1'},
        {gen_op::kGreater, {Place::kDirect, ot::kDouble, double_bits(2.0), true, {}},
         {Place::kLocal, ot::kDouble, double_bits(3.0), false, {}}, {101, 102}, '0'},
        {gen_op::kEqual, {Place::kData, ot::kDouble, double_bits(-0.0), true, {}},
         {Place::kConstant, ot::kDouble, double_bits(0.0), false, {}}, {101}, '1'},
        {gen_op::kNotEqual, {Place::kLocal, ot::kFloat, float_bits(-0.0f), true, {}},
         {Place::kDirect, ot::kFloat, float_bits(0.0f), false, {}}, {101, 102}, '0'},
    };
    CodegenRun unit;
    gen_init(unit.run);
    LinkedBlocks program;
    std::string expected;
    int serial = 0;
    for (Case& c : cases) {
        ++serial;
        // The two patterns are loaded after the operand setups, so those cannot overwrite them. No
        // operand in the table sits in a register, which leaves r0 and r1 free to hold them.
        std::string setup = c.left.setup(program, serial) + c.right.setup(program, serial) +
                            "                MOV     R0,#5AA5H\n                MOV     R1,#0C33CH\n";
        gen_reset_regs(unit.run);
        // Both registers are loaded in every case, but only the marked ones must survive. An
        // unmarked one may be changed by the comparison and is not printed.
        for (RegisterNumber r : c.live)
            reg_set_state(unit.run, r, RegisterState::kTaken);
        OperandDesc l = c.left.desc();
        OperandDesc r = c.right.desc();
        unit.run.output.code.clear();
        std::string yes = "HOLDS_" + std::to_string(serial);
        gen_rel_op(unit.run, c.relation, &l, &r, yes);
        // The register bytes are printed after the outcome on both paths, so a block gives three
        // characters with one live register and five with two.
        std::string block = outcome_block(setup, unit.run.output.code, yes, serial);
        expected += c.holds;
        for (RegisterNumber live : c.live) {
            std::string word = reg_name(live)[0];
            block += "                MOV.b   CONOUT," + word + "l\n                MOV.b   CONOUT," + word + "h\n";
            // Low byte first: 5AA5H in r0 prints A5 and 5A, and 0C33CH in r1 prints 3C and C3. No
            // byte is zero, which matters because appending a C string stops at the first zero.
            expected += live == 101 ? "\xA5\x5A" : "\x3C\xC3";
        }
        program.blocks.push_back(block);
    }
    ProgramResult result = run_blocks(unit, program);
    EXPECT_EQ(result.output, expected) << linked_program_text(program);
}

// A new row in kTypes becomes a test of its own, but host_number needs a case for its type unless
// it is to be read as a double.
INSTANTIATE_TEST_SUITE_P(Types, CompareSimulation, ::testing::ValuesIn(kTypes),
                         RowTestName());

}  // namespace
