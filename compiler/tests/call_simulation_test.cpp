// Functions built by the head, tail, return and call generators run on the XA simulator: a
// recursive sum called from a hand-written start, and a function that saves every register.
#include <gtest/gtest.h>

#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_gens.h"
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
