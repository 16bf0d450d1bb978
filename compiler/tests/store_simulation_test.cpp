// Stores and loads run on the XA simulator. Each round trip stores a char, int, long or
// double from registers into a place (DATA, a direct name, XDATA, a frame local, the stack
// top, or the target of a near or far pointer), clears the registers, loads the value back
// (directly or through a pointer held in a register, in a DATA variable or in a frame local)
// and stops. The registers must hold the value again, the place must hold its bytes lowest
// first, and the bytes around it must keep the fill pattern.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "operand_makers.h"
#include "toolchain.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;
namespace os = operand_space;

constexpr uint32_t kTarget = 0x104;       // _t in DATA and _xt in XDATA, 4 guard bytes before
constexpr uint32_t kStackTop = 0x1C0;
constexpr uint32_t kFrame = kStackTop - 12;
constexpr uint8_t kFill = 0xEE;

// DATA 100h to 1FFh (the variables and the stack) and XDATA 100h to 1FFh are filled with EEh;
// the frame is 12 bytes below the stack top.
std::string program(const std::string& body)
{
    return "        NAME    STORES\n"
           "?C_ES   SFR     442H\n"
           "?C_CS   SFR     443H\n"
           "?C_R0SEG BIT    218H\n"
           "?C_R4SEG BIT    21CH\n"
           "?C_R6SEG BIT    21EH\n"
           "VECTORS SEGMENT CODE AT 0\n"
           "        DW      8000H, start\n"
           "        ENDS\n"
           "STACK_AREA SEGMENT DATA WORD AT 180H\n"
           "        DB      ? 64\n"
           "stack_top:\n"
           "        ENDS\n"
           "WORDS   SEGMENT DATA WORD AT 100H\n"
           "        DB      ? 4\n"
           "_t:     DB      ? 12\n"
           "_p:     DB      ? 2\n"
           "_s:     DB      ? 6\n"
           "        ENDS\n"
           "XWORDS  SEGMENT XDATA WORD AT 100H\n"
           "        DB      ? 4\n"
           "_xt:    DB      ? 12\n"
           "        ENDS\n"
           "?CODE   SEGMENT CODE WORD\n"
           "        ENDS\n"
           "CBYTES  SEGMENT CODE WORD\n"
           "_c:     DW      1111H, 2222H, 3333H, 4444H\n"
           "        ENDS\n"
           "TEXTS   SEGMENT CODE WORD\n"
           "start:  MOV     R7, #stack_top\n"
           "        MOV     R6, #100H\n"
           "        MOV     R0, #0EEEEH\n"
           "fill:   MOV     [R6], R0\n"
           "        MOVX    [R6], R0\n"
           "        ADDS    R6, #2\n"
           "        CMP     R6, #200H\n"
           "        BNE     fill\n"
           "        SUB     R7, #12\n" +
           body +
           "        BKPT\n"
           "        ENDS\n"
           "        END\n";
}

enum class Place {
    Data, Direct, Xdata, Local, Push, NearData, FarData, NearXdata, VariableData, VariableXdata, FarLocal
};

struct Value {
    OperandType type;
    RegisterNumber reg;
    OperandDesc constant;
};

const Value kValues[] = {
    {ot::kUnsignedChar, 1, int_const(ot::kUnsignedChar, 0xA5)},
    {ot::kInt, 101, int_const(ot::kInt, 0x1234)},
    {ot::kLong, 201, int_const(ot::kLong, static_cast<int32_t>(0x89ABCDEFu))},
    {ot::kDouble, 401, double_const(1234.5678)},
};

char t_name[] = "_t";
char xt_name[] = "_xt";
char p_name[] = "_p";

// Where the value is stored.
OperandDesc destination(Place place, OperandType type)
{
    switch (place) {
    case Place::Data: return named(ak::kData, type, t_name);
    case Place::Direct: return named(ak::kDirectData, type, t_name);
    case Place::Xdata: return named(ak::kXdata, type, xt_name);
    case Place::Local: return framed(ak::kLocal, type, 2);
    case Place::Push: return framed(ak::kStackTop, type, 0);
    case Place::NearData: case Place::VariableData: return pointer_in(105, ot::kNearPointer, type, os::kData);
    case Place::FarData: case Place::FarLocal: return pointer_in(203, ot::kFarPointer, type, os::kData);
    case Place::NearXdata: case Place::VariableXdata: return pointer_in(105, ot::kNearPointer, type, os::kXdata);
    }
    return {};
}

// What the value is read back from: the place itself, or a pointer to it.
OperandDesc read_back_source(Place place, OperandType type)
{
    switch (place) {
    case Place::VariableData:
        return pointer_at(pointer_in(0, ot::kNearPointer, type, os::kData), ak::kData, p_name);
    case Place::VariableXdata:
        return pointer_at(pointer_in(0, ot::kNearPointer, type, os::kXdata), ak::kData, p_name);
    case Place::FarLocal:
        return pointer_at(pointer_in(0, ot::kFarPointer, type, os::kData), ak::kLocal, nullptr, 0);
    default:
        return destination(place, type);
    }
}

bool through_pointer(Place place) { return place >= Place::NearData; }

// The pointer the store goes through, and where the load back finds it.
std::string pointer_setup(Place place)
{
    switch (place) {
    case Place::NearData: case Place::VariableData: return "        MOV     R4, #_t\n        MOV     _p, R4\n";
    case Place::NearXdata: case Place::VariableXdata: return "        MOV     R4, #_xt\n        MOV     _p, R4\n";
    case Place::FarData: case Place::FarLocal:
        return "        MOV     R4, #_t\n        MOVS    R5, #0\n        MOV     [R7], R4\n        MOV     [R7+2], R5\n";
    default: return "";
    }
}

const char* clear_registers = "        MOVS    R0, #0\n        MOVS    R1, #0\n        MOVS    R2, #0\n        MOVS    R3, #0\n";

// The generated store and load, between the program's own set-up lines.
std::string round_trip_code(Place place, const Value& v, long& push_depth)
{
    CodegenRun r;
    gen_reset_regs(r.run);
    OperandDesc value{};
    register_operand(value, v.reg);
    value.typeCode = v.type;
    OperandDesc constant = v.constant;
    gen_move_to_reg(r.run, &constant, &value);
    OperandDesc target = destination(place, v.type);
    gen_move_to_mem(r.run, &value, &target);
    push_depth = r.run.codegen.push_depth;
    r.run.output.code += clear_registers;
    OperandDesc source = read_back_source(place, v.type);
    if (through_pointer(place))
        gen_indirect(r.run, &source, &value);
    else
        gen_move_to_reg(r.run, &source, &value);
    EXPECT_TRUE(r.texts().empty()) << r.texts().front();
    return pointer_setup(place) + r.run.output.code;
}

std::vector<uint8_t> bytes_of(const Value& v)
{
    int32_t size = operand_type_size(v.type);
    std::vector<uint8_t> out(static_cast<std::size_t>(size));
    std::memcpy(out.data(), v.constant.constValue, out.size());
    return out;
}

uint16_t word_of(const std::vector<uint8_t>& bytes, std::size_t i)
{
    if (bytes.size() == 1)
        return bytes[0];
    return static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

struct Where {
    xasim::Space space;
    uint32_t address;
    bool guarded;   // the bytes around the place belong to the program's fill
};

Where place_address(Place place, long push_depth)
{
    switch (place) {
    case Place::Xdata: case Place::NearXdata: case Place::VariableXdata:
        return {xasim::Space::External, kTarget, true};
    case Place::Local: return {xasim::Space::Data, kFrame + 2, true};
    case Place::Push: return {xasim::Space::Data, static_cast<uint32_t>(kFrame - push_depth), false};
    default: return {xasim::Space::Data, kTarget, true};
    }
}

void check_memory(const xasim::Simulator& sim, const Where& at, const std::vector<uint8_t>& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(sim.read8(at.space, at.address + static_cast<uint32_t>(i)), bytes[i]) << "byte " << i;
    if (!at.guarded)
        return;
    for (uint32_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(sim.read8(at.space, at.address - i), kFill) << "before, " << i;
        EXPECT_EQ(sim.read8(at.space, at.address + static_cast<uint32_t>(bytes.size()) - 1 + i), kFill)
            << "after, " << i;
    }
}

struct PlaceCase {
    const char* what;
    Place place;
};

const PlaceCase kPlaces[] = {
    {"DATA", Place::Data},
    {"direct", Place::Direct},
    {"XDATA", Place::Xdata},
    {"frame local", Place::Local},
    {"stack top", Place::Push},
    {"near pointer to DATA", Place::NearData},
    {"far pointer to DATA", Place::FarData},
    {"near pointer to XDATA", Place::NearXdata},
    {"pointer variable to DATA", Place::VariableData},
    {"pointer variable to XDATA", Place::VariableXdata},
    {"far pointer in a frame local", Place::FarLocal},
};

// Names a case in failure reports by its place instead of its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.what;
}

// One case per place, so that the test run spreads the programs over its jobs.
class StoreToPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(StoreToPlace, ValuesComeBackAndNeighboursStay)
{
    const PlaceCase& p = GetParam();
    Toolchain tools;
    for (const Value& v : kValues) {
        SCOPED_TRACE(std::string(p.what) + ", type " + std::to_string(v.type));
        long push_depth = 0;
        std::string code = round_trip_code(p.place, v, push_depth);
        tools.write("stores.asm", program(code));
        tools.assemble({"stores.asm"});
        ProgramRun link = tools.fambry({"stores.obj", "/Fhex", "TO", "stores"});
        ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
        xasim::Simulator sim;
        xasim::StopInfo stop = tools.run(sim, "stores.hex");
        ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << code;
        std::vector<uint8_t> bytes = bytes_of(v);
        if (v.type == ot::kUnsignedChar) {
            EXPECT_EQ(sim.reg8(0), bytes[0]) << code;
        } else {
            for (std::size_t i = 0; i < bytes.size() / 2; ++i)
                EXPECT_EQ(sim.reg(static_cast<int>(i)), word_of(bytes, i)) << "r" << i << "\n" << code;
        }
        if (p.place != Place::Push || v.type != ot::kUnsignedChar)
            check_memory(sim, place_address(p.place, push_depth), bytes);
    }
}

// The place's words joined by underscores, as a test name.
std::string place_name(const ::testing::TestParamInfo<PlaceCase>& info)
{
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachPlace, StoreToPlace, ::testing::ValuesIn(kPlaces), place_name);

char s_name[] = "_s";

// A six-byte structure goes from DATA to XDATA, from there to a frame local and back to
// DATA, while R0 to R5 hold live values that the copies must keep.
TEST(StoreSimulation, StructureCopiesKeepLiveRegisters)
{
    CodegenRun r;
    gen_reset_regs(r.run);
    for (RegisterNumber w = 101; w <= 106; ++w)
        reg_set_state(r.run, w, RegisterState::kTaken);
    OperandDesc from_data = structure(ak::kData, 6, s_name);
    OperandDesc to_xdata = structure(ak::kXdata, 6, xt_name);
    gen_move_to_mem(r.run, &from_data, &to_xdata);
    OperandDesc from_xdata = structure(ak::kXdata, 6, xt_name);
    OperandDesc to_local = structure(ak::kLocal, 6, nullptr, 2);
    gen_move_to_mem(r.run, &from_xdata, &to_local);
    OperandDesc from_local = structure(ak::kLocal, 6, nullptr, 2);
    OperandDesc to_data = structure(ak::kData, 6, t_name);
    gen_move_to_mem(r.run, &from_local, &to_data);
    ASSERT_TRUE(r.texts().empty()) << r.texts().front();
    EXPECT_EQ(r.run.codegen.push_depth, 0);
    std::string code = "        MOV     R0, #2211H\n        MOV     _s, R0\n"
                       "        MOV     R0, #4433H\n        MOV     _s+2, R0\n"
                       "        MOV     R0, #6655H\n        MOV     _s+4, R0\n";
    for (int i = 0; i < 6; ++i)
        code += "        MOV     R" + std::to_string(i) + ", #" + std::to_string(0x100 * (i + 1) + i) + "\n";
    code += r.run.output.code;
    Toolchain tools;
    tools.write("copies.asm", program(code));
    tools.assemble({"copies.asm"});
    ProgramRun link = tools.fambry({"copies.obj", "/Fhex", "TO", "copies"});
    ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
    xasim::Simulator sim;
    xasim::StopInfo stop = tools.run(sim, "copies.hex");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << code;
    const std::vector<uint8_t> bytes = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    check_memory(sim, {xasim::Space::External, kTarget, true}, bytes);
    check_memory(sim, {xasim::Space::Data, kFrame + 2, true}, bytes);
    check_memory(sim, {xasim::Space::Data, kTarget, true}, bytes);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(sim.reg(i), 0x100 * (i + 1) + i) << "r" << i << "\n" << code;
    EXPECT_EQ(sim.reg(7), kFrame);
}

// Eight bytes read through a pointer from CODE come back lowest word first in every code
// model, through a pointer register and through r6.
TEST(StoreSimulation, CodeDoublesReadLowestWordFirst)
{
    Toolchain tools;
    for (int model : {2, 4, 5}) {
        for (bool in_register : {true, false}) {
            SCOPED_TRACE("model " + std::to_string(model) + (in_register ? ", register" : ", variable"));
            CodegenRun r(2, model);
            gen_reset_regs(r.run);
            OperandDesc pointer = pointer_in(105, ot::kNearPointer, ot::kDouble, os::kCode);
            if (!in_register)
                pointer = pointer_at(pointer, ak::kData, p_name);
            OperandDesc value = reg_operand(ot::kDouble, 401);
            gen_indirect(r.run, &pointer, &value);
            std::string code = "        MOV     R4, #_c\n        MOV     _p, R4\n" + r.run.output.code;
            tools.write("reads.asm", program(code));
            tools.assemble({"reads.asm"});
            ProgramRun link = tools.fambry({"reads.obj", "/Fhex", "TO", "reads"});
            ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
            xasim::Simulator sim;
            xasim::StopInfo stop = tools.run(sim, "reads.hex");
            ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << code;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(sim.reg(i), 0x1111 * (i + 1)) << "r" << i << "\n" << code;
        }
    }
}

}  // namespace
