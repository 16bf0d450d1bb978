// Running mcpp in its own child process: what it wrote comes back, and an input that breaks
// it down or outgrows the memory budget ends the child only.
#include "mcpp_call.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace {

std::string nested_calls(int depth)
{
    std::string text = "#define f(x) x\n";
    for (int i = 0; i < depth; ++i)
        text += "f(";
    return text + "1" + std::string(static_cast<std::size_t>(depth), ')') + "\n";
}

TEST(McppCall, BringsBackTheTextAndTheDiagnostics)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "#define N 3\nMOV R0,#N\n#bad\n");
    McppOutput output = run_mcpp({"-N", "-I-", "-j", "-a", source});
    EXPECT_TRUE(output.completed);
    EXPECT_NE(output.text.find("MOV R0,#3\n"), std::string::npos);
    EXPECT_NE(output.diagnostics.find("bad"), std::string::npos);
}

// Two runs may go on at once, each finished when its caller wants it; the text may come
// piece by piece. A run that is never finished ends with its object.
TEST(McppCall, RunsGoOnAtOnceAndTheTextMayBeTakenPieceByPiece)
{
    // Longer than one piece on the pipe.
    ScratchDir folder;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "int v" + std::to_string(i) + " = N;\n";
    std::string source = folder.write_text("a.c", "#define N 7\n" + text);
    const std::vector<std::string> arguments = {"-N", "-I-", "-j", source};
    { McppRun left_alone(arguments); }
    McppRun first(arguments);
    McppOutput whole = run_mcpp(arguments);
    std::string pieces;
    std::size_t count = 0;
    McppOutput streamed = first.finish([&](std::string_view piece) {
        pieces += piece;
        ++count;
    });
    EXPECT_TRUE(whole.completed);
    EXPECT_TRUE(streamed.completed);
    EXPECT_EQ(streamed.text, "");
    EXPECT_GT(count, 1u);
    EXPECT_EQ(pieces, whole.text);
    EXPECT_NE(pieces.find("int v19999 =  7 ;"), std::string::npos);
}

TEST(McppCall, AChildThatBreaksDownLeavesTheRunIncomplete)
{
    ScratchDir folder;
    std::string source = folder.write_text("a.asm", "MOV\n");
    McppOutput output = run_mcpp({"-N", "-I-", "-I", "/" + std::string(4100, 'd'), source});
    EXPECT_FALSE(output.completed);
    EXPECT_EQ(output.text, "");
}

TEST(McppCall, GrowingBeyondTheMemoryBudgetIsMcppsOwnFatalError)
{
#if defined(__SANITIZE_ADDRESS__) || defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the address space is not capped under AddressSanitizer";
#endif
    // mcpp takes a quarter of a megabyte for each level of nested macro calls, and their
    // expansion grows with the square of the depth.
    ScratchDir folder;
    std::string deep = folder.write_text("deep.asm", nested_calls(3000));
    McppOutput output = run_mcpp({"-N", "-I-", "-j", "-a", deep});
    EXPECT_NE(output.diagnostics.find("fatal error: Out of memory"), std::string::npos);

    // The same nesting within the budget is preprocessed.
    std::string shallow = folder.write_text("shallow.asm", nested_calls(300));
    output = run_mcpp({"-N", "-I-", "-j", "-a", shallow});
    EXPECT_TRUE(output.completed);
    EXPECT_EQ(output.diagnostics.find("fatal"), std::string::npos);
    EXPECT_NE(output.text.find("\n1\n"), std::string::npos);
}

}  // namespace
