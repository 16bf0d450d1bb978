// The running IDE on the tree's real tool libraries: a project of a C source and an assembly
// module, and one of an Embedded C++ source, are built into their absolute files with the
// run-time library of the tree.
#include <gtest/gtest.h>

#include "command_ids.h"
#include "running_ide.h"

namespace {

namespace fs = std::filesystem;

// The Build list as one text, for the failure messages.
std::string all_lines(const RunningIde& ide)
{
    std::string all;
    for (const std::string& line : ide.build_lines())
        all += line + "\n";
    return all;
}

TEST(RealTools, BuildsACAndAssemblyProjectIntoItsAbsoluteFile)
{
    const fs::path bin = XA_BIN_DIR;
    RunningIde ide(bin);
    ide.app->Preferences().Options().m_strLibDir = (bin.parent_path() / "lib").string();
    ide.new_project("demo");
    const std::string c = ide.scratch.write_text(
        "demo/main.c", "int counter;\n\nint main(void)\n{\n    counter = 3;\n    return counter;\n}\n");
    const std::string assembly = ide.scratch.write_text(
        "demo/table.asm", "        NAME    TABLE\n        PUBLIC  table\n        CODESEG\n"
                          "table:  DW      1, 2, 3\n        ENDS\n        END\n");
    ide.app->InsertFileIntoProject(c);
    ide.app->InsertFileIntoProject(assembly);

    ide.run(cmd::kBuildBuild);
    ide.finish_operation();
    const std::vector<std::string> lines = ide.build_lines();
    const std::string all = all_lines(ide);
    ASSERT_GE(lines.size(), 2u) << all;
    EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 0 error(s), 0 warning(s).") << all;
    EXPECT_TRUE(ide.prompt.shown.empty()) << all;
    EXPECT_GT(fs::file_size(ide.scratch / "demo" / "demo.abs"), 0u);
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "main.obj"));
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "table.obj"));
}

// An Embedded C++ source that includes a header beside it: the translator writes its C file to
// the output folder, and the preprocessor still finds the header by the source's folder.
TEST(RealTools, AnEmbeddedCppSourceFindsTheHeaderBesideIt)
{
    const fs::path bin = XA_BIN_DIR;
    RunningIde ide(bin);
    ide.app->Preferences().Options().m_strLibDir = (bin.parent_path() / "lib").string();
    ide.new_project("demo");
    ide.scratch.write_text("demo/console.h", "#define START 3\n");
    const std::string source = ide.scratch.write_text(
        "demo/main.cpp", "#include \"console.h\"\n\nint counter;\n\n"
                         "int main(void)\n{\n    counter = START;\n    return counter;\n}\n");
    ide.app->InsertFileIntoProject(source);

    ide.run(cmd::kBuildBuild);
    ide.finish_operation();
    const std::vector<std::string> lines = ide.build_lines();
    ASSERT_GE(lines.size(), 2u) << all_lines(ide);
    EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 0 error(s), 0 warning(s).") << all_lines(ide);
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "main.obj"));
}

// Definitions typed one a line in the Defines box, as the box stores them (CR LF line ends,
// with or without ";"): each reaches the preprocessor as a definition of its own.
TEST(RealTools, DefinitionsTypedOneALineAreEachDefined)
{
    const fs::path bin = XA_BIN_DIR;
    RunningIde ide(bin);
    ide.app->Preferences().Options().m_strLibDir = (bin.parent_path() / "lib").string();
    ide.new_project("demo");
    ide.session().Project().Settings.CompilerSettings.SetDefines("ONE=1\r\n TWO = 2;\r\nTHREE\r\n");
    const std::string c = ide.scratch.write_text(
        "demo/main.c", "#if ONE + TWO != 3 || !defined(THREE)\n#error definitions lost\n#endif\n"
                       "int main(void)\n{\n    return ONE;\n}\n");
    ide.app->InsertFileIntoProject(c);

    ide.run(cmd::kBuildBuild);
    ide.finish_operation();
    const std::vector<std::string> lines = ide.build_lines();
    ASSERT_GE(lines.size(), 2u) << all_lines(ide);
    EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 0 error(s), 0 warning(s).") << all_lines(ide);
}

}  // namespace
