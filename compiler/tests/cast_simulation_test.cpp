// Conversions run on the simulator with the run-time library: every source type to every
// other type, for boundary and random values in every operand place. Each block converts, prints
// the result's bytes and then r1, which holds a live value through the conversion; the host's
// own conversion says what each must print.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "codegen/operand_text.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "real_bits.h"
#include "row_test_name.h"
#include "sim_operands.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// Checks generated conversion code by running it and comparing the bytes it prints with
// conversions done on the host. The test runs once for each source type: it pairs values with
// target types, generates a block for each accepted pair and links the blocks into one program.
// The expected bytes, the offset where a block's bytes begin and a description for failures grow
// in step with the blocks. The output is one unbroken string, so those offsets are what tie a
// wrong byte to its block.
constexpr uint16_t kLiveValue = 0x5AA5;

bool is_real(OperandType t) { return t == ot::kFloat || t == ot::kDouble; }

// The source as the host reads it: an integer, or a real (a float widened exactly).
struct HostValue {
    // Tells which of the two fields below counts; the other is left at zero.
    bool real;
    int64_t integer;
    double value;
};

// The bits are cut to the type's width and widened with its own sign: 0xFF is -1 as a signed char
// and 255 as an unsigned one. Random integers arrive as 64 raw bits and rely on this cut. A type
// without a case is read as a double.
HostValue host_value(OperandType type, uint64_t bits)
{
    switch (type) {
    case ot::kBit: return {false, static_cast<int64_t>(bits & 1), 0};
    case ot::kSignedChar: return {false, static_cast<int8_t>(bits), 0};
    case ot::kUnsignedChar: return {false, static_cast<uint8_t>(bits), 0};
    case ot::kInt: return {false, static_cast<int16_t>(bits), 0};
    case ot::kUnsignedInt: return {false, static_cast<uint16_t>(bits), 0};
    case ot::kLong: return {false, static_cast<int32_t>(bits), 0};
    case ot::kUnsignedLong: return {false, static_cast<uint32_t>(bits), 0};
    case ot::kFloat: return {true, 0, float_from_bits(bits)};
    default: return {true, 0, double_from_bits(bits)};
    }
}

// The converted value's bytes, lowest first.
std::string host_result(const HostValue& v, OperandType to)
{
    uint64_t bits = 0;
    if (to == ot::kBit) {
        // Compared as a number, not by its bits: -0.0 has its sign bit set and still gives 0,
        // while 1.0e-20 gives 1.
        bits = (v.real ? v.value != 0.0 : v.integer != 0) ? 1 : 0;
    } else if (to == ot::kFloat) {
        // Integers go to float in one rounding: 0x01000001 is 16777217 and becomes 16777216, as a
        // float has 24 significant bits.
        bits = float_bits(v.real ? static_cast<float>(v.value) : static_cast<float>(v.integer));
    } else if (to == ot::kDouble) {
        bits = double_bits(v.real ? v.value : static_cast<double>(v.integer));
    } else {
        // Needs a pair that defined_pair accepted, because casting a real such as 1.0e300 to
        // int64_t is undefined.
        int64_t whole = v.real ? static_cast<int64_t>(std::trunc(v.value)) : v.integer;
        // The loop below keeps the low bytes only, which wraps a narrowed value: 300 is 0x012C and
        // becomes 0x2C, or 44, in a char.
        bits = static_cast<uint64_t>(whole);
    }
    std::string bytes;
    for (int i = 0; i < operand_type_size(to); ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

struct SourceRow {
    const char* what;
    OperandType type;
    std::vector<uint64_t> boundaries;
};

std::vector<uint64_t> float_values(std::initializer_list<float> values)
{
    std::vector<uint64_t> bits;
    for (float f : values)
        bits.push_back(float_bits(f));
    return bits;
}

std::vector<uint64_t> double_values(std::initializer_list<double> values)
{
    std::vector<uint64_t> bits;
    for (double d : values)
        bits.push_back(double_bits(d));
    return bits;
}

// Boundaries sit where sign, width or rounding changes the answer. 0x8000 is negative as an int
// and positive as an unsigned int, 0x012C loses its high byte in a char, 65535.5 fits an unsigned
// int once truncated, and 3.0e9 fits unsigned long but not long.
const SourceRow kSources[] = {
    {"bit", ot::kBit, {0, 1}},
    {"signed char", ot::kSignedChar, {0, 1, 0xFF, 0x7F, 0x80}},
    {"unsigned char", ot::kUnsignedChar, {0, 1, 0xFF, 0x7F, 0x80}},
    {"int", ot::kInt, {0, 1, 0xFFFF, 0x7FFF, 0x8000, 0x0100, 0x012C}},
    {"unsigned int", ot::kUnsignedInt, {0, 1, 0xFFFF, 0x7FFF, 0x8000, 0x0100}},
    {"long", ot::kLong, {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00010000, 0x01000001}},
    {"unsigned long", ot::kUnsignedLong, {0, 1, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x00010000, 0x01000001}},
    {"float", ot::kFloat,
     float_values({0.0f, -0.0f, 1.5f, -1.5f, 127.9f, -128.5f, 300.7f, 32767.5f, -32768.9f, 65535.5f,
                   2147483520.0f, -2147483648.0f, 3.0e9f, 1.0e-20f, -7.25e5f})},
    {"double", ot::kDouble,
     double_values({0.0, -0.0, 1.5, -1.5, 127.9, -128.5, 300.7, 32767.5, -32768.9, 65535.5, 2147483647.9,
                    -2147483648.0, 3.0e9, 1.0e-300, 1.0e300, 16777217.0, -7.25e5})},
};

// Integer sources take any bits; real ones stay where every result type holds their value.
uint64_t random_source_bits(OperandType type, std::mt19937_64& random)
{
    uint64_t bits = random();
    // The top 53 bits over 2^53 make a fraction below 1, scaled by a power of two from 2^0 to 2^30
    // in steps of five. Small exponents give values that narrow targets can hold.
    double magnitude = std::ldexp(static_cast<double>(bits >> 11) / 9007199254740992.0,
                                  static_cast<int>(bits % 7) * 5);
    double value = (bits & 1) != 0 ? -magnitude : magnitude;
    if (type == ot::kFloat)
        return float_bits(static_cast<float>(value));
    if (type == ot::kDouble)
        return double_bits(value);
    return bits;
}

// Reals convert to the integer types only where the value fits the type (the routines' result
// for others is their own), and never to a bit in this table's random rows.
bool defined_pair(const HostValue& v, OperandType to)
{
    // Integer sources pass with any target, and bit and real targets with any source, so the
    // ranges below concern reals bound for integers.
    if (!v.real || to == ot::kBit || is_real(to))
        return true;
    // Truncation comes before the range check: -128.5 becomes -128 and fits a signed char, and
    // -0.5 becomes -0.0, which passes as >= 0 for the unsigned types.
    double whole = std::trunc(v.value);
    switch (to) {
    case ot::kSignedChar: return whole >= -128 && whole <= 127;
    case ot::kUnsignedChar: return whole >= 0 && whole <= 255;
    case ot::kInt: return whole >= -32768 && whole <= 32767;
    case ot::kUnsignedInt: return whole >= 0 && whole <= 65535;
    case ot::kLong: return whole >= -2147483648.0 && whole <= 2147483647.0;
    default: return whole >= 0 && whole <= 4294967295.0;
    }
}

const OperandType kTargets[] = {ot::kBit, ot::kSignedChar, ot::kUnsignedChar, ot::kInt, ot::kUnsignedInt,
                                ot::kLong, ot::kUnsignedLong, ot::kFloat, ot::kDouble};
// Picked by serial number modulo the table size: serial 1 takes kLocal and serial 8 wraps round to
// kRegister.
const Place kPlaces[] = {Place::kRegister, Place::kLocal, Place::kData, Place::kDirect, Place::kFixedData,
                         Place::kXdata, Place::kCode, Place::kConstant};

std::string out_byte(const std::string& text) { return "                MOV.b   CONOUT," + text + "\n"; }

// Lines that print the converted value's bytes, lowest first.
std::string print_result(CompileRun& run, const OperandDesc& r, int serial)
{
    std::string text;
    std::string t = r.addrKind == ak::kConstant || r.addrKind == ak::kCarry || r.addrKind == ak::kRegister ||
                            r.addrKind == ak::kStackTop
                        ? std::string()
                        : operand_text(run, r);
    // A carry is shown by branching on it and prints one byte whatever r.size says. The serial
    // number keeps the labels apart, since the blocks share one program.
    if (r.addrKind == ak::kCarry) {
        std::string zero = "ZERO_" + std::to_string(serial);
        std::string shown = "SHOWN_" + std::to_string(serial);
        return "                BCC     " + zero + "\n" + out_byte("#1") + "                BR      " + shown + "\n" +
               zero + ":\n" + out_byte("#0") + shown + ":\n";
    }
    for (int i = 0; i < r.size; ++i) {
        std::string at = std::to_string(i);
        switch (r.addrKind) {
        case ak::kConstant: text += out_byte("#" + std::to_string(r.constValue[i])); break;
        case ak::kRegister: {
            RegisterNames words = reg_name(r.reg);
            // Two bytes to a word, low half first: byte 2 of a long is the low half of the second
            // word. A one-byte result already names a byte register and takes no suffix.
            std::string word = words[static_cast<std::size_t>(i / 2)];
            text += out_byte(r.size == 1 ? word : word + (i % 2 == 0 ? "l" : "h"));
            break;
        }
        case ak::kStackTop:
            // Results outside registers pass through R5L, some with their address in R6. Neither
            // is r1, so the live value can still be checked afterwards.
            text += "                MOV.b   R5L,[R7+" + at + "]\n" + out_byte("R5L");
            break;
        case ak::kLocal:
            text += "                MOV.b   R5L,[R7+" + t + "+" + at + "]\n" + out_byte("R5L");
            break;
        case ak::kXdata:
            text += "                MOV     R6,#" + t + "+" + at + "\n                MOVX    R5L,[R6]\n" +
                    out_byte("R5L");
            break;
        case ak::kCode:
            text += "                MOV     R6,#" + t + "+" + at + "\n                MOVC    R5L,[R6+]\n" +
                    out_byte("R5L");
            break;
        default:
            text += "                MOV     R6,#" + t + "\n                MOV.b   R5L,[R6+" + at + "]\n" +
                    out_byte("R5L");
            break;
        }
    }
    // Dropped only after the last byte is read. Without this the next block would start with R7
    // lower than this one did.
    if (r.addrKind == ak::kStackTop)
        text += "                ADD     R7,#" + std::to_string(r.size) + "\n";
    return text;
}

class CastSimulation : public ::testing::TestWithParam<SourceRow> {};

TEST_P(CastSimulation, EveryTargetMatchesTheHost)
{
    const SourceRow& row = GetParam();
    std::vector<uint64_t> values = row.boundaries;
    // The seed depends on the type alone, so a failing value comes back on the next run.
    std::mt19937_64 random(static_cast<uint64_t>(row.type) * 104729u);
    for (int i = 0; i < 4; ++i)
        values.push_back(random_source_bits(row.type, random));

    CodegenRun unit;
    CompileRun& run = unit.run;
    gen_init(run);
    LinkedBlocks program;
    std::string expected;
    std::vector<std::string> what;
    std::vector<std::size_t> starts;
    int serial = 0;
    for (uint64_t bits : values) {
        HostValue v = host_value(row.type, bits);
        for (OperandType to : kTargets) {
            // A skipped pair takes no serial number, block or expected bytes, which keeps the
            // lists in step.
            if (to == row.type || !defined_pair(v, to))
                continue;
            ++serial;
            Place place = kPlaces[static_cast<std::size_t>(serial) % std::size(kPlaces)];
            bool bit = row.type == ot::kBit;
            // r1 is live unless the source itself is in r0-r3.
            bool live = !bit && place != Place::kConstant && !(row.type == ot::kDouble && place == Place::kRegister);
            SimOperand source{bit ? Place::kRegister : place, row.type, bits, true, {}};
            gen_reset_regs(run);
            // r1 is loaded ahead of the source's own setup, so that setup must leave r1 alone.
            std::string setup = live ? "                MOV     R1,#" + std::to_string(kLiveValue) + "\n" : "";
            setup += source.setup(program, serial);
            OperandDesc s = source.desc();
            // The register operand made for a bit becomes a carry operand and its setup text is
            // replaced whole. A load of r1 would be lost with it, so live has to be false for
            // bits.
            if (bit) {
                s.addrKind = ak::kCarry;
                s.reg = reg::kNone;
                setup = (bits & 1) != 0 ? "                SETB    ?C_CY\n" : "                CLR     ?C_CY\n";
            }
            // The source and live registers are marked after the reset and before the conversion;
            // unmarked, they would look free to the generator.
            if (s.addrKind == ak::kRegister)
                reg_set_state(run, s.reg, RegisterState::kTaken);
            if (live)
                reg_set_state(run, 102, RegisterState::kTaken);
            OperandDesc target{};
            operand_of_type(target, to);
            run.output.code.clear();
            // print_result pops a stack-top value with its own text, not through a generator, so
            // any depth the last block left in this count must not carry over.
            run.codegen.push_depth = 0;
            // The target gives only a type. Where the value ended is known from the returned
            // descriptor, which print_result follows.
            OperandDesc r = cast_to(run, s, target);
            std::string block = setup + run.output.code + print_result(run, r, serial);
            if (live)
                block += out_byte("R1L") + out_byte("R1H");
            program.blocks.push_back(block);
            // Noted before the bytes are added. A char converted to long with r1 live takes six:
            // four for the value, then 0xA5 and 0x5A.
            starts.push_back(expected.size());
            expected += host_result(v, to);
            if (live)
                expected += std::string{static_cast<char>(kLiveValue & 0xFF), static_cast<char>(kLiveValue >> 8)};
            what.push_back(std::string(place_name(place)) + " " + std::to_string(bits) + " to type " +
                           std::to_string(to));
        }
    }
    ASSERT_TRUE(unit.texts().empty()) << unit.texts()[0];
    // Copied after the last conversion; an earlier copy would miss routines that later blocks
    // call.
    program.routines = run.initializers.used_routines;
    ProgramResult result = run_linked_blocks(program);
    ASSERT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::Breakpoint) << result.stop.describe();
    // The slices below use offsets into the expected string, so with another length they could
    // compare the wrong bytes or start past the end, where substr throws.
    ASSERT_EQ(result.output.size(), expected.size());
    int reported = 0;
    for (std::size_t i = 0; i < starts.size() && reported < 5; ++i) {
        std::size_t end = i + 1 < starts.size() ? starts[i + 1] : expected.size();
        std::string want = expected.substr(starts[i], end - starts[i]);
        std::string got = result.output.substr(starts[i], end - starts[i]);
        if (want == got)
            continue;
        ++reported;
        auto shown = [](const std::string& bytes) {
            std::string text;
            for (char c : bytes)
                text += std::to_string(static_cast<uint8_t>(c)) + " ";
            return text;
        };
        ADD_FAILURE() << row.what << ": " << what[i] << " printed " << shown(got) << "instead of " << shown(want)
                      << "\n" << program.blocks[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, CastSimulation, ::testing::ValuesIn(kSources),
                         RowTestName());

}  // namespace
