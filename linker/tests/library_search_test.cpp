// The library search: which members a link takes, in which order, how names meet, which
// library wins, and how damaged libraries end a link.
#include "read/library_search.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "librarian_call.h"
#include "library_format.h"
#include "link_fixture.h"
#include "record_lists.h"
#include "run.h"
#include "test_modules.h"

namespace {

// A module with a 2-byte CODE segment that defines `publics` and needs `externals`.
ModuleBuilder module_with(const std::string& name, const std::vector<std::string>& publics,
                          const std::vector<std::string>& externals = {},
                          uint8_t kind = MODULE_KIND_ASM)
{
    ModuleBuilder m(name, kind);
    m.segment({.id = 1, .name = "?CODE", .size = 2});
    uint16_t index = 1;
    for (const std::string& e : externals)
        m.external(index++, SYMSPACE_CODE, e);
    for (const std::string& p : publics)
        m.public_symbol(1, SYMSPACE_CODE, 0, p);
    return m;
}

LibraryMember member(const std::string& name, const std::vector<std::string>& publics,
                     const std::vector<std::string>& externals = {},
                     uint8_t kind = MODULE_KIND_ASM)
{
    return {name, module_with(name, publics, externals, kind), publics};
}

using Names = std::vector<std::string>;

class LibrarySearchTest : public ::testing::Test {
protected:
    std::string add_library(const std::string& file_name, const std::vector<uint8_t>& bytes)
    {
        std::filesystem::path path = link.folder.path() / file_name;
        write_file(path, bytes);
        link.add_library_name(path.string());
        return path.string();
    }

    // Links and gives the names of the modules of the link, in module-list order.
    std::vector<std::string> linked_modules()
    {
        std::vector<std::string> names;
        result = link.run_and_inspect([&](const LinkRun& run) {
            for (const auto& module : run.modules)
                names.push_back(module->name);
        });
        return names;
    }

    TestLink link;
    int result = -1;
};

TEST_F(LibrarySearchTest, TakesExactlyTheMembersThatExternalsNeed)
{
    // MAIN needs foo, baz and qux; C defines baz and qux and needs bar from B. Each member is
    // read at once, so its own externals are searched for in turn; D is never needed.
    link.add_object("main.obj", module_with("MAIN", {}, {"foo", "baz", "qux"}));
    add_library("x.lib", library_bytes({member("A", {"foo"}), member("B", {"bar"}),
                                        member("C", {"baz", "qux"}, {"bar"}),
                                        member("D", {"unused"})}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "A", "C", "B"}));
    EXPECT_EQ(result, EXIT_CLEAN);
    EXPECT_TRUE(link.host.messages.empty());
}

TEST_F(LibrarySearchTest, NamesMeetWithoutRegardToCase)
{
    // Two assembly modules: the member is taken and matched.
    link.add_object("main.obj", module_with("MAIN", {}, {"foo"}));
    add_library("x.lib", library_bytes({member("M", {"FOO"})}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "M"}));
    EXPECT_EQ(result, EXIT_CLEAN);
}

TEST_F(LibrarySearchTest, AMemberTheCaseRuleRefusesIsTakenButLeavesTheExternalOpen)
{
    // A C module's external meets the assembly member's public in the search but not in
    // matching; the member is taken once and the search ends.
    link.add_object("main.obj", module_with("MAIN", {}, {"Foo"}, MODULE_KIND_C));
    add_library("x.lib", library_bytes({member("M", {"FOO"})}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "M"}));
    EXPECT_EQ(result, EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), std::vector<int>{16});
}

TEST_F(LibrarySearchTest, AnExternalLeftOpenIsOfferedTheNextMemberOfItsName)
{
    link.add_object("main.obj", module_with("MAIN", {}, {"Foo"}, MODULE_KIND_C));
    add_library("a.lib", library_bytes({member("ASM", {"FOO"})}));
    add_library("c.lib", library_bytes({member("CMOD", {"Foo"}, {}, MODULE_KIND_C)}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "ASM", "CMOD"}));
    EXPECT_EQ(result, EXIT_CLEAN);
}

TEST(LibrarySearch, TheFirstLibraryWinsAndTheFlagWarnsAboutTheOthers)
{
    const struct {
        uint32_t link_flags;
        std::vector<int> numbers;
    } cases[] = {{0, {}}, {0x02, {15}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link_flags);
        TestLink link;
        link.record.linkFlags = c.link_flags;
        link.add_object("main.obj", module_with("MAIN", {}, {"f"}));
        for (const char* name : {"FIRST", "SECOND"}) {
            std::filesystem::path path = link.folder.path() / (std::string(name) + ".lib");
            write_file(path, library_bytes({member(name, {"f"})}));
            link.add_library_name(path.string());
        }
        Names names;
        int result = link.run_and_inspect([&](const LinkRun& run) {
            for (const auto& module : run.modules)
                names.push_back(module->name);
        });
        EXPECT_EQ(names, (Names{"MAIN", "FIRST"}));
        EXPECT_EQ(link.numbers(), c.numbers);
        EXPECT_EQ(result, c.numbers.empty() ? EXIT_CLEAN : EXIT_WARNINGS);
        if (!c.numbers.empty()) {
            EXPECT_TRUE(link.has_message(15, "Multiple public definition of 'f' in file 'SECOND'"));
        }
    }
}

TEST_F(LibrarySearchTest, NamesServedByDifferentMembersGiveNoWarning)
{
    link.record.linkFlags = 0x02;
    link.add_object("main.obj", module_with("MAIN", {}, {"f", "g"}));
    add_library("x.lib", library_bytes({member("F", {"f"}), member("G", {"g"})}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "F", "G"}));
    EXPECT_EQ(result, EXIT_CLEAN);
}

// `library` with its dictionary area replaced by `area`.
std::vector<uint8_t> with_dictionary_area(std::vector<uint8_t> library,
                                          const std::vector<uint8_t>& area)
{
    LibraryHeader header;
    parse_library_header(library, header);
    library.resize(header.dictionary_position);
    library.insert(library.end(), area.begin(), area.end());
    return library;
}

// `library` with the dictionary position of its header changed to `position`.
std::vector<uint8_t> with_dictionary_position(std::vector<uint8_t> library, uint32_t position)
{
    LibraryHeader header;
    parse_library_header(library, header);
    header.dictionary_position = position;
    std::vector<uint8_t> head = library_header_record(header);
    std::copy(head.begin(), head.end(), library.begin());
    return library;
}

TEST(LibrarySearch, AFileThatIsNoLibraryServesNothing)
{
    const std::vector<uint8_t> good = library_bytes({member("M", {"f"})});
    const uint32_t first_member = kLibHeaderSize + kLibVersionSize;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"an object file", module_with("M", {"f"}).bytes()},
        {"the dictionary position inside a member",
         with_dictionary_position(good, first_member)},
        {"the dictionary position at the end of the file",
         with_dictionary_position(good, static_cast<uint32_t>(good.size()))},
        {"a module-names record in the dictionary area",
         with_dictionary_area(good, RecordBuilder(REC_LIB_MODULE_NAMES).u8(0).finish())},
        {"a record after the dictionary",
         [&] {
             std::vector<uint8_t> bytes = good;
             std::vector<uint8_t> extra = version_record();
             bytes.insert(bytes.end(), extra.begin(), extra.end());
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink one;
        one.add_object("main.obj", module_with("MAIN", {}, {"f"}));
        std::filesystem::path path = one.folder.path() / "x.lib";
        write_file(path, c.bytes);
        one.add_library_name(path.string());
        EXPECT_EQ(one.run(), EXIT_ERRORS);
        EXPECT_EQ(one.numbers(), (std::vector<int>{13, 16}));
        EXPECT_TRUE(one.has_message(13, "File '" + path.string() +
                                            "' is not a library or corrupted"));
    }
}

// Every library named is checked as the link starts, also when no symbol needs it: a
// misspelt or broken one gets the message it gets when a member is needed from it. What is
// taken from a good library stays what externals need.
TEST(LibrarySearch, EveryLibraryNamedIsCheckedWhenTheLinkStarts)
{
    const struct {
        const char* what;
        std::function<std::string(const std::filesystem::path&)> make;  // the name to give
        int result;
        std::vector<int> numbers;
    } cases[] = {
        {"missing", [](const auto& dir) { return (dir / "nosuch.lib").string(); },
         EXIT_WARNINGS, {12}},
        {"a folder",
         [](const auto& dir) {
             std::filesystem::create_directory(dir / "dir.lib");
             return (dir / "dir.lib").string();
         },
         EXIT_FATAL, {2}},
        {"empty",
         [](const auto& dir) {
             write_file(dir / "empty.lib", {});
             return (dir / "empty.lib").string();
         },
         EXIT_ERRORS, {13}},
        {"an object file",
         [](const auto& dir) {
             write_file(dir / "obj.lib", module_with("M", {"f"}).bytes());
             return (dir / "obj.lib").string();
         },
         EXIT_ERRORS, {13}},
        {"a FIFO",
         [](const auto& dir) {
             ::mkfifo((dir / "fifo.lib").c_str(), 0600);
             return (dir / "fifo.lib").string();
         },
         EXIT_FATAL, {2}},
        {"a device", [](const auto&) { return std::string("/dev/zero"); }, EXIT_FATAL, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLink one;
        one.add_object("main.obj", module_with("MAIN", {"main"}));
        std::filesystem::path good = one.folder.path() / "good.lib";
        write_file(good, library_bytes({member("M", {"f"})}));
        one.add_library_name(good.string());
        one.add_library_name(c.make(one.folder.path()));
        std::vector<std::string> modules;
        EXPECT_EQ(one.run_and_inspect([&](const LinkRun& run) {
            for (const auto& module : run.modules)
                modules.push_back(module->name);
        }), c.result);
        EXPECT_EQ(one.numbers(), c.numbers);
        if (c.result != EXIT_FATAL) {
            EXPECT_EQ(modules, Names{"MAIN"});
        }
    }
}

TEST_F(LibrarySearchTest, DamagedPublicNamesAreErrorFiveAndTheNamesBeforeThemServe)
{
    // The entry lists "f", then a name whose length byte is 0.
    std::vector<uint8_t> library = library_bytes({member("M", {"f", "g"})});
    const uint32_t first_member = kLibHeaderSize + kLibVersionSize;
    std::vector<uint8_t> dictionary = RecordBuilder(REC_LIB_DICTIONARY)
                                          .u8(2).u8(8).u8(1)
                                          .u16(6 + 2 + 2 + 1)  // position and count, "M", "f", 0
                                          .u16(first_member / 128).u16(first_member % 128)
                                          .u16(2).name("M").name("f").u8(0)
                                          .finish();
    add_library("x.lib", with_dictionary_area(library, dictionary));
    link.add_object("main.obj", module_with("MAIN", {}, {"f"}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "M"}));
    EXPECT_EQ(result, EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), std::vector<int>{5});
    EXPECT_TRUE(link.has_message(5, "Wrong object file format. Problems in Lib database"));
}

TEST_F(LibrarySearchTest, ABadChecksumInTheDictionaryStopsTheLink)
{
    std::vector<uint8_t> library = library_bytes({member("M", {"f"})});
    library.back() ^= 0x55;
    add_library("x.lib", library);
    link.add_object("main.obj", module_with("MAIN", {}, {"f"}));
    EXPECT_EQ(link.run(), EXIT_FATAL);
    EXPECT_EQ(link.numbers(), std::vector<int>{6});
}

// Whatever a damaged library holds, the link ends with a result that agrees with its
// messages, and never reads past a record or a dictionary entry.
TEST_F(LibrarySearchTest, AnyDamageToALibraryIsHandled)
{
    const std::vector<uint8_t> good =
        library_bytes({member("A", {"foo"}), member("B", {"bar", "baz"}, {"foo"})});
    link.add_object("main.obj", module_with("MAIN", {}, {"bar"}));
    std::filesystem::path path = add_library("x.lib", good);
    auto check = [&](const std::vector<uint8_t>& bytes) {
        write_file(path, bytes);
        int r = link.run();
        unsigned errors = 0;
        for (const CapturedMessage& m : link.host.messages)
            errors += m.kind != MSG_WARNING;
        EXPECT_EQ(link.errors, errors);
        EXPECT_EQ(r == EXIT_ERRORS || r == EXIT_FATAL, errors > 0) << r;
    };
    for (std::size_t length = 0; length < good.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "cut at " << length);
        check(std::vector<uint8_t>(good.begin(), good.begin() + long(length)));
    }
    std::vector<std::size_t> offsets = record_offsets(good);
    offsets.push_back(good.size());
    for (std::size_t r = 0; r + 1 < offsets.size(); ++r) {
        for (std::size_t at = offsets[r]; at + 1 < offsets[r + 1]; ++at) {
            for (uint8_t value : std::initializer_list<uint8_t>{0x00, 0x01, 0x80, 0xFF}) {
                SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int(value));
                std::vector<uint8_t> bytes = good;
                bytes[at] = value;
                if (at >= offsets[r] + 3) {  // keep the sum right, so the readers see it
                    std::vector<uint8_t> rec(bytes.begin() + long(offsets[r]),
                                             bytes.begin() + long(offsets[r + 1]));
                    rec = with_checksum(rec);
                    std::copy(rec.begin(), rec.end(), bytes.begin() + long(offsets[r]));
                }
                check(bytes);
            }
        }
    }
}

// A member whose 10000 bytes of contents fill blocks of the library of their own.
LibraryMember large_member(const std::string& name, const std::vector<std::string>& publics)
{
    ModuleBuilder m(name, MODULE_KIND_ASM);
    m.segment({.id = 1, .name = "?CODE", .size = 10000})
        .content(1, 0, std::vector<uint8_t>(10000, 0x5A));
    for (const std::string& p : publics)
        m.public_symbol(1, SYMSPACE_CODE, 0, p);
    return {name, m, publics};
}

// Another process cuts the library while the link runs: here at the warning about a second
// definer, which comes after the dictionary was read and before the taken member is. The
// member's bytes are no longer there to read: a short read, error 4, and a stop. A library
// only mapped into memory would fault on the bytes cut off and end the process.
TEST_F(LibrarySearchTest, ALibraryCutDuringTheLinkIsAShortRead)
{
    link.record.linkFlags = 0x02;
    link.add_object("main.obj", module_with("MAIN", {}, {"f"}));
    // A stands well apart from the header and the dictionary, so none of it is read before.
    const std::vector<uint8_t> library = library_bytes(
        {large_member("PAD", {"unused"}), large_member("A", {"f"}), member("B", {"f"})});
    std::string path = add_library("x.lib", library);
    for (uintmax_t cut_to : {uintmax_t{0}, uintmax_t{kLibHeaderSize + kLibVersionSize}}) {
        SCOPED_TRACE(cut_to);
        write_file(path, library);
        link.on_message = [&](const CapturedMessage& m) {
            if (m.number == WARN_MULTIPLE_LIBRARY_PUBLIC)
                std::filesystem::resize_file(path, cut_to);
        };
        EXPECT_EQ(linked_modules(), (Names{"MAIN"}));
        EXPECT_EQ(result, EXIT_FATAL);
        EXPECT_EQ(link.numbers(), (std::vector<int>{15, 4}));
        EXPECT_TRUE(link.has_message(4, "I/O error in reading file '" + path + "'"));
    }
}

// A library that grows after its dictionary was read still serves its members: the link
// reads them from the file as it was, and the bytes added are never looked at.
TEST_F(LibrarySearchTest, ALibraryThatGrowsDuringTheLinkStillServes)
{
    link.record.linkFlags = 0x02;
    link.add_object("main.obj", module_with("MAIN", {}, {"f"}));
    const std::vector<uint8_t> library = library_bytes(
        {large_member("PAD", {"unused"}), large_member("A", {"f"}), member("B", {"f"})});
    std::string path = add_library("x.lib", library);
    link.on_message = [&](const CapturedMessage& m) {
        if (m.number == WARN_MULTIPLE_LIBRARY_PUBLIC)
            std::filesystem::resize_file(path, library.size() + 100000);
    };
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "A"}));
    EXPECT_EQ(result, EXIT_WARNINGS);
    EXPECT_EQ(link.numbers(), std::vector<int>{15});
}

// A library written by the librarian itself, loaded as a host loads it.
TEST_F(LibrarySearchTest, ALibraryOfTheLibrarianServesTheLink)
{
    std::vector<std::string> objects;
    for (const auto& [name, publics] :
         {std::pair<std::string, Names>{"A", {"foo"}}, {"B", {"bar"}}, {"C", {"baz", "qux"}}}) {
        std::filesystem::path path = link.folder.path() / (name + ".obj");
        module_with(name, publics).write(path);
        objects.push_back(path.string());
    }
    std::string library = (link.folder.path() / "x.lib").string();
    ASSERT_EQ(make_library_with_librarian(XA_BIN_DIR, library, objects), EXIT_CLEAN);

    link.add_library_name(library);
    link.add_object("main.obj", module_with("MAIN", {}, {"QUX", "foo"}));
    EXPECT_EQ(linked_modules(), (Names{"MAIN", "C", "A"}));
    EXPECT_EQ(result, EXIT_CLEAN);
}

}  // namespace
