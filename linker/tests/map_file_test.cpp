// The map file: the paginating writer, the head and input files, the cross reference, the
// symbol table and the messages section, and a map left behind by a stopped run.
#include "write/map_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "file_size_limit.h"
#include "link_fixture.h"
#include "run.h"
#include "test_modules.h"

namespace {

// A started map of its own, written through the writer alone.
class MapWriter : public ::testing::Test {
protected:
    MapWriter()
    {
        record.mapFile = path_text.c_str();
        record.mapFlags = 0x02;
        record.pageWidth = 80;
        record.pageLength = 60;
    }
    std::string finish()
    {
        run->map.finish(*run);
        return text_of(path);
    }
    void start()
    {
        run = std::make_unique<LinkRun>(record);
        run->map.start(*run);
    }

    ScratchDir folder;
    std::filesystem::path path = folder.path() / "m.map";
    std::string path_text = path.string();
    LinkFileSetStruct record{};
    std::unique_ptr<LinkRun> run;
};

const std::string kHead =
    " Warbeck  Linker\\Locator" + std::string(47, ' ') + "Page 1\r\n"
    " Korvantis XA  Version 3.01  -  Linker/Locator listing\r\n"
    "\r\nInput files:\r\n\r\n\r\n";

TEST_F(MapWriter, HeadAndLongLinesCutAtTheWidth)
{
    start();
    run->map.print(std::string(80, 'a') + std::string(20, 'b'));
    EXPECT_EQ(finish(), kHead + std::string(80, 'a') + "\r\n-" + std::string(20, 'b') + "\r\n");
}

TEST_F(MapWriter, APageBreakAfterPageLengthCountedLines)
{
    // The head counts three lines and the input files four: 53 more fill the first page.
    start();
    for (int i = 0; i < 54; ++i)
        run->map.print(std::to_string(i) + "\n");
    std::string text = finish();
    std::string header = "\f\r\n Warbeck  Linker\\Locator" + std::string(47, ' ') + "Page 2\r\n\r\n";
    std::size_t at = text.find(header);
    ASSERT_NE(at, std::string::npos);
    EXPECT_TRUE(text.substr(0, at).ends_with("\r\n52\r\n"));
    EXPECT_EQ(text.substr(at + header.size()), "53\r\n");
}

TEST_F(MapWriter, NoWidthNoCuttingAndNoLengthNoPaging)
{
    const struct {
        uint32_t width, length;
        std::string first_line;
    } cases[] = {
        {0, 0, " Warbeck  Linker\\Locator Page 1\r\n"},
        {10, 0, " Warbeck  \r\n-Linker\\Loc\r\n-ator Page \r\n-1\r\n"},  // one blank
        {0x150, 0, " Warbeck  Linker\\Locator" + std::string(47, ' ') + "Page 1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        record.pageWidth = c.width;
        record.pageLength = c.length;
        start();
        for (int i = 0; i < 200; ++i)
            run->map.print(std::string(100, 'x') + "\n");
        std::string text = finish();
        EXPECT_EQ(text.find('\f'), std::string::npos);
        EXPECT_TRUE(text.starts_with(c.first_line)) << text.substr(0, 80);
        if (c.width == 0) {
            EXPECT_NE(text.find(std::string(100, 'x') + "\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(text.find(std::string(100, 'x')), std::string::npos);
        }
    }
}

TEST(MapBits, ByteAndAreaOfABitAddress)
{
    const struct {
        uint32_t bits;
        uint32_t byte;
        std::string text;
    } cases[] = {
        {19, 2, "R:   R02"},
        {266, 0x21, "D:000021"},
        {0x10108, 0x10021, "D:010021"},
        {0x200, 0x400, "S:000400"},
        {0x3FF, 0x43F, "S:00043F"},
        {0x400, 0, "Error "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(map_bit_to_byte(c.bits), c.byte);
        EXPECT_EQ(map_bit_text(c.bits), c.text);
    }
}

// A link of START, which defines "main" and a bit "flag", and MOD1, which uses "main".
void add_modules(TestLink& link)
{
    ModuleBuilder start("START");
    start.segment({.id = 1, .name = "?CODE", .flags = 0, .address = 0x1230, .size = 8})
        .public_symbol(1, SYMSPACE_CODE, 0, "main")
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_LINES).u8(10)
                         .u16(1).u32(4).u32(17).finish())
        .body_record(RecordBuilder(REC_DEBUG_ITEMS).u8(DEBUG_PUBLICS).u8(9)
                         .u16(0).u8(SYMSPACE_BIT).u32(266).u16(0).name("flag")
                         .u16(0).u8(SYMSPACE_BIT).u32(19).u16(0).name("r")
                         .u16(1).u8(SYMSPACE_CODE).u32(0).u16(0).name("main").finish());
    link.add_object("start.obj", start);
    link.add_object("mod1.obj", caller("MOD1", "main"));
}

TEST(MapSections, HeadInputFilesCrossReferenceAndSymbolTable)
{
    TestLink link;
    std::string map = (link.folder.path() / "out.map").string();
    link.record.mapFile = map.c_str();
    link.record.mapFlags = 0x3E;  // on, lines, publics, locals, cross reference
    link.record.absFlags = 0x02;
    add_modules(link);
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    std::string inputs;
    for (const char* file : {"start.obj", "mod1.obj"}) {
        std::string name = (link.folder.path() / file).string();
        inputs += "  " + name.substr(name.size() > 40 ? name.size() - 40 : 0) + "  (" +
                  (std::string(file) == "start.obj" ? "START" : "MOD1") + ")\r\n";
    }
    EXPECT_EQ(text_of(map),
              " Warbeck  Linker\\Locator" + std::string(47, ' ') + "Page 1\r\n"
              " Korvantis XA  Version 3.01  -  Linker/Locator listing\r\n"
              "\r\nInput files:\r\n" + inputs + "\r\n\r\n"
              "\r\nXref List :\r\n\r\n"
              "NAME........ USAGE  MODULES NAME\r\n" + std::string(65, '-') + "\r\n"
              "main........Code   START  MOD1\r\n"
              "\r\n\r\n"
              "\r\nSymbol Table List :\r\n\r\n"
              "VALUE       TYPE         NAME\r\n" + std::string(65, '-') + "\r\n"
              "\r\nModule: START\r\n\r\n"
              "C:001234     Line   17\r\n"
              "D:000021.02  Public       flag\r\n"
              "R:   R02.03  Public       r\r\n"
              "C:001230     Public       main\r\n");
}

TEST(MapSections, MessagesOnlyWithTheMemoryMapFlagAndOnlyWhenThereAreAny)
{
    const struct {
        const char* what;
        uint32_t map_flags;
        bool with_warning;
        bool section;
    } cases[] = {
        {"a warning with the memory maps", 0x03, true, true},
        {"a warning without them", 0x02, true, false},
        {"no message", 0x03, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink link;
        std::string map = (link.folder.path() / "out.map").string();
        link.record.mapFile = map.c_str();
        link.record.mapFlags = c.map_flags;
        link.add_object("m.obj", definer("M", "f"));
        if (c.with_warning)
            link.add_object("n.obj", definer("M", "g"));  // two modules named M
        link.run();
        std::string text = text_of(map);
        EXPECT_EQ(text.find("Messages:") != std::string::npos, c.section);
        // Each module's begin scope meets the other's header name: two warnings.
        const std::string warning = "  WARNING 3: Module name 'M' is not unique\r\n";
        if (c.section) {
            EXPECT_TRUE(text.ends_with("\r\nMessages:\r\n\r\n" + warning + warning)) << text;
        }
    }
}

// A stopped link withdraws its output, leaving an older image as it was, but still puts its
// map in place of an older one, whole and ending with the messages that tell why it stopped.
TEST(MapSections, AStopAfterLocationLeavesTheMessages)
{
    TestLink link;
    std::filesystem::path map = link.folder.path() / "out.map";
    write_file(map, std::vector<uint8_t>(20000, 'x'));
    write_file(link.output_path(), std::vector<uint8_t>(100, 0xEE));
    std::string map_name = map.string();
    link.record.mapFile = map_name.c_str();
    link.record.mapFlags = 0x03;
    ModuleBuilder m("M");
    m.segment({.id = 1, .name = "?CODE", .size = 2})
        .body_record(RecordBuilder(REC_COMMENT).u8(0).finish());
    link.add_object("m.obj", m);
    EXPECT_EQ(link.run(), EXIT_FATAL);
    std::string text = text_of(map);
    EXPECT_TRUE(text.starts_with(" Warbeck  Linker\\Locator")) << text;
    EXPECT_TRUE(text.ends_with(
        "\r\nMessages:\r\n\r\n  ERROR 5: Wrong object file format. Unknown record type 37 in "
        "module M\r\n"));
    EXPECT_EQ(text.find(std::string(100, 'x')), std::string::npos);  // nothing of the old map
    EXPECT_EQ(read_file(link.output_path()), std::vector<uint8_t>(100, 0xEE));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(link.folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"m.obj", "out.abs", "out.map"}));
}

TEST(MapSections, AMapThatCannotBeClosedStopsTheRunOnce)
{
    // Writing to /dev/full fails when the map is flushed at its closing.
    TestLink link;
    link.record.mapFile = "/dev/full";
    link.record.mapFlags = 0x03;
    link.add_object("m.obj", definer("M", "f"));
    EXPECT_EQ(link.run(), EXIT_FATAL);
    EXPECT_EQ(link.numbers(), std::vector<int>{3});
    EXPECT_TRUE(link.has_message(3, "Cannot close file '/dev/full': No space left on device"));
}

// An output that cannot be written whole, as on a full disk, is error 3 with the file and the
// system's reason, and an older file of the name stays as it was.
TEST(MapSections, AnOutputThatCannotBeWrittenWholeNamesTheReason)
{
    TestLink link;
    link.add_object("m.obj", definer("M", "f"));
    write_file(link.output_path(), {'o', 'l', 'd'});
    int result;
    {
        FileSizeLimit limit(60);
        result = link.run();
    }
    EXPECT_EQ(result, EXIT_ERRORS);
    EXPECT_TRUE(link.has_message(
        3, "Cannot close file '" + link.output_path().string() + "': File too large"));
    EXPECT_EQ(read_file(link.output_path()), (std::vector<uint8_t>{'o', 'l', 'd'}));
}

// Hosts pass full paths, which share their beginnings: a name longer than 40 characters keeps
// its last 40, so inputs of different folders stay apart. The module name is cut as before.
TEST(MapSections, LongInputNamesKeepTheirEnd)
{
    TestLink link;
    std::string map = (link.folder.path() / "out.map").string();
    link.record.mapFile = map.c_str();
    link.record.mapFlags = 0x02;
    link.record.absFlags = 0x02;
    link.record.pageWidth = 132;   // room for both names on one line
    const std::string deep = "a_rather_long_folder_name/another_long_folder_name/";
    const std::string first = deep + "first/start.obj";
    const std::string second = deep + "second/start.obj";
    for (const char* folder : {"first", "second"})
        std::filesystem::create_directories(link.folder.path() / deep / folder);
    link.add_object(first, ModuleBuilder(std::string(45, 'S')));
    link.add_object(second, ModuleBuilder("MOD1"));
    EXPECT_EQ(link.run(), EXIT_CLEAN);
    const auto last_40 = [](const std::string& name) { return name.substr(name.size() - 40); };
    EXPECT_EQ(text_of(map), " Warbeck  Linker\\Locator" + std::string(99, ' ') + "Page 1\r\n"
                            " Korvantis XA  Version 3.01  -  Linker/Locator listing\r\n"
                            "\r\nInput files:\r\n"
                            "  " + last_40(first) + "  (" + std::string(40, 'S') + ")\r\n"
                            "  " + last_40(second) + "  (MOD1)\r\n\r\n\r\n");
}

}  // namespace
