/*
 * Checks that a source record derives its output names, object and module names and C++ flag from
 * the source path and the project's two directories, and that it notices an edit by comparing
 * stored file times. The naming tests run against a fixed project at /p and look only at strings.
 * The last two tests use real files in a scratch directory with times set by hand. Copying goes
 * through AssignFrom into another record, which takes over index, time and overrides and fills in
 * names that the original left empty.
 */
#include "file_info.h"

#include <gtest/gtest.h>
#include <utime.h>

#include "scratch_dir.h"
#include "test_file_io.h"

namespace {

// Relative sources are resolved against the first directory and outputs go into the second, so
// "src/main.c" belongs to /p/src/main.c while its object is /p/CObject/main.obj.
const ProjectDirs kProject = {"/p", "/p/CObject"};

TEST(FileInfo, DerivesEveryOutputNameInTheOutputDirectory)
{
    CFileInfo record("src/main.c", kProject);
    EXPECT_EQ(record.GetSourceFile(), "src/main.c");
    EXPECT_EQ(record.GetPreprocessedFile(), "/p/CObject/main.i");
    EXPECT_EQ(record.GetDbgFile(), "/p/CObject/main.dbg");
    EXPECT_EQ(record.GetAsmFile(), "/p/CObject/main.asm");
    EXPECT_EQ(record.GetObjFile(), "/p/CObject/main.obj");
    EXPECT_EQ(record.GetLstFile(), "/p/CObject/main.lst");
    EXPECT_EQ(record.GetOptFile(), "/p/CObject/main.opt");
    // A C source serves as its own generated C file, so this is the source's full path and not a
    // name in CObject.
    EXPECT_EQ(record.GetGeneratedCFile(), "/p/src/main.c");
    EXPECT_EQ(record.GetIsCppSource(), 0);
    EXPECT_EQ(record.GetIndex(), 0);
    EXPECT_EQ(record.GetTimeStamp(), kUnreadableFileTime);   // no such file
}

// A .cpp source gives a .c file in the output directory, a .c source gives its own full path, and
// other extensions give an empty name. "notes.cppx" shows that the whole extension has to match,
// not just its beginning.
const struct {
    std::string_view source;
    BOOL is_cpp;
    std::string_view generated_c;
} kGeneratedCases[] = {
    {"util.cpp", 1, "/p/CObject/util.c"},
    {"UTIL.CPP", 1, "/p/CObject/UTIL.c"},     // the translator gets it too, whatever its case
    {"UTIL.C", 0, "/p/UTIL.C"},
    {"src\\io.c", 0, "/p/src/io.c"},          // a path written on Windows
    {"/q/lib/x.c", 0, "/q/lib/x.c"},          // absolute: as it stands
    {"boot.asm", 0, ""},
    {"notes.cppx", 0, ""},
};

TEST(FileInfo, GeneratedCFileAndCppFlagFollowTheExtensionInAnyCase)
{
    for (const auto& c : kGeneratedCases) {
        SCOPED_TRACE(c.source);
        CFileInfo record(std::string(c.source), kProject);
        EXPECT_EQ(record.GetIsCppSource(), c.is_cpp);
        EXPECT_EQ(record.GetGeneratedCFile(), c.generated_c);
    }
}

TEST(FileInfo, ObjectBaseNameReplacesTheSourceNameForTheObjectOnly)
{
    CFileInfo record;
    // The object base name is a separate argument and reaches the object path alone: the object
    // becomes startup.obj while the listing is still main.lst.
    record.DeriveFileNames("src/main.c", "startup", kProject);
    EXPECT_EQ(record.GetObjFile(), "/p/CObject/startup.obj");
    EXPECT_EQ(record.GetLstFile(), "/p/CObject/main.lst");
}

TEST(FileInfo, AssemblySourceCopyIsNamedAfterItsSource)
{
    CFileInfo original("asm/boot.asm", kProject);
    // Index, time and override get values that a fresh record for a missing file would not have,
    // so the copy can only have them from the original.
    original.SetIndex(4);
    original.SetTimeStamp(1234);
    original.LocalSettings.AsmSettings.SetGeneralOverride(1);

    CFileInfo copy;
    copy.AssignFrom(original, kProject);
    const CAssemblerSettings& assembler = copy.LocalSettings.AsmSettings;
    EXPECT_EQ(assembler.GetObjectFile(), "boot");
    EXPECT_EQ(assembler.GetListTitle(), "boot");
    EXPECT_EQ(assembler.GetModuleName(), "boot");
    EXPECT_EQ(assembler.GetGeneralOverride(), 1);
    // Only the option set that fits the kind of source is named; for an assembly source the
    // compiler's names stay empty.
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetObjectFile(), "");
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetModuleName(), "");
    EXPECT_EQ(copy.GetIndex(), 4);
    EXPECT_EQ(copy.GetTimeStamp(), 1234u);
    EXPECT_EQ(copy.GetObjFile(), "/p/CObject/boot.obj");
    EXPECT_EQ(copy.GetIsCppSource(), 0);
}

// The module name spelled out for a source is one the tools take: the console compiler makes
// the same name of a file name that is no assembler word.
TEST(FileInfo, CopyNamesTheModuleWithOneWord)
{
    CFileInfo c_source("src/uart-driver.c", kProject);
    CFileInfo copy;
    copy.AssignFrom(c_source, kProject);
    // The hyphen cannot stay in a one-word module name and becomes an underscore, while the object
    // name is a file name and keeps it.
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetModuleName(), "uart_driver");
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetObjectFile(), "uart-driver");

    CFileInfo assembly("asm/1st.v2.asm", kProject);
    // Only the last extension is dropped, leaving "1st.v2"; the dot then becomes an underscore and
    // the leading digit gets one in front, which makes "_1st_v2".
    copy.AssignFrom(assembly, kProject);
    EXPECT_EQ(copy.LocalSettings.AsmSettings.GetModuleName(), "_1st_v2");
}

TEST(FileInfo, CopyKeepsGivenNamesAndUsesTheGivenObjectName)
{
    CFileInfo original("Util.Cpp", kProject);
    // Only the object name is given. It must survive the copy and lead to utility.obj, while the
    // empty module name is still filled from the source as "Util".
    original.LocalSettings.CompilerSettings.SetObjectFile("utility");

    CFileInfo copy;
    copy.AssignFrom(original, kProject);
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetObjectFile(), "utility");
    EXPECT_EQ(copy.LocalSettings.CompilerSettings.GetModuleName(), "Util");
    EXPECT_EQ(copy.LocalSettings.AsmSettings.GetObjectFile(), "");
    EXPECT_EQ(copy.GetObjFile(), "/p/CObject/utility.obj");
    EXPECT_EQ(copy.GetGeneratedCFile(), "/p/CObject/Util.c");
    EXPECT_EQ(copy.GetIsCppSource(), 1);
}

// The project lies elsewhere than the working directory of the tests, so a stored path read
// against the working directory would find no file and every test would answer "unchanged".
TEST(FileInfo, EditedSourceIsModifiedOnceWhereverTheWorkingDirectoryIs)
{
    ScratchDir project;
    std::string source = project.write_text("src/main.c", "int main;\n");
    set_modify_time(source, 1'600'000'000);
    ProjectDirs dirs = {project.path().string(), (project / "CObject").string()};

    CFileInfo record("src/main.c", dirs);
    EXPECT_EQ(record.GetTimeStamp(), 1'600'000'000u);
    EXPECT_FALSE(record.IsSourceModified(dirs));

    // File times are compared in whole seconds, so a time set 100 seconds later makes the edit
    // visible without any waiting.
    set_modify_time(source, 1'600'000'100);
    EXPECT_TRUE(record.IsSourceModified(dirs));
    // The call that reports the change also stores the new time, so a second call finds nothing
    // new. A caller has to act on the first true answer.
    EXPECT_FALSE(record.IsSourceModified(dirs));
    EXPECT_EQ(record.GetTimeStamp(), 1'600'000'100u);
}

TEST(FileInfo, UnreadableSourceIsNotModifiedUntilItAppears)
{
    ScratchDir project;
    ProjectDirs dirs = {project.path().string(), (project / "CObject").string()};
    CFileInfo record("late.asm", dirs);
    // The stored time and the time read now are both the unreadable one, so they count as equal.
    EXPECT_FALSE(record.IsSourceModified(dirs));
    EXPECT_EQ(record.GetTimeStamp(), kUnreadableFileTime);

    project.write_text("late.asm", "nop\n");
    EXPECT_TRUE(record.IsSourceModified(dirs));
    EXPECT_FALSE(record.IsSourceModified(dirs));
}

}  // namespace
