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

// The processor's own names never take the prefix that C names get when underscores are asked
// for, and the prefix stays for what comes after them.
TEST(ModuleOutput, ProcessorNamesStayUnprefixedWhenCNamesTakeAnUnderscore)
{
    ModuleFixture unit;
    unit.run.name_prefix = "_";
    std::string text = unit.write();
    EXPECT_NE(text.find("\n\n?C_PSWL\tSFR\t0000400h\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("_?C_"), std::string::npos) << text;
    EXPECT_EQ(unit.run.name_prefix, "_");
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

// Uninitialized objects that stay in their area's segment follow the initialized ones there: a
// word behind an odd number of initialized bytes is padded to an even address.
TEST(ModuleOutput, UninitializedWordBehindOddInitializedBytesIsAligned)
{
    const struct { int data_model; int space; const char* segment; } kCases[] = {
        {2, space::kDataDirect, "?DDATA"}, {2, space::kXdata, "?XDATA"}, {2, space::kDataBit, "?BDATA"},
        {1, space::kData, "?DATA"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.data_model << " " << c.segment);
        ModuleFixture unit(2, c.data_model);
        unit.global("a", 3, c.space, 1);
        unit.global("w", 2, c.space, 0);
        std::string text = unit.write();
        EXPECT_NE(text.find(std::string("\n") + c.segment +
                            "\tSEGMENT\n\n_a:\n\tDB ?\t3\n\n\tDB ?\t1\n_w:\n\tDB ?\t2\n\tENDS"),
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

// The copy record's header: the tag of the area, the count in the header word up to 255 and in
// a word of its own above; a count no record can hold refuses the object with an error. The
// count is the object's size, an odd one too, and a pad byte after the bytes of an odd count
// keeps the next record on an even address.
TEST(ModuleOutput, CopyRecordHeaders)
{
    const struct {
        const char* name;
        int space;
        long size;
        const char* header;
    } kCases[] = {
        {"data, odd size", space::kData, 3, "\n\tDW\t2003h\n\tDW\tOFFSET _v\n\tDB\t1\n\tDB\t0\n\tDB\t0\n\tDB\t0\n\tENDS"},
        {"xdata", space::kXdata, 2, "\n\tDW\t3002h\n\tDW\tOFFSET _v\n\tDB\t1\n\tDB\t0"},
        {"direct data", space::kDataDirect, 1, "\n\tDW\t2001h\n\tDW\tOFFSET _v\n\tDB\t1\n\tDB\t0\n\tENDS"},
        {"bit-addressable", space::kDataBit, 2, "\n\tDW\t2002h\n\tDW\tOFFSET _v\n\tDB\t1\n\tDB\t0"},
        {"255 bytes", space::kData, 255, "\n\tDW\t20ffh\n\tDW\tOFFSET _v\n\tDB\t1"},
        {"256 bytes", space::kData, 256, "\n\tDW\t2000h\n\tDW\t0100h\n\tDW\tOFFSET _v\n\tDB\t1"},
        {"300 bytes", space::kData, 300, "\n\tDW\t2000h\n\tDW\t012ch\n\tDW\tOFFSET _v\n\tDB\t1"},
        {"65534 bytes", space::kData, 65534, "\n\tDW\t2000h\n\tDW\t0fffeh\n\tDW\tOFFSET _v\n\tDB\t1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ModuleFixture unit(2, 3);
        unit.global("v", c.size, c.space, 1);
        unit.init_block(unit.run.initializers.global_blocks, "_v", c.space, c.size, {{1, 1}});
        std::string text = unit.write();
        EXPECT_NE(text.find(std::string("\n?INIT\tSEGMENT\n") + c.header), std::string::npos) << text;
        EXPECT_EQ(unit.run.report.errors(), 0u);
    }

    ModuleFixture unit(2, 3);
    unit.global("huge", 65536, space::kData, 1);
    unit.init_block(unit.run.initializers.global_blocks, "_huge", space::kData, 65536, {{1, 1}});
    unit.global("x", 2, space::kData, 1);
    unit.init_block(unit.run.initializers.global_blocks, "_x", space::kData, 2, {{2, 5}});
    std::string text = unit.write();
    EXPECT_EQ(unit.run.report.errors(), 1u);
    EXPECT_EQ(text.find("OFFSET _huge"), std::string::npos);
    EXPECT_NE(text.find("\n?INIT\tSEGMENT\n\n\tDW\t2002h\n\tDW\tOFFSET _x\n\tDW\t5\n"), std::string::npos)
        << text;
}

// Strings copied into an array in place are neither stored nor copied; static locals are
// stored and copied under their function's name and number, in the order they were closed.
TEST(ModuleOutput, StringsAndStaticLocalsInTheDataArea)
{
    ModuleFixture unit(2, 3);
    unit.run.initializers.strings = {{1, space::kData, 1, "ab"}, {2, space::kData, -1, "gone"}};
    unit.static_local("f", "n", 1, space::kData, 1, 1);
    unit.init_block(unit.run.initializers.static_blocks, "_n_f_1", space::kData, 1, {{1, 7}})
        .in_function = true;
    std::string text = unit.write();
    EXPECT_NE(text.find("\n?DATA\tSEGMENT\n\n_n_f_1:\n\tDB ?\t1\n\n\tDB ?\t1\n?CS_1:\n\tDB ?\t4"
                        "\n\tENDS"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\n\tDW\t2001h\n\tDW\tOFFSET _n_f_1\n\tDB\t7\n\tDB\t0"
                        "\n\tDW\t2004h\n\tDW\tOFFSET ?CS_1\n\tDB\t97, 98, 0\n\tDB\t0\n\tENDS"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("?CS_2"), std::string::npos);
}

// The constant area: an even-sized CODE object after an odd one gets its pad byte first, also
// when only part of it is initialized; a zero-filled one gets DB lines of ten, and a constant
// image its trailing zeros.
TEST(ModuleOutput, ConstantAreaObjectsAndImages)
{
    ModuleFixture unit;
    UnitInitializers& init = unit.run.initializers;
    unit.global("odd", 1, space::kCode, 1);
    unit.init_block(init.global_blocks, "_odd", space::kCode, 1, {{1, 3}});
    unit.global("pair", 2, space::kCode, 1);
    unit.init_block(init.global_blocks, "_pair", space::kCode, 2, {{2, 258}});
    unit.global("odd2", 1, space::kCode, 1);
    unit.init_block(init.global_blocks, "_odd2", space::kCode, 1, {{1, 4}});
    unit.global("ints", 4, space::kCode, 1);
    unit.init_block(init.global_blocks, "_ints", space::kCode, 4, {{1, 5}});
    unit.global("zeros", 11, space::kCode, 0);
    InitBlock& image = unit.init_block(init.code_blocks, "", space::kCode, 5, {{2, 7}, {1, 1}});
    image.code_image = true;
    image.label_number = 4;
    std::string text = unit.write();
    EXPECT_NE(text.find("\n?CODE\tSEGMENT\n\n_odd:\n\tDB\t3\n\n\tDB\t0\n_pair:\n\tDW\t258"
                        "\n_odd2:\n\tDB\t4\n\n\tDB\t0\n_ints:\n\tDB\t5\n\tDB\t0\n\tDB\t0\n\tDB\t0"
                        "\n_zeros:\n\tDB\t0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n\tDB\t0"
                        "\n\tDB\t0\n?LI4:\n\tDW\t7\n\tDB\t1\n\tDB\t0\n\tDB\t0\n\tDB\t0\n\tENDS"),
              std::string::npos)
        << text;
}

}  // namespace
