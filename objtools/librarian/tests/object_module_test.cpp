// An object to be added is read through its first module end and checked whole before
// anything is written: damage of any kind refuses it with 203 naming it.
#include "object_module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "librarian_fixture.h"
#include "library_format.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

// Builds small object modules in memory, damages them record by record, and checks what
// read_object takes from them or how it refuses them. The helpers split a module into records,
// drop or replace some, and join the rest again, so that a case carries one chosen fault while its
// other records stay intact. The fixture writes the bytes to a file and reads that file back
// through a new LibRun, and the messages gather in the fixture's host.
std::vector<Bytes> split(const Bytes& bytes)
{
    std::vector<Bytes> records;
    std::size_t at = 0;
    std::span<const uint8_t> record;
    // The loop ends at the first status other than Ok, so a tail that is not a whole record is
    // dropped silently. Split only well-formed bytes.
    while (next_record(bytes, at, record) == RecordStatus::Ok)
        records.emplace_back(record.begin(), record.end());
    return records;
}

Bytes join(const std::vector<Bytes>& records)
{
    Bytes out;
    for (const Bytes& r : records)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

// Takes out whole records, told by their first byte, so the checksums of those that remain still
// hold.
Bytes without_type(const Bytes& module, uint8_t type)
{
    std::vector<Bytes> records = split(module);
    std::erase_if(records, [&](const Bytes& r) { return r[0] == type; });
    return join(records);
}

// The body starts with 9, the size of an item's part before its name. In the items of module()
// that is the 1 and eight zeros, then the name length 1 and 'C'.
Bytes public_record(const Bytes& items)
{
    return RecordBuilder(REC_PUBLIC_DEF).u8(9).bytes(items).finish();
}

class ObjectModuleTest : public LibrarianTest {
protected:
    // Each call overwrites in.obj, so a test can read several byte strings in turn.
    bool read(const Bytes& bytes, ObjectModule& out)
    {
        write_file(path("in.obj"), bytes);
        LibRun run(record(LIB_ADD));
        return read_object(run, path("in.obj").string().c_str(), out);
    }
    Bytes module() const
    {
        ModuleBuilder m("MOD");
        m.segment({.id = 1, .name = "CODE", .size = 2});
        m.public_symbol(1, SYMSPACE_CODE, 0, "A").public_symbol(1, SYMSPACE_CODE, 1, "B");
        m.content(1, 0, {1, 2});
        m.body_record(public_record({1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'C'}));
        return m.bytes();
    }
};

TEST_F(ObjectModuleTest, ReadsNamePublicsInReverseAndStopsAtTheFirstModuleEnd)
{
    Bytes first = module();
    Bytes both = first;
    Bytes second = ModuleBuilder("SECOND").public_symbol(0, SYMSPACE_NUMBER, 5, "Z").bytes();
    both.insert(both.end(), second.begin(), second.end());
    both.push_back(0x99);  // not even a record; never read

    ObjectModule object;
    ASSERT_TRUE(read(both, object));
    EXPECT_EQ(object.module_name, "MOD");
    // The builder's A and B come before the separate record with C, so the reverse order runs
    // across records as well as within one.
    EXPECT_EQ(object.publics, (std::vector<std::string>{"C", "B", "A"}));
    // The size covers the first module only, not the second module or the stray byte behind it.
    EXPECT_EQ(object.size, first.size());
    EXPECT_EQ(object.records.size(), split(first).size());
    EXPECT_EQ(object.records.back().type, REC_MODULE_END);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ObjectModuleTest, DamagedObjectsAreRefusedNamingThem)
{
    Bytes good = module();
    Bytes bad_sum = good;
    // Flipping one bit changes the byte sum by 64, so the record no longer adds up to zero.
    bad_sum[good.size() / 2] ^= 0x40;
    std::vector<Bytes> records = split(good);
    Bytes no_end(good.begin(), good.end() - static_cast<long>(records.back().size()));
    // Two bytes are missing from the module end record itself, whereas no_end above lacks that
    // record entirely.
    Bytes cut(good.begin(), good.end() - 2);
    Bytes version_first = join(std::vector<Bytes>(records.begin() + 1, records.end()));
    // Here the nine fixed bytes are complete and the tenth byte, the name length, is zero.
    Bytes empty_public = join({records[0], records[1], public_record({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
                               records.back()});
    Bytes cut_public = good;
    // Five bytes stand where an item needs nine before its name. finish() still closes the record
    // properly, so only the walk through its items can find the fault.
    Bytes short_item = public_record({1, 0, 0, 0, 0});
    cut_public.insert(cut_public.begin() + static_cast<long>(records[0].size()),
                      short_item.begin(), short_item.end());
    // The body ends right at the 9, so a name of that length would have to run past the record.
    Bytes short_scope = join({records[0], RecordBuilder(REC_SCOPE).u8(2).u8(0).u8(1).u8(9).finish(),
                              records.back()});
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"bad checksum", bad_sum},
        {"no module end", no_end},
        {"cut record", cut},
        {"empty file", {}},
        {"no module-begin scope", without_type(good, REC_SCOPE)},
        {"no module header first", version_first},
        {"empty public name", empty_public},
        {"cut public item", cut_public},
        {"scope name past its record", short_scope},
    };
    std::string name = path("in.obj").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is shared by all rows, and without this the count of one message would fail
        // from the second row on.
        host.messages.clear();
        ObjectModule object;
        EXPECT_FALSE(read(c.bytes, object));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].number, LIBMSG_WRONG_FORMAT);
        EXPECT_EQ(host.messages[0].text, "Wrong object format of file " + name);
    }
}

// An object that cannot be opened or read is a fatal stop whose message names the file and
// says why, as the system says it.
TEST_F(ObjectModuleTest, AnObjectThatCannotBeReadIsAFatalStopWithTheReason)
{
    // The folder and the pipe exist but are no plain files, while missing.obj is never made.
    // Opening a pipe for reading normally waits for a writer, and none comes here, so the refusal
    // must not depend on such an open.
    std::filesystem::create_directory(path("folder.obj"));
    ::mkfifo(path("pipe.obj").c_str(), 0600);
    const struct {
        const char* name;
        LibMessage number;
        std::string text;  // after "Fatal HEBROM Error: " and the file's name
    } kCases[] = {
        {"missing.obj", LIBMSG_CANNOT_OPEN, ": No such file or directory"},
        {"pipe.obj", LIBMSG_CANNOT_OPEN, ": is not a regular file"},
        {"folder.obj", LIBMSG_CANNOT_READ, ": Is a directory"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        LibRun run(record(LIB_ADD));
        ObjectModule object;
        std::string name = path(c.name).string();
        EXPECT_THROW(read_object(run, name.c_str(), object), LibFatalStop);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MSG_FATAL);
        EXPECT_EQ(host.messages[0].number, c.number);
        // The number decides the wording: a folder passes the open and fails at the first read,
        // the other two fail at the open.
        const char* verb = c.number == LIBMSG_CANNOT_OPEN ? "open" : "read from";
        EXPECT_EQ(host.messages[0].text,
                  std::string("Fatal HEBROM Error: Can not ") + verb + " file " + name + c.text);
    }
}

}  // namespace

}  // namespace librarian
