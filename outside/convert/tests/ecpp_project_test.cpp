// An Embedded C++ project built by the IDE's build commands with the real tool libraries: the
// sources translated, the link unit compiled and linked, the debug names fixed, the program
// converted to hex and run on the test simulator; a translator error and a C compiler error
// listed with their C++ places.
#include <gtest/gtest.h>

#include <algorithm>

#include "command_fixture.h"
#include "simulator.h"

namespace {

using Texts = std::vector<std::string>;

const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kProjectData = std::filesystem::path(XA_TEST_DATA) / "project";

std::string read_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class EcppProject : public ::testing::Test {
protected:
    EcppProject()
    {
        f.preparation.lib_dirs = XA_LIB_DIR;
        std::vector<std::pair<std::string, std::string>> files;
        for (const char* name : {"main.cpp", "counter.hpp", "counter.cpp", "print.asm"})
            files.emplace_back(name, read_text(kProjectData / name));
        f.Add(files);
        CPrjInfo& project = f.session.Project();
        project.Settings.LinkerSettings.SetAbsFormat(0);
        project.Settings.CompilerSettings.SetCodeModel(0);   // one-word return addresses
        project.Settings.CompilerSettings.SetDataModel(1);
    }

    Texts Build()
    {
        f.commands->OnBuildBuild();
        f.RunToEnd();
        return f.window.Texts();
    }

    // The first Build-list line that starts with `start`.
    std::optional<OutputLine> LineStarting(const std::string& start) const
    {
        for (const OutputLine& line : f.window.BuildLines())
            if (line.Text.rfind(start, 0) == 0)
                return line;
        return std::nullopt;
    }

    CommandsFixture f{kBin};
};

TEST_F(EcppProject, BuildsFixesTheNamesAndRunsAfterAbsToHex)
{
    ASSERT_EQ(Build(), (Texts{"Build project...", "main.cpp...", "counter.cpp...", "print.asm...",
                              "Linking...", "", "demo.abs - 0 error(s), 0 warning(s).", ""}));
    EXPECT_TRUE(std::filesystem::exists(f.InProject("CObject/demo_lnk.obj")));
    const std::string absolute = read_text(f.InProject("demo.abs"));
    for (const char* name : {"Counter::add(int)", "Counter::Counter()"})
        EXPECT_NE(absolute.find(name), std::string::npos) << name;

    f.commands->OnToolsAbsToHex(f.InProject("demo.abs"));
    EXPECT_EQ(f.window.Texts().back(), "The file was succesfully converted.");
    xasim::Simulator sim;
    sim.load_hex_file(f.InProject("demo.hex"));
    sim.reset();
    sim.run(1'000'000);
    EXPECT_EQ(sim.output(), "7\n");
}

TEST_F(EcppProject, AnUnknownMemberIsListedAtItsCxxLine)
{
    std::string source = read_text(kProjectData / "counter.cpp");
    source.replace(source.find("total = total + amount"), 22, "this->totl = total + amount");
    f.Write("counter.cpp", source);
    Build();
    std::optional<OutputLine> error = LineStarting("ERROR(ECPP2C:");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Text.find("):counter.cpp(7):"), std::string::npos) << error->Text;
    EXPECT_EQ(error->File, f.InProject("counter.cpp"));
    EXPECT_EQ(error->Line, 7);
}

// The translation compiled as it is written, without the macro preprocessor.
TEST_F(EcppProject, AnUndefinedMacroIsTheCompilersErrorAtTheCxxLine)
{
    f.session.Project().Settings.CompilerSettings.SetMacroPreprocessor(0);
    std::string source = read_text(kProjectData / "counter.cpp");
    source.replace(source.find("total + amount"), 14, "total + STEP_SIZE");
    f.Write("counter.cpp", source);
    Build();
    std::optional<OutputLine> error = LineStarting("ERROR(C:");
    ASSERT_TRUE(error);
    EXPECT_NE(error->Text.find("):counter.cpp(7):"), std::string::npos) << error->Text;
    EXPECT_EQ(error->File, f.InProject("counter.cpp"));
    EXPECT_EQ(error->Line, 7);
}

}  // namespace
