// Register loads run on the XA simulator: each load is written by the emitter into a small
// program that lays out the words 1111h, 2222h, 3333h, 4444h lowest word first in DATA, XDATA,
// CODE, a stack frame and the stack top, assembled and linked by the tool chain; the
// registers must come back with the words in order.
#include <gtest/gtest.h>

#include "codegen/emitters.h"
#include "codegen_fixture.h"
#include "toolchain.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The program around the load. The frame case reserves eight bytes below the stack top and
// pushes one more word, so that the load has to add the push depth.
std::string program(const std::string& load, int code_model)
{
    return std::string(
               "        NAME    LOADS\n"
               "?C_ES   SFR     442H\n"
               "?C_CS   SFR     443H\n"
               "?C_R6SEG BIT    21EH\n"
               "VECTORS SEGMENT CODE AT 0\n"
               "        DW      8000H, start\n"
               "        ENDS\n"
               "STACK_AREA SEGMENT DATA WORD AT 200H\n"
               "        DB      ? 64\n"
               "stack_top:\n"
               "        ENDS\n"
               "WORDS   SEGMENT DATA WORD AT 100H\n"
               "_d:     DB      ? 10\n"
               "        ENDS\n"
               "XWORDS  SEGMENT XDATA WORD AT 100H\n"
               "_x:     DB      ? 10\n"
               "        ENDS\n"
               "CWORDS  SEGMENT CODE WORD\n"
               "_c:     DW      1111H, 2222H, 3333H, 4444H, 5555H\n"
               "        ENDS\n") +
           (code_model == 2 ? "" : "?CODE   SEGMENT CODE WORD\n        ENDS\n") +
           "TEXTS   SEGMENT CODE WORD\n"
           "start:  MOV     R7, #stack_top\n"
           "        MOV     R0, #1111H\n"
           "        MOV     R1, #2222H\n"
           "        MOV     R2, #3333H\n"
           "        MOV     R3, #4444H\n"
           "        MOV     R4, #5555H\n"
           "        MOV     R6, #_d\n"
           "        MOV     [R6+], R0\n"
           "        MOV     [R6+], R1\n"
           "        MOV     [R6+], R2\n"
           "        MOV     [R6+], R3\n"
           "        MOV     [R6+], R4\n"
           "        MOV     R6, #_x\n"
           "        MOVX    [R6], R0\n"
           "        ADDS    R6, #2\n"
           "        MOVX    [R6], R1\n"
           "        ADDS    R6, #2\n"
           "        MOVX    [R6], R2\n"
           "        ADDS    R6, #2\n"
           "        MOVX    [R6], R3\n"
           "        ADDS    R6, #2\n"
           "        MOVX    [R6], R4\n"
           "        PUSH    R4\n"
           "        PUSH    R3\n"
           "        PUSH    R2\n"
           "        PUSH    R1\n"
           "        PUSH    R0\n"
           "        PUSH    R4\n"
           "        MOVS    R0, #0\n"
           "        MOVS    R1, #0\n"
           "        MOVS    R2, #0\n"
           "        MOVS    R3, #0\n"
           "        MOVS    R4, #0\n"
           "        MOVS    R5, #0\n" +
           load +
           "        BKPT\n"
           "        ENDS\n"
           "        END\n";
}

struct SimulatedLoad {
    const char* what;
    AddrKind kind;
    OperandType type;
    const char* name;
    int32_t frame_offset;
    int fixed;
    int code_model;
};

// Frame places: the five words were pushed, then one more, so the push depth is 2.
const SimulatedLoad kLoads[] = {
    {"DATA double", ak::kData, ot::kDouble, "_d", 0, 0, 2},
    {"DATA double through ES", ak::kData, ot::kDouble, "_d", 0, 1, 2},
    {"DATA long", ak::kData, ot::kLong, "_d", 0, 0, 2},
    {"direct double", ak::kDirectData, ot::kDouble, "_d", 0, 0, 2},
    {"XDATA double", ak::kXdata, ot::kDouble, "_x", 0, 0, 2},
    {"XDATA long", ak::kXdata, ot::kLong, "_x", 0, 0, 2},
    {"CODE double", ak::kCode, ot::kDouble, "_c", 0, 0, 2},
    {"CODE double, large model", ak::kCode, ot::kDouble, "_c", 0, 1, 4},
    {"CODE long, huge model", ak::kCode, ot::kLong, "_c", 0, 0, 5},
    {"local double", ak::kLocal, ot::kDouble, nullptr, 0, 0, 2},
    {"stack top long", ak::kStackTop, ot::kLong, nullptr, 0, 0, 2},
};

TEST(LoadSimulation, WordsArriveInOrderFromEverySpace)
{
    Toolchain tools;
    for (const SimulatedLoad& c : kLoads) {
        SCOPED_TRACE(c.what);
        CodegenRun r(2, c.code_model);
        r.run.codegen.push_depth = 2;
        std::string name = c.name ? c.name : "";
        OperandDesc source{};
        source.typeCode = c.type;
        source.size = operand_type_size(c.type);
        source.addrKind = c.kind;
        source.name = c.name ? name.data() : nullptr;
        source.frameOffset = c.frame_offset;
        source.fixedPlace = c.fixed;
        if (c.kind == ak::kStackTop)
            r.run.output.code = "        POP     R5\n";   // the extra word off the top
        OperandDesc destination{};
        register_operand(destination, c.type == ot::kDouble ? 401 : 201);
        destination.typeCode = c.type;
        gen_move_to_reg(r.run, &source, &destination);
        ASSERT_TRUE(r.texts().empty());
        tools.write("loads.asm", program(r.run.output.code, c.code_model));
        tools.assemble({"loads.asm"});
        ProgramRun link = tools.fambry({"loads.obj", "/Fhex", "TO", "loads"});
        ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
        xasim::Simulator sim;
        xasim::StopInfo stop = tools.run(sim, "loads.hex");
        ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << r.run.output.code;
        EXPECT_EQ(sim.reg(0), 0x1111) << r.run.output.code;
        EXPECT_EQ(sim.reg(1), 0x2222);
        if (c.type == ot::kDouble) {
            EXPECT_EQ(sim.reg(2), 0x3333);
            EXPECT_EQ(sim.reg(3), 0x4444);
        }
    }
}

}  // namespace
