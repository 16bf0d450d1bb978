// A converted project's bad segment names give way to the defaults, each bad text reported
// once with the Names pages' message and the empty ones together, by the sets that held them.
#include "segment_name_repair.h"

#include <gtest/gtest.h>

#include "recording_prompt.h"

namespace {

// The folders are set before the files are appended, because each CFileInfo is built from
// GetDirs(). The tests rely on the order here: Files[0] is main.c and Files[1] is boot.asm.
CPrjInfo project_with_files()
{
    CPrjInfo project(ProjectDefaults{"/opt/xa/Include", "/opt/xa/Lib", {}});
    project.SetDir("/p");
    project.SetOutputDir("/p/CObject");
    project.AppendFile(CFileInfo("main.c", project.GetDirs()));
    project.AppendFile(CFileInfo("boot.asm", project.GetDirs()));
    return project;
}

// Reduces the messages to their texts, so that one comparison checks their number, order and
// wording together.
std::vector<std::string> texts(const RecordingPrompt& prompt)
{
    std::vector<std::string> shown;
    for (const RecordingPrompt::Shown& message : prompt.shown)
        shown.push_back(message.text);
    return shown;
}

// Goes through the ten setters as member pointers, which works because they share one signature.
// The assembler settings are a separate set and stay untouched.
void empty_every_name(CCompilerSettings& set)
{
    for (auto setter : {&CCompilerSettings::SetTextSeg, &CCompilerSettings::SetCodeSeg,
                        &CCompilerSettings::SetDataSeg, &CCompilerSettings::SetDDataSeg,
                        &CCompilerSettings::SetXDataSeg, &CCompilerSettings::SetBDataSeg,
                        &CCompilerSettings::SetBitSeg, &CCompilerSettings::SetBssSeg,
                        &CCompilerSettings::SetFarCodeSeg, &CCompilerSettings::SetFarDataSeg})
        (set.*setter)("");
}

TEST(SegmentNameRepair, EmptyNamesEverywhereGiveOneMessageAndTheDefaults)
{
    CPrjInfo project = project_with_files();
    empty_every_name(project.Settings.CompilerSettings);
    for (CFileInfo& file : project.Files)
        empty_every_name(file.LocalSettings.CompilerSettings);
    // One assembler name is emptied as well, to show that the two kinds of settings get separate
    // headings even within the project.
    project.Settings.AsmSettings.SetBssSeg("");
    RecordingPrompt prompt;

    EXPECT_TRUE(ReplaceInvalidSegmentNames(project, prompt));
    // The three compiler sets lack the same ten names, so they share one heading that lists their
    // owners, and the names wrap after the fifth. The assembler set lacks only ?BSS and gets its
    // own paragraph.
    EXPECT_EQ(texts(prompt),
              std::vector<std::string>{
                  "Empty segment names were replaced by their defaults:\n\n"
                  "Assembler settings of the project:\n?BSS\n\n"
                  "Compiler settings of the project, main.c and boot.asm:\n"
                  "?CODE, ?DATA, ?BDATA, ?DDATA, ?XDATA,\n?BIT, ?BSS, ?FARCODE, ?FARDATA, ?TEXT"});
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    // Comparing with a freshly built set covers all the compared fields at once, so a repair that
    // disturbed some other option would fail here too. The files' sets are only sampled below, by
    // three names each.
    EXPECT_TRUE(same_field_values(project.Settings.CompilerSettings, CCompilerSettings()));
    for (const CFileInfo& file : project.Files) {
        const CCompilerSettings& set = file.LocalSettings.CompilerSettings;
        EXPECT_EQ(set.GetCodeSeg(), "?CODE");
        EXPECT_EQ(set.GetBssSeg(), "?BSS");
        EXPECT_EQ(set.GetFarDataSeg(), "?FARDATA");
    }
    EXPECT_EQ(project.Settings.AsmSettings.GetBssSeg(), "?BSS");
}

TEST(SegmentNameRepair, EachBadTextOnceAndGoodNamesAsTheyAre)
{
    CPrjInfo project = project_with_files();
    CCompilerSettings& set = project.Settings.CompilerSettings;
    set.SetCodeSeg("MY CODE");
    set.SetDataSeg("  ?MYDATA");   // leading blanks are allowed, and kept
    set.SetBitSeg("1BIT");
    // The same bad text as in the project's compiler settings, now in a different set of a
    // different file. It must be replaced in both places but reported once.
    project.Files[1].LocalSettings.AsmSettings.SetCodeSeg("MY CODE");
    RecordingPrompt prompt;

    EXPECT_TRUE(ReplaceInvalidSegmentNames(project, prompt));
    // Three names are bad, but only two messages appear, since the repeated "MY CODE" adds none.
    // "1BIT" is bad because of its leading digit.
    EXPECT_EQ(texts(prompt), (std::vector<std::string>{"Invalid segment name: MY CODE",
                                                        "Invalid segment name: 1BIT"}));
    EXPECT_EQ(set.GetCodeSeg(), "?CODE");
    EXPECT_EQ(set.GetDataSeg(), "  ?MYDATA");
    EXPECT_EQ(set.GetBitSeg(), "?BIT");
    EXPECT_EQ(project.Files[1].LocalSettings.AsmSettings.GetCodeSeg(), "?CODE");

    // A second run must find nothing to do: it returns false and stays silent. This also shows
    // that the defaults, and the name kept with its leading blanks, pass the check.
    prompt.shown.clear();
    EXPECT_FALSE(ReplaceInvalidSegmentNames(project, prompt));
    EXPECT_TRUE(prompt.shown.empty());
}

// Bad texts are reported as they are met; the empty names follow in one message, a line for
// each different list, in the order the sets were met.
TEST(SegmentNameRepair, EmptyNamesFollowTheBadTextsByTheirSets)
{
    CPrjInfo project = project_with_files();
    // The project and main.c each lack just ?TEXT, so their equal lists merge under one heading.
    // The bad code name set next does not count as empty and keeps out of that list.
    project.Settings.CompilerSettings.SetTextSeg("");
    project.Settings.CompilerSettings.SetCodeSeg("MY CODE");
    project.Files[0].LocalSettings.CompilerSettings.SetTextSeg("");
    project.Files[1].LocalSettings.AsmSettings.SetDataSeg("");
    project.Files[1].LocalSettings.AsmSettings.SetBitSeg("");
    RecordingPrompt prompt;

    EXPECT_TRUE(ReplaceInvalidSegmentNames(project, prompt));
    // The assembler paragraph comes last here, because boot.asm is the first set met with an empty
    // assembler name, after the project and main.c.
    EXPECT_EQ(texts(prompt),
              (std::vector<std::string>{
                  "Invalid segment name: MY CODE",
                  "Empty segment names were replaced by their defaults:\n\n"
                  "Compiler settings of the project and main.c:\n?TEXT\n\n"
                  "Assembler settings of boot.asm:\n?DATA, ?BIT"}));
    EXPECT_EQ(project.Files[1].LocalSettings.AsmSettings.GetDataSeg(), "?DATA");
    EXPECT_EQ(project.Settings.CompilerSettings.GetTextSeg(), "?TEXT");
}

}  // namespace
