// Run-time routine names, their recording in the unit's list and the EXTRN lines that declare
// them at the module's end.
#include <gtest/gtest.h>

#include "codegen/runtime_routines.h"
#include "codegen_fixture.h"
#include "module_fixture.h"

namespace {

namespace ot = operand_type;

// The table checks the returned names, and the list after it checks what the calls left in the
// run. The 29 calls record 22 names: five give "!LibOpERR!" and record nothing, while "?c_fcmp"
// and "?c_ftod" are each reached twice but listed once.
TEST(RuntimeRoutines, NamesByOperation)
{
    CodegenRun r;
    CompileRun& run = r.run;
    // The calls run while the table is initialized, and a braced list is evaluated from left to
    // right, so the order of the rows is the order of recording. Moving or adding a row here can
    // change the list expected below.
    const struct { const char* got; const char* name; } kCases[] = {
        {float_routine(run, 1), "?c_fadd"},              {float_routine(run, 4), "?c_fdiv"},
        {float_routine(run, 16), "?c_fcmp"},             {float_routine(run, 27), "?c_fcmp"},
        {float_routine(run, 5), "!LibOpERR!"},           {float_conv_routine(run, ot::kSignedChar, ot::kFloat), "?c_sctof"},
        {float_conv_routine(run, ot::kUnsignedLong, ot::kFloat), "?c_ultof"},
        {float_conv_routine(run, ot::kFloat, ot::kUnsignedChar), "?c_ftol"},
        {float_conv_routine(run, ot::kFloat, ot::kDouble), "?c_ftod"},
        {float_conv_routine(run, ot::kDouble, ot::kFloat), "!LibOpERR!"},
        {long_routine(run, 3, ' '), "?c_lmul"},          {long_routine(run, 3, 'u'), "?c_ulmul"},
        {long_routine(run, 5, ' '), "?c_ldiv"},          {long_routine(run, 4, 'U'), "?c_uldiv"},
        {long_routine(run, 1, ' '), "!LibOpERR!"},       {double_routine(run, 1, false), "?c_dadd"},
        {double_routine(run, 2, true), "?c_dsubr"},      {double_routine(run, 4, false), "?c_ddiv"},
        {double_routine(run, 4, true), "?c_divr"},       {double_routine(run, 11, false), "?c_neg"},
        {double_routine(run, 21, false), "?c_dcmp"},     {double_routine(run, 5, false), "!LibOpERR!"},
        {double_routine(run, 18, true), "?c_dcmpr"},
        {double_conv_routine(run, ot::kInt, ot::kDouble), "?c_sitod"},
        {double_conv_routine(run, ot::kUnsignedChar, ot::kDouble), "?c_uitod"},
        {double_conv_routine(run, ot::kFloat, ot::kDouble), "?c_ftod"},
        {double_conv_routine(run, ot::kDouble, ot::kSignedChar), "?c_dtosi"},
        {double_conv_routine(run, ot::kDouble, ot::kUnsignedLong), "?c_dtoul"},
        {double_conv_routine(run, ot::kBit, ot::kDouble), "!LibOpERR!"},
    };
    for (const auto& c : kCases)
        EXPECT_STREQ(c.got, c.name);
    // Each name once, in the order of first use; an operation without a routine records nothing.
    const std::vector<std::string> kUsed = {
        "?c_fadd", "?c_fdiv", "?c_fcmp", "?c_sctof", "?c_ultof", "?c_ftol", "?c_ftod", "?c_lmul",
        "?c_ulmul", "?c_ldiv", "?c_uldiv", "?c_dadd", "?c_dsubr", "?c_ddiv", "?c_divr", "?c_neg",
        "?c_dcmp", "?c_dcmpr", "?c_sitod", "?c_uitod", "?c_dtosi", "?c_dtoul",
    };
    EXPECT_EQ(run.initializers.used_routines, kUsed);
}

TEST(RuntimeRoutines, FullListReportsAndStillGivesTheName)
{
    std::vector<std::string> list;
    // Fills the list with "r0" to "r99". The next new name must be refused, so this count has to
    // agree with kMaxUsedRoutines.
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(name_list_add(list, kMaxUsedRoutines, "r" + std::to_string(i)));
    EXPECT_TRUE(name_list_add(list, kMaxUsedRoutines, "r7"));   // already listed
    EXPECT_FALSE(name_list_add(list, kMaxUsedRoutines, "R7"));  // names differ by case
    EXPECT_EQ(list.size(), 100u);

    CodegenRun r;
    // "?c_fsub" is not among the 100 names, so asking for it meets the full list: the message is
    // reported, the caller still gets its name, and the list does not grow.
    r.run.initializers.used_routines = list;
    EXPECT_STREQ(float_routine(r.run, 2), "?c_fsub");
    EXPECT_EQ(r.texts(), std::vector<std::string>{" Cannot allocate space for library name reference"});
    EXPECT_EQ(r.run.initializers.used_routines.size(), 100u);
}

TEST(RuntimeRoutines, UnitDeclaresEachUsedRoutineOnce)
{
    ModuleFixture unit;
    float_routine(unit.run, 1);
    float_routine(unit.run, 1);
    double_routine(unit.run, 3, false);
    std::string text = unit.write();
    EXPECT_NE(text.find("\nEXTRN\tCODE\t(?c_fadd, ?c_dmul)\n"), std::string::npos) << text;
    // The first and the last occurrence coincide, so there is one EXTRN line for CODE although
    // "?c_fadd" was asked for twice.
    EXPECT_EQ(text.find("EXTRN\tCODE"), text.rfind("EXTRN\tCODE"));
}

TEST(RuntimeRoutines, ElevenRoutinesTakeTwoLines)
{
    ModuleFixture unit;
    // Five float names and six double names make eleven. A line takes ten, so "?c_dcmp", the last
    // one recorded, goes alone on the second.
    for (GenOp op : {1, 2, 3, 4, 16})
        float_routine(unit.run, op);
    for (GenOp op : {1, 2, 3, 4, 11, 16})
        double_routine(unit.run, op, false);
    std::string text = unit.write();
    EXPECT_NE(text.find("EXTRN\tCODE\t(?c_fadd, ?c_fsub, ?c_fmul, ?c_fdiv, ?c_fcmp, ?c_dadd, ?c_dsub, "
                        "?c_dmul, ?c_ddiv, ?c_neg)\nEXTRN\tCODE\t(?c_dcmp)\n"),
              std::string::npos)
        << text;
}

TEST(RuntimeRoutines, CompareResultBranches)
{
    // Codes 22 to 27 take the opposite branch of the code six below: 16 gives BG and 22 BL, 20
    // gives BEQ and 26 BNE.
    const struct { GenOp op; const char* branch; } kCases[] = {
        {16, "BG"}, {17, "BCC"}, {18, "BCS"}, {19, "BL"}, {20, "BEQ"}, {21, "BNE"},
        {22, "BL"}, {23, "BCS"}, {24, "BCC"}, {25, "BG"}, {26, "BNE"}, {27, "BEQ"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.op);
        // A new run for each operation, because the whole output text is compared with the code of
        // one call.
        CodegenRun r;
        EXPECT_STREQ(gen_cmp_result_branch(r.run, c.op, "?C12"), c.branch);
        // The result byte in r0l is compared with 1, so BEQ is taken on 1, BCS on 0 and BG on
        // anything above 1.
        EXPECT_EQ(r.run.output.code, std::string("\tCMP.b\tr0l,#01\n\t") + c.branch + "\t?C12\n");
    }
    // Operation 3 is no comparison: the call returns "?ERROR?" and writes nothing, not even the
    // CMP.
    CodegenRun r;
    EXPECT_STREQ(gen_cmp_result_branch(r.run, 3, "?C1"), "?ERROR?");
    EXPECT_EQ(r.run.output.code, "");
}

}  // namespace
