// A damaged library is refused by every command that reads it: the command reports the
// damage, answers 2, and neither the library nor the folder changes (no list, no extracted
// object, no temporary).
#include <gtest/gtest.h>

#include "librarian_fixture.h"
#include "library_format.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

// Gives the record that starts at `at` a good checksum again, so that the damage inside it
// reaches the readers of its fields.
void fix_checksum(Bytes& bytes, std::size_t at)
{
    // A record is a type byte, a 16-bit length with the low byte first, and then as many bytes as
    // the length says, the checksum being the last. For the library header at 0 the length is 8,
    // so end is 0 + 3 + 8 = 11 and the checksum is byte 10.
    std::size_t end = at + 3 + (bytes[at + 1] | bytes[at + 2] << 8);
    bytes[end - 1] = 0;
    bytes[end - 1] = record_checksum(std::span(bytes).subspan(at, end - at - 1));
}

class DamagedLibraryTest : public LibrarianTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(create().result, EXIT_CLEAN);
        ASSERT_EQ(add({simple_object("ALPHA", {"A1"}), simple_object("BETA", {"B1"})}).result,
                  EXIT_CLEAN);
        // GAMMA is only written to the folder, not added, so the add command has a module that is
        // new to the library.
        gamma_ = simple_object("GAMMA", {"G1"});
        LibraryHeader header;
        Bytes good = library_bytes();
        ASSERT_TRUE(parse_library_header(std::span(good).first(kLibHeaderSize), header));
        // Taken from the header while the library is still good; the damage below is placed
        // relative to it.
        dictionary_ = header.dictionary_position;
    }

    LibOutcome command(uint32_t command)
    {
        // Fills in what each of the four commands needs. A missing name or list is an internal
        // error of its own and could pass for the damage that a case expects to be reported.
        LibFileSetStruct r = record(command);
        r.listFlags = 3;
        r.listFile = list_.c_str();
        r.extractTarget = extract_.c_str();
        r.moduleList = module_list({"BETA"});
        r.addList = add_list({gamma_});
        return run(r);
    }

    std::string gamma_;
    std::size_t dictionary_ = 0;
    // The record keeps only pointers to these two strings, so they are members and outlive the
    // run.
    std::string list_ = path("out.lst").string();
    std::string extract_ = path("x").string();
};

TEST_F(DamagedLibraryTest, EveryCommandRefusesItAndWritesNothing)
{
    const Bytes good = library_bytes();
    // The dictionary's first six bytes end with the entry count at offset 5; entries follow at
    // offset 6.
    const std::size_t entry = dictionary_ + 6;  // the first entry of the dictionary
    // Each change works on a fresh copy, so the damages do not add up.
    auto damaged = [&](auto change) {
        Bytes bytes = good;
        change(bytes);
        return bytes;
    };
    const struct {
        const char* what;
        Bytes library;
        int message;
    } cases[] = {
        {"cut inside the dictionary", Bytes(good.begin(), good.end() - 3), LIBMSG_WRONG_FORMAT},
        {"member record with a wrong checksum",
         damaged([](Bytes& b) { b[kLibHeaderSize + kLibVersionSize + 4] ^= 0x01; }),
         LIBMSG_WRONG_FORMAT},
        {"version record of another text", damaged([](Bytes& b) {
             b[kLibHeaderSize + 8] = 'X';
             fix_checksum(b, kLibHeaderSize);
         }),
         LIBMSG_WRONG_FORMAT},
        {"dictionary counting more entries than it holds", damaged([&](Bytes& b) {
             // The count becomes 255 while the record holds two entries.
             b[dictionary_ + 5] = 0xFF;
             fix_checksum(b, dictionary_);
         }),
         LIBMSG_WRONG_FORMAT},
        {"entry name running past its entry", damaged([&](Bytes& b) {
             b[entry + 8] = 0xF0;
             fix_checksum(b, dictionary_);
         }),
         LIBMSG_WRONG_FORMAT},
        {"entry naming a position inside a member", damaged([&](Bytes& b) {
             // ALPHA's position goes from 46 to 47. The dictionary still reads well but points at
             // no member's start, which is answered as an internal error instead of a wrong
             // format.
             b[entry + 4] += 1;
             fix_checksum(b, dictionary_);
         }),
         LIBMSG_INTERNAL},
        {"header counting a member more", damaged([](Bytes& b) {
             // The header now counts three members against two entries; each record is sound alone
             // and only the comparison fails.
             b[4] += 1;
             fix_checksum(b, 0);
         }),
         LIBMSG_INTERNAL},
    };
    const struct {
        const char* name;
        uint32_t command;
    } commands[] = {
        {"list", LIB_LIST}, {"extract", LIB_EXTRACT}, {"delete", LIB_DELETE}, {"add", LIB_ADD}};
    for (const auto& c : cases) {
        for (const auto& cmd : commands) {
            SCOPED_TRACE(testing::Message() << c.what << ", " << cmd.name);
            // Written anew for each command, and before the folder is listed, so one command's
            // outcome cannot affect the next.
            write_file(library_, c.library);
            std::vector<std::string> before = folder();
            host.messages.clear();

            EXPECT_EQ(command(cmd.command).result, EXIT_ERRORS);
            EXPECT_EQ(host.numbers(), std::vector<int>{c.message});
            EXPECT_EQ(library_bytes(), c.library);
            EXPECT_EQ(folder(), before);
        }
    }
}

}  // namespace

}  // namespace librarian
