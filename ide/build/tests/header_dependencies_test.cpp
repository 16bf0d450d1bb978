// The lists of the headers read: what a compile writes beside the object, and when a later
// Build finds a header changed.
#include "header_dependencies.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "build_fixture.h"
#include "files_read_list.h"

namespace {

namespace fs = std::filesystem;

struct HeaderDependenciesTest : testing::Test {
    HeaderDependenciesTest()
    {
        f.project.Settings.MakeSettings.SetAutoDependencies(1);
        names = source_names(f.AddSource("main.c"), f.project.GetDirs());
        fs::create_directories(f.OutputDir);
        shape = f.InProject("shape.h");
        write_file(shape, "#define SIDE 3\n");
        outside = f.scratch.write_text("shared dir/limits.h", "#define LIMIT 9\n");
    }

    // One compile whose preprocessor read `headers`; false when it did not ask for the list.
    bool Compile(const std::vector<std::string>& headers)
    {
        HeaderDependencies record(f.project, names);
        CppFileSetStruct cpp{};
        MadeFiles made;
        record.Request(cpp, made);
        std::string listed;
        for (const std::string& header : headers)
            listed += header + "\n";
        write_file(files_read_list_name(names.preprocessed), listed);
        record.Collect();
        made.RemoveAll();
        record.Write();
        return (cpp.cppFlags & CPP_LIST_FILES_READ) != 0;
    }

    static void Shift(const std::string& path, int seconds)
    {
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
    }

    BuildFixture f;
    SourceNames names;
    std::string shape;
    std::string outside;
};

TEST_F(HeaderDependenciesTest, TheListBesideTheObjectNamesEachHeaderWithItsTime)
{
    ASSERT_TRUE(Compile({shape, outside}));
    const std::string list = f.InOutput("main.dep");
    EXPECT_EQ(dependency_list_path(names.object), list);
    EXPECT_FALSE(file_exists(files_read_list_name(names.preprocessed)));
    const std::string text = file_text(list);
    EXPECT_NE(text.find(" " + shape + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" " + outside + "\n"), std::string::npos) << text;
    EXPECT_FALSE(headers_changed(list));
}

// Changed: a later time, an earlier one, a header gone; and a list that is missing or that
// this build cannot read.
TEST_F(HeaderDependenciesTest, AHeaderChangedSinceMakesTheListChanged)
{
    const std::string list = f.InOutput("main.dep");
    for (int seconds : {10, -100}) {
        ASSERT_TRUE(Compile({shape, outside}));
        Shift(outside, seconds);
        EXPECT_TRUE(headers_changed(list)) << seconds;
    }
    ASSERT_TRUE(Compile({shape, outside}));
    fs::remove(shape);
    EXPECT_TRUE(headers_changed(list));

    ASSERT_TRUE(Compile({}));
    EXPECT_EQ(file_text(list), "");
    EXPECT_FALSE(headers_changed(list));
    fs::remove(list);
    EXPECT_TRUE(headers_changed(list));
    write_file(list, outside + "\n");
    EXPECT_TRUE(headers_changed(list));
}

// With the test off the preprocessor is not asked, and a compile takes the list away; a failed
// compile takes it away too.
TEST_F(HeaderDependenciesTest, NoListWithoutTheTestOrAfterAFailure)
{
    const std::string list = f.InOutput("main.dep");
    ASSERT_TRUE(Compile({shape}));
    f.project.Settings.MakeSettings.SetAutoDependencies(0);
    EXPECT_FALSE(Compile({shape}));
    EXPECT_FALSE(file_exists(list));

    f.project.Settings.MakeSettings.SetAutoDependencies(1);
    ASSERT_TRUE(Compile({shape}));
    HeaderDependencies(f.project, names).Remove();
    EXPECT_FALSE(file_exists(list));
}

}  // namespace
