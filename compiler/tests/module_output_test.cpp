// The module's assembly file from declaration records built here: its sections in order, the
// BSS rule, the forms of the constant area, and the run-time declarations.
#include <gtest/gtest.h>

#include "module_fixture.h"

namespace {

TEST(ModuleOutput, UnitWithoutDataHasOnlyHeaderDeclarationsCodeAndEnd)
{
    ModuleFixture unit;
    unit.run.output.code = "\n?TEXT\tSEGMENT\n_main:\n\tRET\n\tENDS\n";
    std::string text = unit.write();
    // No segment is re-opened before the functions' code.
    EXPECT_EQ(text.find("\tSEGMENT\n"), text.find("\n?TEXT\tSEGMENT\n_main:") + 6);
    EXPECT_NE(text.find("\n\n?C_PSWL\tSFR\t0000400h\n\n?C_PSWH\tSFR\t0000401h"), std::string::npos);
    EXPECT_NE(text.find("\n\n?C_R6SEG\tBIT\t000021eh\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 24), "@FILE_FINISH uart.c\n\nEND");
}

TEST(ModuleOutput, InitializedIntInDataAndItsCopyRecord)
{
    ModuleFixture unit;
    unit.global("x", 2, space::kNone, 1);
    unit.init_block(unit.run.initializers.global_blocks, "_x", space::kData, 2, {{2, 5}});
    std::string text = unit.write();
    EXPECT_NE(text.find("\n?DATA\tSEGMENT\n\n_x:\n\tDB ?\t2\n\tENDS"), std::string::npos) << text;
    EXPECT_NE(text.find("\n?INIT\tSEGMENT\n\n\tDW\t2002h\n\tDW\tOFFSET _x\n\tDW\t5\n\tENDS"), std::string::npos)
        << text;
}

TEST(ModuleOutput, UninitializedObjectsOfTheDefaultAreaGoToBss)
{
    const struct { int data_model; int space; const char* segment; } kCases[] = {
        {2, space::kData, "?BSS"},   {1, space::kDataDirect, "?BSS"},  {1, space::kData, "?DATA"},
        {2, space::kDataDirect, "?DDATA"}, {4, space::kXdata, "?XDATA"}, {5, space::kDataBit, "?BDATA"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.data_model << " " << c.segment);
        ModuleFixture unit(2, c.data_model);
        unit.global("a", 3, c.space, 0);
        std::string text = unit.write();
        EXPECT_NE(text.find(std::string("\n") + c.segment + "\tSEGMENT\n\n_a:\n\tDB ?\t3\n\n\tDB ?\t1\n\tENDS"),
                  std::string::npos) << text;
    }
}

TEST(ModuleOutput, StringsInCodeArePaddedToEvenSizes)
{
    ModuleFixture unit;
    unit.run.initializers.strings = {{1, space::kCode, 1, "ab"}, {2, space::kCode, 1, "abc"}};
    std::string text = unit.write();
    EXPECT_NE(text.find("\n?CODE\tSEGMENT\n\n?CS_1:\n\tDB\t97, 98, 0\n\n\n\tDB\t0"
                        "\n?CS_2:\n\tDB\t97, 98, 99\n\n\n\tDB\t0\n\tENDS"), std::string::npos) << text;
}

TEST(ModuleOutput, ExternalsBitsFixedAddressesAndRoutines)
{
    ModuleFixture unit;
    SymbolRec& ext = unit.global("ext", 2, space::kData, 0);
    ext.storageClass = storage::kExtern;
    ext.useCount = 1;
    unit.declare_function("putc", storage::kExtern, 1);
    SymbolRec& b = unit.global("b", -1, space::kBit, 1);
    unit.bit_symbol(b);
    unit.init_block(unit.run.initializers.global_blocks, "_b", space::kBit, 0, {{1, 1}}).bit = true;
    SymbolRec& count = unit.global("count", 2, space::kXdata, 0);
    count.absolute = 1;
    count.addressExpr = unit.address(0x8000);
    for (const char* r : {"?c_fadd", "?c_dmul"})
        unit.run.initializers.used_routines.push_back(r);
    std::string text = unit.write();
    EXPECT_NE(text.find("EXTRN\tDATA\t(_ext)\nEXTRN\tCODE\t(_putc)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n?BIT\tSEGMENT\n\n_b:\tDBIT ?\t1\n\tENDS"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\tDW\t6144 + OFFSET _b\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\ncount?SEG0\tSEGMENT\tXDATA WORD AT 08000h\n_count:\n\tDB ?\t2\n\tENDS"),
              std::string::npos) << text;
    EXPECT_NE(text.find("EXTRN\tCODE\t(?c_fadd, ?c_dmul)\n"), std::string::npos) << text;
}

TEST(ModuleOutput, ElevenRoutinesTakeTwoLines)
{
    ModuleFixture unit;
    for (int i = 0; i < 11; ++i)
        unit.run.initializers.used_routines.push_back("?r" + std::to_string(i));
    std::string text = unit.write();
    EXPECT_NE(text.find("EXTRN\tCODE\t(?r0, ?r1, ?r2, ?r3, ?r4, ?r5, ?r6, ?r7, ?r8, ?r9)\n"
                        "EXTRN\tCODE\t(?r10)\n"), std::string::npos) << text;
}

}  // namespace
