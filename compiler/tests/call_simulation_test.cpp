// Functions built by the head, tail, return and call generators run on the XA simulator: a
// recursive sum called from a hand-written start, and a function that saves every register.
#include <gtest/gtest.h>

#include "codegen/assignments.h"
#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"
#include "toolchain.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

std::string program(const std::string& start, const std::string& functions)
{
    return "        NAME    CALLS\n"
           "VECTORS SEGMENT CODE AT 0\n"
           "        DW      8000H, start\n"
           "        ENDS\n"
           "STACK_AREA SEGMENT DATA WORD AT 200H\n"
           "        DB      ? 128\n"
           "stack_top:\n"
           "        ENDS\n"
           "SCR     SFR     440H\n"
           "?PR     SEGMENT CODE WORD\n"
           "start:  MOV.b   SCR, #1\n"   // page zero: calls push one-word return addresses
           "        MOV     R7, #stack_top\n" +
           start +
           "        BKPT\n"
           "        ENDS\n" +
           functions + "        END\n";
}

struct Generated : CodegenRun {
    Generated()
    {
        run.params.modelFlags |= 1u << 5;   // a plain assembler source
        run.params.textSegName = "?PR";
        gen_init(run);
    }
};

void run_program(Toolchain& tools, xasim::Simulator& sim, const std::string& text)
{
    tools.write("calls.asm", text);
    tools.assemble({"calls.asm"});
    ProgramRun link = tools.fambry({"calls.obj", "/Fhex", "TO", "calls"});
    EXPECT_EQ(link.exit_code, 0) << link.out << link.err;
    xasim::StopInfo stop = tools.run(sim, "calls.hex");
    EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << text;
}

OperandDesc int_parameter(int32_t offset)
{
    OperandDesc n{};
    operand_of_type(n, ot::kInt);
    n.addrKind = ak::kParameter;
    n.frameOffset = offset;
    return n;
}

// sum(n) = n == 0 ? 0 : n + sum(n - 1), with a frame word it does not use.
TEST(CallSimulation, RecursiveSum)
{
    Generated g;
    CompileRun& run = g.run;
    static char name[] = "_sum";
    FunctionHead head{name, function_kind::kOrdinary, 0, 0, 0, 2, 0};
    OperandDesc int_type{};
    operand_of_type(int_type, ot::kInt);
    gen_function_prologue(run, head, int_type);
    OperandDesc zero = int_const(ot::kInt, 0);
    OperandDesc n = int_parameter(0);
    OperandDesc held = math_of(run, gen_op::kAdd, n, zero);   // n in a register
    CodeLabel is_zero = gen_jump_if_false(run, gen_op::kNotEqual, held, &zero);
    CallContext ctx = gen_push_live_regs(run, int_type);
    OperandDesc less = math_of(run, gen_op::kSub, int_parameter(0), int_const(ot::kInt, 1));
    gen_pass_argument(run, ctx, &less);
    operand_release_reg(run, less);
    OperandDesc callee{};
    operand_of_type(callee, ot::kNearPointer);
    callee.pointeeType = ot::kFunction;
    callee.addrKind = ak::kAddressOfName;
    callee.name = name;
    OperandDesc result = gen_func_call(run, ctx, callee, int_type);
    OperandDesc total = math_of(run, gen_op::kAdd, take_call_result(result), int_parameter(0));
    gen_return_value(run, total);
    CodeLabel labels[] = {is_zero, {0, 0}};
    gen_place_labels(run, labels);
    gen_return_value(run, zero);
    gen_function_epilogue(run, head, 2);
    ASSERT_TRUE(g.texts().empty()) << g.texts()[0];

    Toolchain tools;
    std::string start = "        MOV     R4, #1234H\n"
                        "        MOV     R0, #10\n"
                        "        PUSH    R0\n"
                        "        CALL    _sum\n"
                        "        ADDS    R7, #2\n";
    xasim::Simulator sim;
    run_program(tools, sim, program(start, run.output.code));
    EXPECT_EQ(sim.reg(0), 55) << run.output.code;
    EXPECT_EQ(sim.reg(7), 0x280);   // the stack is back where it started
}

OperandDesc function_named(char* name)
{
    OperandDesc f{};
    operand_of_type(f, ot::kNearPointer);
    f.pointeeType = ot::kFunction;
    f.addrKind = ak::kAddressOfName;
    f.name = name;
    return f;
}

// _make fills a structure in its frame and returns it; _use calls it into room it reserves
// and leaves the structure's address in R0.
TEST(CallSimulation, StructureResultIsCopiedToTheCallersRoom)
{
    Generated g;
    CompileRun& run = g.run;
    OperandDesc pair{};
    pair.typeCode = ot::kStruct;
    pair.size = 4;
    static char make[] = "_make";
    FunctionHead make_head{make, function_kind::kOrdinary, 0, 0, 0, 2, 0};
    gen_function_prologue(run, make_head, pair);
    for (int32_t word = 0; word < 2; ++word) {
        OperandDesc value = int_const(ot::kInt, 0x1111 * (word + 1));
        OperandDesc place{};
        operand_of_type(place, ot::kInt);
        place.addrKind = ak::kLocal;
        place.frameOffset = 2 * word;
        gen_store(run, &value, &place);
    }
    OperandDesc made = pair;
    made.addrKind = ak::kLocal;
    gen_return_value(run, made);
    gen_function_epilogue(run, make_head, 4);

    static char use[] = "_use";
    FunctionHead use_head{use, function_kind::kOrdinary, 0, 0, 0, 2, 0};
    OperandDesc int_type{};
    operand_of_type(int_type, ot::kInt);
    gen_function_prologue(run, use_head, int_type);
    CallContext ctx = gen_push_live_regs(run, pair);
    OperandDesc result = gen_func_call(run, ctx, function_named(make), pair);
    OperandDesc address = take_call_result(result);
    reg_set_state(run, address.reg, RegisterState::kTaken);
    gen_discard(run, result);
    gen_function_epilogue(run, use_head, 0);
    ASSERT_TRUE(g.texts().empty()) << g.texts()[0] << run.output.code;

    Toolchain tools;
    std::string start = "        MOV     R6, #0AAAAH\n"
                        "        PUSH    R6\n"
                        "        CALL    _use\n"
                        "        MOV     R1, [R0]\n"
                        "        MOV     R2, [R0+2]\n"
                        "        POP     R3\n";
    xasim::Simulator sim;
    run_program(tools, sim, program(start, run.output.code));
    EXPECT_EQ(sim.reg(1), 0x1111) << run.output.code;
    EXPECT_EQ(sim.reg(2), 0x2222);
    EXPECT_EQ(sim.reg(3), 0xAAAA);   // the caller's word above the room is untouched
    EXPECT_EQ(sim.reg(7), 0x280);
}

// main's head: the stack and heap lengths, its stack segment and its status word assemble and
// link; the start jumps to it through the status word symbol's module.
TEST(CallSimulation, MainHeadAssemblesAndRuns)
{
    Generated g;
    CompileRun& run = g.run;
    run.params.stackLength = 64;
    run.params.heapLength = 0;
    run.params.codeSegName = "?CO";
    run.params.stackSegName = "?STACK";
    static char name[] = "_main";
    FunctionHead head{name, function_kind::kMainSystem, 0, 0, 0, 2, 0};
    OperandDesc int_type{};
    operand_of_type(int_type, ot::kInt);
    gen_function_prologue(run, head, int_type);
    OperandDesc seven = int_const(ot::kInt, 7);
    gen_return_value(run, seven);
    gen_function_epilogue(run, head, 0);

    Toolchain tools;
    std::string functions = "?CO     SEGMENT CODE WORD\n        ENDS\n" + run.output.code;
    xasim::Simulator sim;
    run_program(tools, sim, program("        CALL    _main\n", functions));
    EXPECT_EQ(sim.reg(0), 7) << run.output.code;
}

// A function saving R0 to R7 in one list: the stack pointer stands in the list and comes back
// to the value it had before the list was pushed.
TEST(CallSimulation, SavingEveryRegisterRestoresThemAndTheStackPointer)
{
    Generated g;
    CompileRun& run = g.run;
    static char name[] = "_keep";
    FunctionHead head{name, function_kind::kOrdinary, 0, 0, 0, 2, function_head_flags::kSaveAll};
    gen_function_prologue(run, head, OperandDesc{});
    OperandDesc clobber{};
    for (RegisterNumber r = 101; r <= 107; ++r) {
        register_operand(clobber, r);
        clobber.typeCode = ot::kInt;
        OperandDesc value = int_const(ot::kInt, 0x0BAD);
        gen_move_to_reg(run, &value, &clobber);
    }
    gen_function_epilogue(run, head, 4);

    Toolchain tools;
    std::string start;
    for (int r = 0; r < 7; ++r)
        start += "        MOV     R" + std::to_string(r) + ", #" + std::to_string(100 + r) + "\n";
    start += "        CALL    _keep\n";
    xasim::Simulator sim;
    run_program(tools, sim, program(start, run.output.code));
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(sim.reg(r), 100 + r) << "R" << r << "\n" << run.output.code;
    EXPECT_EQ(sim.reg(7), 0x280);
}

}  // namespace
