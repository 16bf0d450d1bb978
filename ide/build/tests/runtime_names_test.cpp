// The run-time library's and the start-up object's names.
#include "runtime_names.h"

#include <gtest/gtest.h>

#include "build_fixture.h"
#include "targets.h"

namespace {

TEST(RuntimeNames, LettersFollowTheModels)
{
    // The data model's letter comes before the code model's: large code with medium data gives
    // "ml". Huge code shares the letter "l" with large code, while huge data has its own "h".
    const struct {
        ModelCodes models;
        const char* library;
        const char* startup;
    } kCases[] = {
        {{CODE_LARGE, DATA_MEDIUM}, "xacml.lib", "xac0ml.obj"},
        {{CODE_SMALL, DATA_TINY}, "xacts.lib", "xac0ts.obj"},
        {{CODE_HUGE, DATA_HUGE}, "xachl.lib", "xac0hl.obj"},
        {{CODE_SMALL, DATA_SMALL}, "xacss.lib", "xac0ss.obj"},
        {{CODE_LARGE, DATA_LARGE}, "xacll.lib", "xac0ll.obj"},
        {{0, 0}, "xacml.lib", "xac0ml.obj"},   // codes no model has
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.library);
        EXPECT_EQ(MakeRuntimeLibraryName(c.models), c.library);
        // With no directories the name stands alone, without a separator in front.
        EXPECT_EQ(MakeStartupObjectName(c.models, ""), c.startup);
    }
}

TEST(RuntimeNames, StartupObjectHasOneSeparatorBeforeItsName)
{
    const ModelCodes models{CODE_LARGE, DATA_MEDIUM};
    // The same path must come from each spelling: a trailing slash or backslash is replaced by one
    // slash, and empty entries between semicolons are skipped. No start-up object is written for
    // this test, so the first named directory serves as the fallback.
    for (const char* dirs : {"/opt/xa/Lib", "/opt/xa/Lib;", "/opt/xa/Lib/", "/opt/xa/Lib\\;",
                             ";/opt/xa/Lib;/other"}) {
        SCOPED_TRACE(dirs);
        EXPECT_EQ(MakeStartupObjectName(models, dirs), "/opt/xa/Lib/xac0ml.obj");
    }
}

TEST(RuntimeNames, StartupObjectComesFromTheFirstDirectoryHoldingIt)
{
    ScratchDir scratch;
    // The object lies in the second and third directories, so the result shows both that "one" is
    // passed over and that the earlier match wins.
    write_file((scratch / "two/xac0ml.obj").string(), "start-up\n");
    write_file((scratch / "three/xac0ml.obj").string(), "start-up\n");
    const std::string dirs = (scratch / "one").string() + ";" + (scratch / "two").string() +
                             ";" + (scratch / "three").string();
    EXPECT_EQ(MakeStartupObjectName({CODE_LARGE, DATA_MEDIUM}, dirs),
              (scratch / "two/xac0ml.obj").string());
}

// Without a compiled C source in the operation the models are the project compiler set's.
TEST(RuntimeNames, ModelsOfTheLastCompiledSourceOrOfTheProject)
{
    BuildFixture fixture;
    fixture.project.Settings.CompilerSettings.SetCodeModel(0);
    fixture.project.Settings.CompilerSettings.SetDataModel(0);
    BuildContext& build = fixture.Build();
    // CompiledModels is not set yet, so positions 0 and 0 of the project's settings decide: small
    // code and tiny data.
    EXPECT_EQ(MakeRuntimeLibraryName(runtime_models(build)), "xacts.lib");
    // Once set, these models win over the project's settings, which stay unchanged.
    build.CompiledModels = ModelCodes{CODE_HUGE, DATA_LARGE};
    EXPECT_EQ(MakeRuntimeLibraryName(runtime_models(build)), "xacll.lib");
}

}  // namespace
