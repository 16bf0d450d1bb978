/*
 * Checks how a project's data moves through its life: names are set on opening, source records are
 * renamed as they are appended, and closing clears what belongs to the project but keeps the
 * options. Closing takes two calls, RemoveAll on the project and ClearProjectData on its settings.
 * The same object then serves the next project, so anything left behind would carry over into it.
 */
#include "prj_info.h"

#include <gtest/gtest.h>

namespace {

ProjectDefaults demo_defaults()
{
    return {"/opt/xa/Include", "/opt/xa/Lib", AddressMaxima{}};
}

// Gives a value to each name that the closing test later expects to be empty; without one, that
// check would pass even if nothing were cleared.
void open_demo_project(CPrjInfo& project)
{
    project.SetFileName("demo", "prx");
    project.SetPath("/p/demo.prx");
    project.SetHexFile("/p/demo.hex");
    project.SetAbsFile("/p/demo.abs");
    project.SetMapFile("/p/demo.map");
    project.SetDir("/p");
    project.SetOutputDir("/p/CObject");
}

TEST(PrjInfo, FileNameIsNameDotExtension)
{
    CPrjInfo project(demo_defaults());
    open_demo_project(project);
    EXPECT_EQ(project.GetFileName(), "demo.prx");
}

TEST(PrjInfo, AppendedRecordIsNamedInThisProject)
{
    CPrjInfo project(demo_defaults());
    open_demo_project(project);
    CFileInfo record("src/uart.c", ProjectDirs{});   // made before the project's directories
    record.SetIndex(3);

    // The stored entry gets its paths from this project's directories, not from the empty ones the
    // record was made with, so the object becomes /p/CObject/uart.obj. The index is carried over
    // unchanged.
    project.AppendFile(record);
    ASSERT_EQ(project.Files.size(), 1u);
    const CFileInfo& entry = project.Files[0];
    EXPECT_EQ(entry.GetIndex(), 3);
    EXPECT_EQ(entry.GetObjFile(), "/p/CObject/uart.obj");
    EXPECT_EQ(entry.GetGeneratedCFile(), "/p/src/uart.c");
    EXPECT_EQ(entry.LocalSettings.CompilerSettings.GetModuleName(), "uart");
}

TEST(PrjInfo, NextProjectAfterClosingKeepsTheOptionsButNotTheProjectsOwnData)
{
    CPrjInfo project(demo_defaults());
    open_demo_project(project);
    project.AppendFile(CFileInfo("main.c", project.GetDirs()));
    project.Headers.push_back("defs.h");
    project.Objects.push_back("crt0.obj");
    project.Libraries.push_back("xa.lib");
    project.Docs.push_back("notes.txt");
    // A reference to the project's own settings, so the checks after closing read the live object
    // and not an earlier copy.
    CCommonPrjSettings& settings = project.Settings;
    settings.CompilerSettings.SetMaxErrors(10);
    settings.LinkerSettings.SetCodeSegs(CSegAddrList("?CODE(1000h),MYSEG(2000h.2FFFh)"));
    settings.LinkerSettings.SetAttrList(CAttrList("?STACK STACK WORD"));
    settings.LinkerSettings.GetCodeMap()->Add({0, 0xFFFF});
    settings.LinkerSettings.GetDataMap()->Add({0, 0x3FF});
    settings.SetSourceDir("/p/src");
    settings.SetOutputDir("/p/out");
    settings.SetLibraryPath("/p/lib");

    // Closing, as the project tree does it.
    project.RemoveAll();
    project.Settings.ClearProjectData();

    EXPECT_TRUE(project.Files.empty());
    EXPECT_TRUE(project.Headers.empty());
    EXPECT_TRUE(project.Objects.empty());
    EXPECT_TRUE(project.Libraries.empty());
    EXPECT_TRUE(project.Docs.empty());
    for (const std::string* name : {&project.GetFileName(), &project.GetPath(),
                                    &project.GetHexFile(), &project.GetAbsFile(),
                                    &project.GetMapFile(), &project.GetDir(),
                                    &project.GetOutputDir()})
        EXPECT_EQ(*name, "");

    // Compiler options, segment lists and attributes outlive the project and become the starting
    // options of the next one.
    EXPECT_EQ(settings.CompilerSettings.GetMaxErrors(), 10u);
    EXPECT_EQ(settings.LinkerSettings.GetCodeSegs()->GetEntries(),
              CSegAddrList("?CODE(1000h),MYSEG(2000h.2FFFh)").GetEntries());
    EXPECT_EQ(settings.LinkerSettings.GetAttrList()->GetCount(), 1u);
    // The maps have to be emptied on closing: reading a project file adds its ranges after those
    // already held, so leftovers would join the next project's map.
    EXPECT_EQ(settings.LinkerSettings.GetCodeMap()->GetCount(), 0u);
    EXPECT_EQ(settings.LinkerSettings.GetDataMap()->GetCount(), 0u);
    EXPECT_EQ(settings.GetSourceDir(), "");
    EXPECT_EQ(settings.GetOutputDir(), "");
    // The library path set for this project stays, although source and output directories are
    // cleared. The include path was not changed here and still shows the default.
    EXPECT_EQ(settings.GetLibraryPath(), "/p/lib");
    EXPECT_EQ(settings.GetIncludePath(), "/opt/xa/Include");
}

}  // namespace
