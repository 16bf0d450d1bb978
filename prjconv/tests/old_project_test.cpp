/*
 * Runs the reader of the previous project format on files built in memory and compares the project
 * it fills with known values. A case describes a project in an OldProject, build_old_file turns it
 * into bytes, and read() checks those bytes and converts them if the check passes. The first five
 * bytes are a head that covers the rest with a checksum. Cases that alter or cut the content
 * therefore drop those five bytes and let with_head make a matching head, or the check would
 * refuse the file before the reader saw it.
 */
#include "old_project.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "old_file_writer.h"
#include "results.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Keeps the filled project next to the result code. The tests look into run only once result is
// known to be kConverted.
struct Read {
    int result;
    ConvertRun run;
};

// Reading starts only after check_old_project has accepted the bytes, so a kFileFormatError from
// the check comes back with the project untouched.
Read read(const std::vector<std::uint8_t>& file, const fs::path& dir = "/nonexistent")
{
    // No p.prx is created; the path just gives the run a folder. The default folder does not
    // exist, so the outcome does not depend on source files that happen to be on the host.
    Read r{kConverted, ConvertRun((dir / "p.prx").string())};
    r.result = check_old_project(file);
    if (r.result == kConverted)
        r.result = read_old_project(r.run, file);
    return r;
}

// The values differ between neighbouring fields and between the two tools where they can, so that
// a field read out of turn or sent to the wrong setter shows up.
TEST(OldProject, EachValueLandsWhereTheGroupTablesSendIt)
{
    const Read r = read(build_old_file(OldProject{}));
    ASSERT_EQ(r.result, kConverted);
    ASSERT_EQ(r.run.project.Files.size(), 1u);
    const CCompilerSettings& c = r.run.project.Files[0].LocalSettings.CompilerSettings;
    const CAssemblerSettings& a = r.run.project.Files[0].LocalSettings.AsmSettings;
    // A text that the reader skips lies between the two limits in the file; 7 arriving here shows
    // that it was stepped over.
    EXPECT_EQ(c.GetMaxErrors(), 25u);
    EXPECT_EQ(c.GetMaxWarnings(), 7u);
    EXPECT_EQ(c.GetChip(), 0);
    EXPECT_EQ(c.GetCodeModel(), 1);
    EXPECT_EQ(c.GetDataModel(), 2);
    EXPECT_EQ(c.GetRegisters(), 0);
    EXPECT_EQ(c.GetHeapLength(), 0x1234u);
    EXPECT_EQ(c.GetStackLength(), 0x100u);
    EXPECT_EQ(c.GetDefines(), "DEBUG=1");
    // The general flags alternate from 1 and the model flags below from 0, in table order, so a
    // shift by one position would invert them.
    EXPECT_EQ((std::array{c.GetStrictAnsi(), c.GetGenerateAsmSource(), c.GetIgnoreWarnings(),
                          c.GetMacroPreprocessor(), c.GetSourceOptionsPriority(), c.GetSfrStatic()}),
              (std::array{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ((std::array{c.GetCharUnsigned(), c.GetConstNumberInt(), c.GetEnumsInt(),
                          c.GetConstInCode(), c.GetViaAssembler(), c.GetAnsiPromotion()}),
              (std::array{0, 1, 0, 1, 0, 1}));
    // This is flag 12, beyond the unused flags 9 to 11, so it would go wrong if the table closed
    // that gap.
    EXPECT_EQ(c.GetModuleTextSegs(), 1);
    EXPECT_EQ(c.GetUnderscores(), 0);
    EXPECT_EQ((std::array{c.GetDeadCodeElim(), c.GetInstrShortening(), c.GetPeephole()}),
              (std::array{1, 1, 0}));
    EXPECT_EQ((std::array{c.GetAutoDependency(), c.GetGenerateObject(), c.GetDebugInfo()}),
              (std::array{1, 1, 0}));
    EXPECT_EQ((std::array{c.GetGeneralOverride(), c.GetModelOverride(), c.GetCodeGenOverride(),
                          c.GetOptOverride(), c.GetObjectOverride(), c.GetNamesOverride()}),
              (std::array{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(c.GetObjectFile(), "");   // not filled with the source's name
    // Four names without a setter lie between the bss and far code names. They must still be read,
    // or the far segments would get those texts.
    EXPECT_EQ((std::array{c.GetModuleName(), c.GetTextSeg(), c.GetBssSeg(), c.GetFarCodeSeg(),
                          c.GetFarDataSeg()}),
              (std::array<std::string, 5>{"mod", "text", "bss", "farcode", "fardata"}));

    // The compiler's values for the same four settings are 1, 2, 0 and 0, so none can have come
    // from the wrong tool.
    EXPECT_EQ((std::array{a.GetCodeModel(), a.GetDataModel(), a.GetChip(), a.GetRegisters()}),
              (std::array{2, 3, 1, 1}));
    EXPECT_EQ(a.GetPageLength(), 66u);
    EXPECT_EQ(a.GetPageWidth(), 99u);
    EXPECT_EQ(a.GetListTitle(), "Listing");
    EXPECT_EQ((std::array{a.GetCaseSensitive(), a.GetNopElimination(), a.GetBranchExpand()}),
              (std::array{1, 0, 1}));
    EXPECT_EQ((std::array{a.GetListDate(), a.GetPageBreak(), a.GetGenerateListing()}),
              (std::array{1, 0, 1}));
    EXPECT_EQ(a.GetObjectFile(), "asmobj");
    EXPECT_EQ(a.GetDebugInfo(), 1);
    EXPECT_EQ(a.GetNamesOverride(), 1);
    EXPECT_EQ(a.GetFarDataSeg(), "afardata");
}

TEST(OldProject, ProjectSettingsFillTheLinkerLibrarianMakeAndDirectories)
{
    const Read r = read(build_old_file(OldProject{}));
    ASSERT_EQ(r.result, kConverted);
    const CCommonPrjSettings& s = r.run.project.Settings;
    const CLinkerSettings& l = s.LinkerSettings;
    EXPECT_EQ(s.CompilerSettings.GetMaxErrors(), 25u);
    EXPECT_EQ(s.AsmSettings.GetPageLength(), 66u);
    EXPECT_EQ((std::array{l.GetCaseSensitive(), l.GetWarnDuplicateLibSymbols(), l.GetBestFit(),
                          l.GetOverlapCodeData()}),
              (std::array{1, 0, 0, 1}));
    // The first three maxima need more than 16 bits: cut to 16, 0x1FFFF would arrive as 0xFFFF.
    EXPECT_EQ((std::array{l.GetMaxCode(), l.GetMaxData(), l.GetMaxXData(), l.GetMaxDataOnChip()}),
              (std::array<std::uint32_t, 4>{0x1FFFF, 0x2FFFF, 0x3FFFF, 0x4FF}));
    // The count is asserted before the index below, since operator[] on a vector does not check
    // its range.
    ASSERT_EQ(l.GetCodeMap()->GetCount(), 2u);
    EXPECT_EQ(l.GetCodeMap()->GetRanges()[1], CNote(0x10000, 0x1FFFF));
    ASSERT_EQ(l.GetDataMap()->GetCount(), 1u);
    EXPECT_EQ(l.GetDataMap()->GetRanges()[0], CNote(0x100, 0x1FF));
    ASSERT_EQ(l.GetCodeSegs()->GetCount(), 3u);
    EXPECT_EQ(l.GetCodeSegs()->GetEntries()[1], (CAddr{"MYSEG", 0x2000, 0x2FFF}));
    EXPECT_EQ(l.GetDataSegs()->GetEntries().at(0).Name, "DSEG");
    EXPECT_EQ(l.GetXDataSegs()->GetCount(), 0u);
    EXPECT_EQ(l.GetLinkCodeSegs()->GetEntries().at(0).Name, "LSEG");
    EXPECT_EQ(l.GetAbsFormat(), 0);
    EXPECT_EQ(l.GetAbsFileName(), "out.abs");
    EXPECT_EQ((std::array{l.GetAbsAutoDependency(), l.GetAbsDebugInfo(), l.GetAbsLineNumbers(),
                          l.GetAbsPublicSymbols(), l.GetAbsLocalSymbols()}),
              (std::array{1, 1, 0, 1, 0}));
    EXPECT_EQ((std::array{l.GetListMemoryMap(), l.GetListXref(), l.GetGenerateListing()}),
              (std::array{1, 1, 0}));
    EXPECT_EQ(l.GetPageWidth(), 120u);
    EXPECT_EQ(l.GetPageLength(), 0x30u);
    EXPECT_EQ((std::array{s.LibrarySettings.GetCaseSensitive(), s.LibrarySettings.GetWarnDuplicates(),
                          s.LibrarySettings.GetListFile(), s.LibrarySettings.GetStripDebug()}),
              (std::array{1, 0, 1, 0}));
    EXPECT_EQ(s.MakeSettings.GetAutoDependencies(), 1);
    EXPECT_EQ(s.MakeSettings.GetBreakOn(), 3);
    EXPECT_EQ(s.MakeSettings.GetAfterCompile(), 2);
    EXPECT_EQ((std::array{s.GetIncludePath(), s.GetLibraryPath(), s.GetOutputDir(), s.GetSourceDir()}),
              (std::array<std::string, 4>{"/inc", "/lib", "out", "src"}));
}

// A word of 1 sets nothing, so flag 0 in the flag tables is not bit 0 of the stored word.
TEST(OldProject, FlagWordsOfZeroOrOnlyBitZeroClearEveryFlag)
{
    for (std::uint32_t word : {0u, 1u}) {
        SCOPED_TRACE(word);
        OldProject old;
        old.files[0].compiler.general_flags = word;
        old.files[0].assembler.listing_flags = word;
        const Read r = read(build_old_file(old));
        ASSERT_EQ(r.result, kConverted);
        const CLocFileSettings& s = r.run.project.Files[0].LocalSettings;
        // With flags that are 0 or 1, the sum is 0 just when all of them are clear.
        EXPECT_EQ(s.CompilerSettings.GetStrictAnsi() + s.CompilerSettings.GetIgnoreWarnings() +
                      s.CompilerSettings.GetSourceOptionsPriority(), 0);
        EXPECT_EQ(s.AsmSettings.GetListDate() + s.AsmSettings.GetGenerateListing(), 0);
    }
}

// A record text is a mark, a digit, white space and a path. Leading blanks and tabs before the
// path are skipped and the next white space ends it, so "my file.c" gives "my" and a closing
// carriage return is dropped. A text without a path or without the "!" ends the reading with an
// error.
const struct {
    const char* text;
    int result;
    const char* path;
} kRecordTexts[] = {
    {"!0 C:\\PRJ\\MAIN.C", kConverted, "C:\\PRJ\\MAIN.C"},
    {"!0 my file.c", kConverted, "my"},
    {"!0\t\t x.asm\r", kConverted, "x.asm"},
    {"!0", kErrorWhileReading, ""},
    {"!0 ", kErrorWhileReading, ""},
    {"", kErrorWhileReading, ""},
    {"#0 main.c", kErrorWhileReading, ""},
};

TEST(OldProject, RecordTextsGiveThePathUpToWhiteSpace)
{
    for (const auto& c : kRecordTexts) {
        SCOPED_TRACE(c.text);
        OldProject old;
        old.files[0].text = c.text;
        const Read r = read(build_old_file(old));
        ASSERT_EQ(r.result, c.result);
        // The path is compared for converted files alone; after an error there may be no file
        // entry to look at.
        if (c.result == kConverted) {
            EXPECT_EQ(r.run.project.Files.at(0).GetSourceFile(), c.path);
        }
    }
}

// A "!1" record with a header's name becomes an ordinary entry, in record order, and is not moved
// to Headers.
TEST(OldProject, HeadersStayInTheFileList)
{
    // A default OldProject already holds one record, so the one added here becomes Files[1].
    OldProject old;
    old.files.push_back(FileRecord{"!1 inc\\defs.h", {}, {}});
    const Read r = read(build_old_file(old));
    ASSERT_EQ(r.result, kConverted);
    ASSERT_EQ(r.run.project.Files.size(), 2u);
    EXPECT_EQ(r.run.project.Files[1].GetSourceFile(), "inc\\defs.h");
    EXPECT_TRUE(r.run.project.Headers.empty());
}

TEST(OldProject, RelativeSourcesAreTimedInTheProjectFolder)
{
    // The project file the run is for; the records' sources are looked up in its folder.
    const ScratchDir project_folder;
    // A reference into project_folder, which must stay alive until the reading is done.
    const fs::path& dir = project_folder.path();
    fs::create_directories(dir / "sub");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its time is taken.
    std::ofstream(dir / "sub" / "a.c") << "int a;\n";
    struct stat status {};
    ASSERT_EQ(::stat((dir / "sub" / "a.c").c_str(), &status), 0);
    OldProject old;
    // The record holds a backslash path while the file was made under sub/a.c. The lookup has to
    // bridge the two, yet the stored path keeps its backslash.
    old.files[0].text = "!0 sub\\a.c";
    old.files.push_back(FileRecord{"!0 missing.c", {}, {}});
    const Read r = read(build_old_file(old), dir);
    ASSERT_EQ(r.result, kConverted);
    EXPECT_EQ(r.run.project.Files[0].GetSourceFile(), "sub\\a.c");   // written as held
    EXPECT_EQ(r.run.project.Files[0].GetTimeStamp(), std::uint32_t(status.st_mtime));
    // A source that cannot be found gets time 0 and does not stop the conversion.
    EXPECT_EQ(r.run.project.Files[1].GetTimeStamp(), 0u);
}

// The checksum is one byte over what follows the head, less one. The body below sums to 1 + 0x78 =
// 0x79, so its checksum is 0x78.
TEST(OldProject, ChecksumIsOneLessThanTheByteSum)
{
    const std::vector<std::uint8_t> body = {1, 'x', 0, 0, 0, 0};
    EXPECT_EQ(check_old_project(with_head(body)), kConverted);
    EXPECT_EQ(check_old_project(with_head(body, true)), kFileFormatError);
    // Four bytes without a checksum pass the check as well.
    EXPECT_EQ(check_old_project(Bytes{3, '2', '1', '2'}), kConverted);
    // An empty body sums to 0, and one less wraps round to 0xFF in a byte.
    EXPECT_EQ(check_old_project(Bytes{3, '2', '1', '2', 0xFF}), kConverted);
    EXPECT_EQ(check_old_project(Bytes{3, '2', '1'}), kFileFormatError);
    EXPECT_EQ(check_old_project(Bytes{9, '3', '1', '2', 0xFF}), kFileFormatError);
    // Passing the check does not make a file readable: with nothing behind the head, the reader
    // reports its own error.
    EXPECT_EQ(read(Bytes{3, '2', '1', '2'}).result, kErrorWhileReading);
}

// Guards the count that was trusted: a huge count with one record is read record by record
// and ends at the file's end, with nothing sized by the count.
TEST(OldProject, AnUntrustedFileCountEndsAtTheFilesEnd)
{
    std::vector<std::uint8_t> file = build_old_file(OldProject{});
    // The count follows the head, one length byte and the 18 letters of the header text: 5 + 1 +
    // 18 = 24.
    const std::size_t count_at = 5 + 1 + std::string("Old project header").size();
    for (std::size_t i = 0; i < 4; ++i)
        file[count_at + i] = 0xFF;
    // The new count bytes change the sum, so the old head is cut off and with_head makes a fitting
    // one.
    const std::vector<std::uint8_t> body(file.begin() + 5, file.end());
    EXPECT_EQ(read(with_head(body)).result, kErrorWhileReading);
}

// Two of the four count bytes remain. That is no error: the result has no files and zero linker
// maxima, while settings such as BreakOn keep their defaults.
TEST(OldProject, AFileCutInsideItsCountIsANewProjectWithZeroMaxima)
{
    const std::vector<std::uint8_t> file = build_old_file(OldProject{});
    const std::size_t count_at = 5 + 1 + std::string("Old project header").size();
    const std::vector<std::uint8_t> body(file.begin() + 5, file.begin() + count_at + 2);
    const Read r = read(with_head(body));
    ASSERT_EQ(r.result, kConverted);
    EXPECT_TRUE(r.run.project.Files.empty());
    EXPECT_EQ(r.run.project.Settings.LinkerSettings.GetMaxCode(), 0u);
    EXPECT_EQ(r.run.project.Settings.LinkerSettings.GetMaxDataOnChip(), 0u);
    EXPECT_EQ(r.run.project.Settings.MakeSettings.GetBreakOn(), CMakeSettings().GetBreakOn());
}

TEST(OldProject, SettingsAFileCutShortDoesNotHoldKeepTheNewProjectsValues)
{
    OldProject old;
    // With no records the settings follow directly after the count, which makes their offset easy
    // to work out.
    old.files.clear();
    const std::vector<std::uint8_t> file = build_old_file(old);
    // Keep the count, the compiler groups' first two fields and one byte of the third.
    const std::size_t settings_at = 5 + 1 + std::string("Old project header").size() + 4;
    // Nine bytes: four of flags, four of the error limit and one of the text behind it. The
    // warning limit is thus the first setting that is missing.
    const std::vector<std::uint8_t> body(file.begin() + 5, file.begin() + settings_at + 9);
    const Read r = read(with_head(body));
    ASSERT_EQ(r.result, kConverted);
    const CCommonPrjSettings& s = r.run.project.Settings;
    EXPECT_EQ(s.CompilerSettings.GetStrictAnsi(), 1);
    EXPECT_EQ(s.CompilerSettings.GetMaxErrors(), 25u);
    EXPECT_EQ(s.CompilerSettings.GetMaxWarnings(), CCompilerSettings().GetMaxWarnings());
    EXPECT_EQ(s.LibrarySettings.GetStripDebug(), CLibrarySettings().GetStripDebug());
}

// The reader must come back with one of the known results wherever the file ends, including at
// length 0 and at full length.
TEST(OldProject, EveryCutOfAValidFileGivesAResult)
{
    OldProject old;
    old.files.push_back(FileRecord{"!1 b.asm", {}, {}});
    const std::vector<std::uint8_t> file = build_old_file(old);
    for (std::size_t size = 0; size <= file.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + std::ptrdiff_t(size));
        const int plain = read(cut).result;
        EXPECT_TRUE(plain == kConverted || plain == kFileFormatError || plain == kErrorWhileReading);
        // Shorter cuts have no complete head to replace.
        if (size < 5)
            continue;
        const std::vector<std::uint8_t> body(cut.begin() + 5, cut.end());
        // A plain cut mostly stops at the checksum. With a fresh head each cut gets through to the
        // reader, so kFileFormatError is no longer an acceptable result.
        const int resummed = read(with_head(body)).result;
        EXPECT_TRUE(resummed == kConverted || resummed == kErrorWhileReading);
    }
}

}  // namespace
