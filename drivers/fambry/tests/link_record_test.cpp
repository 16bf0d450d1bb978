// The linker record as Fambry fills it.
#include "link_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills linker records from hand-set options and compares the fields with literal values. One test
// leaves every switch off and the other turns seven on, so the two sets of expected words show
// together what the switches change. The helper flattens a linked name list into a vector, which
// checks order and length in one comparison; a null head gives an empty vector.
std::vector<std::string> names(const NameListNode* node)
{
    std::vector<std::string> out;
    for (; node; node = node->next)
        out.push_back(node->name);
    return out;
}

TEST(FambryLinkRecord, DefaultsForAnAbsoluteLink)
{
    FambryOptions o;
    o.objects = {"a.obj", "b.obj"};
    o.libraries = {"x.lib"};
    o.output_base = "a";
    // The null passed here is expected back as a null update field below.
    FambryLinkRecord filled(o, nullptr);
    const LinkFileSetStruct& r = filled.record();
    EXPECT_EQ(names(r.objectList), (std::vector<std::string>{"a.obj", "b.obj"}));
    EXPECT_EQ(names(r.libraryList), (std::vector<std::string>{"x.lib"}));
    EXPECT_STREQ(r.outputFile, "a.abs");
    EXPECT_EQ(r.mapFile, nullptr);
    EXPECT_EQ(r.update, nullptr);
    EXPECT_EQ(r.linkFlags, 0x1u);
    // Bits 1 to 4 are set for the absolute format; the hex link in the next test expects bit 0
    // alone.
    EXPECT_EQ(r.absFlags, 0x1Eu);
    EXPECT_EQ(r.outputFormat, 2u);
    EXPECT_EQ(r.mapFlags, 0x38u);
    EXPECT_EQ(r.pageWidth, 80u);
    EXPECT_EQ(r.pageLength, 60u);
    EXPECT_EQ(r.extraFlags, 0u);
    EXPECT_STREQ(r.libraryPath, "./../Lib");
    EXPECT_EQ(r.codeMax, 0xFFFFFFu);
    EXPECT_EQ(r.xdataMax, 0xFFFFu);
    EXPECT_EQ(r.dataOnChipMax, 0x3FFu);
    // Stops the test on a null list, since the next lines dereference its head.
    ASSERT_NE(r.codeRanges, nullptr);
    EXPECT_EQ(r.codeRanges->end, 0xFFFFFFu);
    // A null next shows that one range covers the code space.
    EXPECT_EQ(r.codeRanges->next, nullptr);
    ASSERT_NE(r.dataRanges, nullptr);
    EXPECT_EQ(r.dataRanges->end, 0xFFFFFFu);
    EXPECT_EQ(r.attributeList, nullptr);
    EXPECT_EQ(r.codeSegList, nullptr);
}

TEST(FambryLinkRecord, SwitchesSetTheirBits)
{
    FambryOptions o;
    o.objects = {"a.obj"};
    o.output_base = "prog";
    // All seven switches go on together, so each expected word below is their combined result.
    o.hex_output = o.full_map = o.best_fit = o.case_insensitive = true;
    o.warn_duplicates = o.overlap = o.auto_make = true;
    FambryLinkRecord filled(o, nullptr);
    const LinkFileSetStruct& r = filled.record();
    EXPECT_STREQ(r.outputFile, "prog.hex");
    EXPECT_STREQ(r.mapFile, "prog.map");
    EXPECT_EQ(r.linkFlags, 0xEu);   // case-insensitive clears bit 0
    EXPECT_EQ(r.absFlags, 0x1u);    // hex: only the dependency bit
    EXPECT_EQ(r.outputFormat, 1u);
    // The default 0x38 is kept and bits 0 to 2 are added: 0x38 | 0x07 = 0x3F.
    EXPECT_EQ(r.mapFlags, 0x3Fu);
}

}  // namespace
