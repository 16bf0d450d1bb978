// The command line mcpp runs with.
#include "mcpp_arguments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where `option` followed by `value` stands, or the size when it does not.
std::size_t position(const std::vector<std::string>& args, const std::string& option,
                     const std::string& value)
{
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == option && args[i + 1] == value)
            return i;
    return args.size();
}

bool has(const std::vector<std::string>& args, const char* word)
{
    return std::find(args.begin(), args.end(), word) != args.end();
}

TEST(McppArguments, DirectoriesAndDefinitionsInOrderAndTheSourceLast)
{
    McppRequest request;
    request.source_file = "prog.asm";
    request.assembly = true;
    request.include_dirs = {"inc", "/opt/xa"};
    request.macros = {{"__GRENLOW__", "301", true}, {"FLAG", "", false}, {"E", "", true}};
    std::vector<std::string> args = mcpp_arguments(request);

    EXPECT_EQ(args.back(), "prog.asm");
    EXPECT_TRUE(has(args, "-a"));
    EXPECT_FALSE(has(args, "-3"));  // no trigraphs in assembly text
    EXPECT_TRUE(has(args, "-I-"));
    EXPECT_TRUE(has(args, "-N"));
    // A name of at least six characters: mcpp reads the sixth of a shorter one uninitialised.
    EXPECT_LT(position(args, "-e", "iso8859-1"), args.size());
    EXPECT_LT(position(args, "-I", "inc"), position(args, "-I", "/opt/xa"));
    EXPECT_LT(position(args, "-D", "__GRENLOW__=301"), position(args, "-D", "FLAG"));
    EXPECT_LT(position(args, "-D", "E="), args.size());
}

TEST(McppArguments, CSourceWithTrigraphsWithoutAssemblerModeAndSourceThatLooksLikeAnOption)
{
    McppRequest request;
    request.source_file = "-x.c";
    std::vector<std::string> args = mcpp_arguments(request);
    EXPECT_FALSE(has(args, "-a"));
    EXPECT_TRUE(has(args, "-3"));
    EXPECT_EQ(args.back(), "./-x.c");
}

}  // namespace
