/*
 * Pins down the byte layout of a stored project and checks that loading undoes storing. The usual
 * path is a CPrjInfo built from defaults, turned into bytes by StoreProjectFile and loaded into a
 * second project whose own defaults differ, so that a value the load missed would show. The
 * default project's fixture is the shared yardstick: sizes are measured as growth over it, and the
 * older layout is cut out of it. A change to the layout therefore moves the fixed offsets in
 * several tests at once.
 */
#include "prx_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "scratch_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error; the empty braces stand for the
// end-of-stream iterator.
Bytes read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::filesystem::path& path, const Bytes& bytes)
{
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before a caller opens the path again.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

ProjectDefaults defaults_with(std::string include, std::string lib)
{
    return {std::move(include), std::move(lib), AddressMaxima{}};
}

// Call this before making a CFileInfo from the project's directories or asking for an object file
// path, as both depend on them.
void place_in(CPrjInfo& project, const std::string& dir)
{
    project.SetDir(dir);
    project.SetOutputDir(dir + "/CObject");
}

// Takes the bytes from "from" up to but not including "to"; the caller must keep both within the
// vector, since nothing is checked here.
Bytes slice(const Bytes& bytes, std::size_t from, std::size_t to)
{
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                 bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

// Read once, before any test runs, and shared by the tests as a constant.
const Bytes kDefaultFile = read_file(XA_TEST_DATA "/default_project.prx");

TEST(PrxFile, DefaultProjectSavesToTheFixtureAndReadsBackEqual)
{
    CPrjInfo project(defaults_with("/x/Include", "/x/Lib"));
    EXPECT_EQ(StoreProjectFile(project), kDefaultFile);

    // Read into a project whose own defaults differ, so every value comes from the file.
    CPrjInfo read(defaults_with("/elsewhere/Include", "/elsewhere/Lib"));
    LoadProjectFile(kDefaultFile, read);
    EXPECT_EQ(read.Settings.GetIncludePath(), "/x/Include");
    EXPECT_EQ(StoreProjectFile(read), kDefaultFile);
}

// Where each section of the fixture begins: the last bytes of the one before it and its own
// first ones.
TEST(PrxFile, FixtureSectionsStartWhereTheyShould)
{
    // Each row checks both sides of a boundary. For 516, the four bytes 512 to 515 must close the
    // librarian section and the twelve bytes from 516 must open the linker's. The offsets 115 and
    // 645 are also where older_layout_of cuts, so they have to change together.
    const struct {
        std::size_t offset;
        Bytes before;
        Bytes at;
    } kSections[] = {
        {115, {0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}},                     // assembler: NopElimination 0
        {274, {0x00}, {0, 0, 0, 0}},                                 // compiler after ListTitle ""
        {496, {6, '?', 'X', 'D', 'A', 'T', 'A'}, {1, 0, 0, 0}},      // librarian: CaseSensitive 1
        {516, {1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}},   // linker
        {633, {80, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0}},              // make: AfterCompile 1
        {645, {1, 0, 0, 0}, {10, '/', 'x', '/'}},                    // directories
    };
    for (const auto& s : kSections) {
        SCOPED_TRACE(s.offset);
        EXPECT_EQ(slice(kDefaultFile, s.offset - s.before.size(), s.offset), s.before);
        EXPECT_EQ(slice(kDefaultFile, s.offset, s.offset + s.at.size()), s.at);
    }
}

TEST(PrxFile, AddedSourceRecordTakes448Bytes)
{
    CPrjInfo project(defaults_with("/x/Include", "/x/Lib"));
    place_in(project, "/p");
    project.AppendFile(CFileInfo("src/main.c", project.GetDirs()));
    const Bytes file = StoreProjectFile(project);
    // The path takes 1 length byte and 10 characters and the time stamp 4 bytes, which leaves 433
    // of the 448 for the settings.
    ASSERT_EQ(file.size(), kDefaultFile.size() + 448);
    // The record follows the count: its path, then the time stamp and the settings, whose
    // empty object and module names the project has filled with "main".
    EXPECT_EQ(slice(file, 103, 118), (Bytes{1, 0, 0, 0, 10, 's', 'r', 'c', '/', 'm', 'a', 'i',
                                            'n', '.', 'c'}));
}

TEST(PrxFile, HeaderRecordCarriesNoSettings)
{
    CPrjInfo project(defaults_with("/x/Include", "/x/Lib"));
    CFileInfo header;
    header.SetSourceFile("inc/DEFS.H");
    header.SetTimeStamp(0x01020304);
    // The upper-case extension still marks a header, so the record is just a length byte, 10
    // characters of path and a 4-byte time stamp.
    project.Files.push_back(header);
    const Bytes file = StoreProjectFile(project);
    EXPECT_EQ(file.size(), kDefaultFile.size() + 1 + 10 + 4);

    CPrjInfo read(defaults_with("", ""));
    LoadProjectFile(file, read);
    ASSERT_EQ(read.Files.size(), 1u);
    EXPECT_EQ(read.Files[0].GetTimeStamp(), 0x01020304u);
    // The file held no settings for this record, so the value is the default one.
    EXPECT_EQ(read.Files[0].LocalSettings.CompilerSettings.GetMaxErrors(), 25u);
}

// A project with something in every list and map, so a round trip shows each of them.
void fill_everything(CPrjInfo& project)
{
    // The directories come first because each CFileInfo below is built from them.
    place_in(project, "/p");
    CFileInfo main("main.c", project.GetDirs());
    main.LocalSettings.CompilerSettings.SetCodeGenOverride(1);
    // A name that differs from the source's shows that loading keeps a given name instead of
    // filling in "main".
    main.LocalSettings.CompilerSettings.SetObjectFile("first");
    project.AppendFile(main);
    project.AppendFile(CFileInfo("boot.asm", project.GetDirs()));
    project.AppendFile(CFileInfo("util.cpp", project.GetDirs()));
    project.Headers = {"defs.h", "regs.inc"};
    project.Objects = {"../lib/start.obj"};
    project.Libraries = {"xa.lib"};
    project.Docs = {"readme.txt"};
    CLinkerSettings& linker = project.Settings.LinkerSettings;
    linker.GetCodeMap()->Add(CNote(0x100, 0x1FF));
    linker.GetDataMap()->Add(CNote(0x400, 0x4FF));
    linker.SetAttrList(CAttrList("?STACK STACK WORD\nMYDATA INPAGE SEGZERO AT 100h"));
    linker.SetCodeSegs(CSegAddrList("?CODE(1000h),MYSEG(2000h.2FFFh)"));
    linker.SetXDataSegs(CSegAddrList("X(10h)"));
    // 300 characters are more than a one-byte length can express, so this string needs the longer
    // length form.
    project.Settings.SetSourceDir(std::string(300, 's'));
}

TEST(PrxFile, EveryPartReadsBackEqual)
{
    CPrjInfo project(defaults_with("/x/Include", "/x/Lib"));
    fill_everything(project);
    const Bytes file = StoreProjectFile(project);

    CPrjInfo read(defaults_with("", ""));
    // The object file path expected below lies under this output directory.
    place_in(read, "/p");
    LoadProjectFile(file, read);
    ASSERT_EQ(read.Files.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(read.Files[static_cast<std::size_t>(i)].GetIndex(), i);
    EXPECT_EQ(read.Files[0].LocalSettings.CompilerSettings.GetCodeGenOverride(), 1);
    EXPECT_EQ(read.Files[0].GetObjFile(), "/p/CObject/first.obj");
    // No title was set for this file; it was taken from the source name boot.asm.
    EXPECT_EQ(read.Files[1].LocalSettings.AsmSettings.GetListTitle(), "boot");
    EXPECT_EQ(read.Docs, project.Docs);
    const CLinkerSettings& linker = read.Settings.LinkerSettings;
    // The maps and lists are reached through pointers, so their contents are compared, not the
    // pointers.
    EXPECT_EQ(linker.GetCodeMap()->GetRanges(), project.Settings.LinkerSettings.GetCodeMap()->GetRanges());
    EXPECT_EQ(linker.GetAttrList()->GetEntries(), project.Settings.LinkerSettings.GetAttrList()->GetEntries());
    EXPECT_EQ(linker.GetCodeSegs()->GetEntries(), project.Settings.LinkerSettings.GetCodeSegs()->GetEntries());
    // Comparing the stored bytes also covers what is not checked singly above, such as the long
    // source directory.
    EXPECT_EQ(StoreProjectFile(read), file);
}

// The attribute list keeps its presence bits in an order of their own in the file.
TEST(PrxFile, AttributePresenceBitsHaveTheirFileOrder)
{
    CAttr entry;
    entry.Name = "S";
    entry.Position = CAttr::STACK;
    entry.Presence = CAttr::kPositionGiven;
    CArchive out;
    entry.Serialize(out);
    const Bytes& bytes = out.GetStoredBytes();
    // The name "S" takes a length byte and one character, and ten 4-byte numbers follow. The last
    // five start at 2 + 5 * 4 = 22, so the third of them, the position bit, lies at 30.
    ASSERT_EQ(bytes.size(), 2u + 10 * 4);
    // alignment, in-page, position, zero-page kind and address given: only the third is set
    EXPECT_EQ(slice(bytes, 22, 42), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PrxFile, LoadingFillsEmptyNamesAndTakesBackslashesAsSeparators)
{
    CPrjInfo project(defaults_with("", ""));
    CFileInfo record;
    record.SetSourceFile("src\\Boot.asm");
    // The record goes straight into Files, not through AppendFile, which leaves the module name
    // and the separators to the load.
    project.Files.push_back(record);
    project.Headers = {"inc\\Defs.h"};

    CPrjInfo read(defaults_with("", ""));
    place_in(read, "/p");
    LoadProjectFile(StoreProjectFile(project), read);
    ASSERT_EQ(read.Files.size(), 1u);
    EXPECT_EQ(read.Files[0].GetSourceFile(), "src/Boot.asm");
    EXPECT_EQ(read.Files[0].LocalSettings.AsmSettings.GetModuleName(), "Boot");
    EXPECT_EQ(read.Headers, std::vector<std::string>{"inc/Defs.h"});
}

// An earlier version's file: the settings stand before the documents and hold no directories.
Bytes older_layout_of(const Bytes& current, const std::string& doc)
{
    // The first 103 bytes end just before the source count. The title is copied over bytes 9 to 54
    // in place, so the head keeps its length.
    Bytes file = slice(current, 0, 103);
    const std::string title = "Korvantis XA Project File, Format Version 3.00";
    std::copy(title.begin(), title.end(), file.begin() + 9);
    // The default project's lists are empty: a 4-byte count of sources and three 2-byte array
    // counts make these 10 bytes. Bytes 113 and 114, the current layout's document count, are left
    // out because the documents go last here.
    const Bytes lists = slice(current, 103, 113);               // count and three arrays
    const Bytes settings = slice(current, 115, 645);            // without the directories
    file.insert(file.end(), lists.begin(), lists.end());
    file.insert(file.end(), settings.begin(), settings.end());
    CArchive docs;
    docs.WriteStringArray({doc});
    file.insert(file.end(), docs.GetStoredBytes().begin(), docs.GetStoredBytes().end());
    return file;
}

TEST(PrxFile, OlderLayoutKeepsTheDirectoriesAndSavesInTheCurrentOne)
{
    const Bytes older = older_layout_of(kDefaultFile, "notes.txt");
    CPrjInfo read(defaults_with("/kept/Include", "/kept/Lib"));
    LoadProjectFile(older, read);
    // The older file names no directories, so those the project had before loading must remain.
    EXPECT_EQ(read.Settings.GetIncludePath(), "/kept/Include");
    EXPECT_EQ(read.Settings.GetLibraryPath(), "/kept/Lib");
    EXPECT_EQ(read.Docs, std::vector<std::string>{"notes.txt"});

    // The fixture holds default settings, so a project made from the same directories plus the one
    // document must store to the same bytes.
    CPrjInfo expected(defaults_with("/kept/Include", "/kept/Lib"));
    expected.Docs = {"notes.txt"};
    EXPECT_EQ(StoreProjectFile(read), StoreProjectFile(expected));
}

TEST(PrxFile, EveryCutIsAnArchiveError)
{
    CPrjInfo project(defaults_with("/x/Include", "/x/Lib"));
    fill_everything(project);
    const Bytes file = StoreProjectFile(project);
    // The loop stops one byte short of the whole file, which would load. Each pass gets a new
    // project, so nothing a failed load left behind reaches the next one.
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        SCOPED_TRACE(cut);
        CPrjInfo read(defaults_with("", ""));
        EXPECT_THROW(LoadProjectFile(std::span(file).first(cut), read), CArchiveException);
    }
}

TEST(PrxFile, TitleComparesUpToItsNul)
{
    // The NUL is added as a string of its own, because a literal appended as a C string would end
    // there. A title that is merely a beginning of the right one counts as different.
    EXPECT_EQ(CompareProjectTitle(std::string(PRX_TITLE) + std::string(1, '\0') + "junk"), 0);
    EXPECT_EQ(CompareProjectTitle(PRX_TITLE), 0);
    EXPECT_EQ(CompareProjectTitle("Korvantis XA Project File, Format Version 3.0"), 1);
    EXPECT_EQ(CompareProjectTitle(""), 1);
}

TEST(PrxFile, DetectsTheFormatFromTheFirstBytes)
{
    const ScratchDir scratch;
    const std::filesystem::path& dir = scratch.path();
    // The older format is told by "212" in bytes 1 to 3, whatever byte 0 holds; the current one
    // needs all 8 characters of its mark. The "\x03" literal is kept apart from "212" because
    // those digits would otherwise be read as part of the hex escape.
    const struct {
        std::string name;
        std::string bytes;
        int format;
    } kCases[] = {
        {"previous", std::string("\x03" "212rest", 8), kPreviousProjectFormat},
        {"previous_any_first_byte", std::string("\xFF" "212", 4), kPreviousProjectFormat},
        {"current", "KRXA 300", kCurrentProjectFormat},
        {"magic_cut", "KRXA 30", kUnknownProjectFormat},
        {"three_bytes", "x21", kUnknownProjectFormat},
        {"other", "KRXA 301 and more", kUnknownProjectFormat},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        write_file(dir / c.name, Bytes(c.bytes.begin(), c.bytes.end()));
        EXPECT_EQ(DetectProjectFormat((dir / c.name).string()), c.format);
    }
    // A file that is not there is reported as an unknown format, not by an exception.
    EXPECT_EQ(DetectProjectFormat((dir / "missing").string()), kUnknownProjectFormat);
}

}  // namespace
