// The running IDE on the tree's real tool libraries: a project of a C source and an assembly
// module, and one of an Embedded C++ source, are built into their absolute files with the
// run-time library of the tree; definitions typed one a line reach the preprocessor; a text
// segment per module builds; and Check Auto Dependencies compiles again the sources of a
// changed header.
#include <gtest/gtest.h>

#include "command_ids.h"
#include "running_ide.h"

namespace {

namespace fs = std::filesystem;

// The IDE on the tree's tools and run-time library, with a new project "demo".
struct RealTools : testing::Test {
    RealTools()
    {
        ide.app->Preferences().Options().m_strLibDir = (bin.parent_path() / "lib").string();
        ide.new_project("demo");
    }

    // Builds the project; the Build list's lines.
    std::vector<std::string> Build()
    {
        ide.run(cmd::kBuildBuild);
        ide.finish_operation();
        return ide.build_lines();
    }

    // The Build list as one text, for the failure messages.
    std::string AllLines() const
    {
        std::string all;
        for (const std::string& line : ide.build_lines())
            all += line + "\n";
        return all;
    }

    // The sources the last operation compiled, as their "<source>..." lines name them.
    std::vector<std::string> Compiled() const
    {
        std::vector<std::string> sources;
        for (const std::string& line : ide.build_lines()) {
            const std::string name = line.ends_with("...") ? line.substr(0, line.size() - 3) : "";
            if (name.find('.') != std::string::npos)
                sources.push_back(name);
        }
        return sources;
    }

    // Checks that the Build ended with the totals line of a build without errors.
    void ExpectBuiltWithoutErrors(const std::vector<std::string>& lines) const
    {
        ASSERT_GE(lines.size(), 2u) << AllLines();
        EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 0 error(s), 0 warning(s).") << AllLines();
    }

    const fs::path bin = XA_BIN_DIR;
    RunningIde ide{bin};
};

TEST_F(RealTools, BuildsACAndAssemblyProjectIntoItsAbsoluteFile)
{
    const std::string c = ide.scratch.write_text(
        "demo/main.c", "int counter;\n\nint main(void)\n{\n    counter = 3;\n    return counter;\n}\n");
    const std::string assembly = ide.scratch.write_text(
        "demo/table.asm", "        NAME    TABLE\n        PUBLIC  table\n        CODESEG\n"
                          "table:  DW      1, 2, 3\n        ENDS\n        END\n");
    ide.app->InsertFileIntoProject(c);
    ide.app->InsertFileIntoProject(assembly);

    ExpectBuiltWithoutErrors(Build());
    EXPECT_TRUE(ide.prompt.shown.empty()) << AllLines();
    EXPECT_GT(fs::file_size(ide.scratch / "demo" / "demo.abs"), 0u);
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "main.obj"));
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "table.obj"));
}

// An Embedded C++ source that includes a header beside it: the translator writes its C file to
// the output folder, and the preprocessor still finds the header by the source's folder.
TEST_F(RealTools, AnEmbeddedCppSourceFindsTheHeaderBesideIt)
{
    ide.scratch.write_text("demo/console.h", "#define START 3\n");
    const std::string source = ide.scratch.write_text(
        "demo/main.cpp", "#include \"console.h\"\n\nint counter;\n\n"
                         "int main(void)\n{\n    counter = START;\n    return counter;\n}\n");
    ide.app->InsertFileIntoProject(source);

    ExpectBuiltWithoutErrors(Build());
    EXPECT_TRUE(fs::exists(ide.scratch / "demo" / "CObject" / "main.obj"));
}

// Definitions typed one a line in the Defines box, as the box stores them (CR LF line ends,
// with or without ";"): each reaches the preprocessor as a definition of its own.
TEST_F(RealTools, DefinitionsTypedOneALineAreEachDefined)
{
    ide.session().Project().Settings.CompilerSettings.SetDefines("ONE=1\r\n TWO = 2;\r\nTHREE\r\n");
    const std::string c = ide.scratch.write_text(
        "demo/main.c", "#if ONE + TWO != 3 || !defined(THREE)\n#error definitions lost\n#endif\n"
                       "int main(void)\n{\n    return ONE;\n}\n");
    ide.app->InsertFileIntoProject(c);

    ExpectBuiltWithoutErrors(Build());
}

// "Generate separate text segment for modules" with the module name left empty, as a new
// project and a converted one have it: each function goes to the segment its module declares,
// named after the source, and two such modules link.
TEST_F(RealTools, ATextSegmentPerModuleBuilds)
{
    ide.session().Project().Settings.CompilerSettings.SetModuleTextSegs(1);
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/main.c", "int twice(int value);\n\nint main(void)\n{\n    return twice(2);\n}\n"));
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/twice.c", "int twice(int value)\n{\n    return value + value;\n}\n"));

    ExpectBuiltWithoutErrors(Build());
    EXPECT_TRUE(ide.prompt.shown.empty()) << AllLines();
}

// A header changed since its includers were compiled: with the test off (the default) only
// sources count, as before; ticked, every source that read the header (beside it, or in
// another folder through a relative name; a C source or an assembly module) is compiled
// again, and no other; a header set back to an earlier time counts as changed too.
TEST_F(RealTools, CheckAutoDependenciesCompilesTheIncludersOfAChangedHeader)
{
    const std::string shape = ide.scratch.write_text("demo/shape.h", "#define SIDE 3\n");
    const std::string limits = ide.scratch.write_text("shared/limits.h", "#define LIMIT 9\n");
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/main.c", "#include \"shape.h\"\n\nint area(void);\n\n"
                       "int main(void)\n{\n    return SIDE + area();\n}\n"));
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/area.c", "#include \"../shared/limits.h\"\n\n"
                       "int area(void)\n{\n    return LIMIT * LIMIT;\n}\n"));
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/plain.c", "int plain;\n"));
    ide.app->InsertFileIntoProject(ide.scratch.write_text(
        "demo/table.asm", "        NAME    TABLE\n#include \"shape.h\"\n        PUBLIC  table\n"
                          "        CODESEG\ntable:  DW      SIDE\n        ENDS\n        END\n"));
    const auto touch = [](const std::string& path, int seconds) {
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
    };
    const std::vector<std::string> all = {"main.c", "area.c", "plain.c", "table.asm"};
    CMakeSettings& make = ide.session().Project().Settings.MakeSettings;

    ExpectBuiltWithoutErrors(Build());
    EXPECT_EQ(Compiled(), all);
    touch(shape, 10);
    ExpectBuiltWithoutErrors(Build());
    EXPECT_TRUE(Compiled().empty()) << AllLines();
    EXPECT_FALSE(fs::exists(ide.scratch / "demo" / "CObject" / "main.dep"));

    // Ticked: objects without a list are compiled once, then only what a change concerns.
    make.SetAutoDependencies(1);
    ExpectBuiltWithoutErrors(Build());
    EXPECT_EQ(Compiled(), all);
    ExpectBuiltWithoutErrors(Build());
    EXPECT_TRUE(Compiled().empty()) << AllLines();
    touch(shape, 20);
    ExpectBuiltWithoutErrors(Build());
    EXPECT_EQ(Compiled(), (std::vector<std::string>{"main.c", "table.asm"}));
    touch(limits, -100);
    ExpectBuiltWithoutErrors(Build());
    EXPECT_EQ(Compiled(), std::vector<std::string>{"area.c"});

    ide.run(cmd::kBuildClean);
    ide.finish_operation();
    for (const char* list : {"main.dep", "area.dep", "plain.dep", "table.dep"})
        EXPECT_FALSE(fs::exists(ide.scratch / "demo" / "CObject" / list)) << list;
}

}  // namespace
