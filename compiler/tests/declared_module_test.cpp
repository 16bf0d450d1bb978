// A unit of declarations only, compiled whole: its assembly file has the external
// declarations, the data and BSS areas, the bits and the objects at fixed addresses.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "output/module_output.h"
#include "parse/parser.h"
#include "parse/unit_output.h"

namespace {

// The module of `body`, as the end of an accepted unit writes it.
std::string module_text(CompileFixture& f, std::string_view body)
{
    CompileRun& run = f.open("#line 1 \"u.c\"\n" + std::string(body));
    EXPECT_EQ(parse_unit(run), 0);
    if (run.output.assembly.empty())
        write_module(run);
    return run.output.assembly;
}

TEST(DeclaredModule, DataBssBitsAndFixedAddresses)
{
    CompileFixture f;
    // e is used by the placement of w, which makes it an external of the module.
    std::string text = module_text(f, "extern int e;\nint w _at_ e;\nint x;\nchar s[3];\nstatic long z;\n"
                                        "xdata int big[4];\nsfr int P1 _at_ 1030;\nxdata int y _at_ 0x8000;\n"
                                        "bit flag _at_ 32.3;\nbit free_bit;\n");
    const char* kExpected[] = {
        "\nEXTRN\tDATA\t(e)\n",
        // z and x, then s of 3 bytes and the pad that keeps the area even.
        "\n?BSS\tSEGMENT\n\nz:\n\tDB ?\t4\nx:\n\tDB ?\t2\ns:\n\tDB ?\t3\n\n\tDB ?\t1\n\tENDS\n",
        "\n?XDATA\tSEGMENT\n\nbig:\n\tDB ?\t8\n\tENDS\n",
        "\n?BIT\tSEGMENT\n\nfree_bit:\tDBIT ?\t1\n\tENDS\n",
        "\ny?SEG1\tSEGMENT\tXDATA WORD AT 08000h\ny:\n\tDB ?\t2\n\tENDS\n",
        "\nflag?SEG2\tSEGMENT\tDATA BITADDRESSABLE BIT AT 0000020h.3\nflag:\tDBIT ?\t1\n\tENDS\n",
        "\nP1\tSFR\t0000406h\n",
    };
    for (const char* lines : kExpected)
        EXPECT_NE(text.find(lines), std::string::npos) << lines << "\nin\n" << text;
    // The placed objects and the SFR are in no data area.
    EXPECT_EQ(text.find("\nP1:"), std::string::npos);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

}  // namespace
