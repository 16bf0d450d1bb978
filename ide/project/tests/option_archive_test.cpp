// Every option set through the project file and back: each field given a value of its own, so
// a field the writer leaves out, or two fields that trade places, show as a difference.
#include "option_archive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler_settings.h"
#include "compiler_settings.h"
#include "library_settings.h"
#include "linker_settings.h"
#include "make_settings.h"

namespace {

// `set` with every field away from its default and from every other field's value.
template <class Set>
void fill_every_field(Set& set)
{
    std::uint32_t next = 0x100;
    // GCC 12 builds every arm of the visit for every option set, also the string arm of a set
    // that has no string member, and then warns that the dead arm writes past the set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    for (const OptionField<Set>& field : Set::FieldsInFileOrder()) {
        ++next;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(set.*member)>;
                if constexpr (std::is_same_v<Value, std::string>)
                    set.*member = std::string(field.name) + " " + std::to_string(next);
                else if constexpr (is_number_field_v<Value>)
                    set.*member = Value(next);
                else if constexpr (std::is_base_of_v<CAddressMap, Value>)
                    (set.*member).Add(CNote(next, next + 0xFF));
                else if constexpr (std::is_same_v<Value, CSegAddrList>)
                    (set.*member).Add(CAddr{std::string(field.name), next, next + 1});
                else
                    set.*member = Value("S" + std::to_string(next) + " WORD AT 10h");
            },
            field.member);
    }
#pragma GCC diagnostic pop
}

// The names of the fields in which the two sets differ, walked through the table.
template <class Set>
std::vector<std::string_view> differing_fields(const Set& a, const Set& b)
{
    std::vector<std::string_view> names;
    for (const OptionField<Set>& field : Set::FieldsInFileOrder())
        std::visit(
            [&](auto member) {
                if (!(a.*member == b.*member))
                    names.push_back(field.name);
            },
            field.member);
    return names;
}

std::vector<std::uint8_t> stored(auto& set, OverrideFlags overrides)
{
    CArchive out;
    SerializeOptionSet(out, set, overrides);
    return out.GetStoredBytes();
}

template <class Set>
void expect_round_trip(OverrideFlags overrides)
{
    Set written;
    fill_every_field(written);
    const std::vector<std::uint8_t> bytes = stored(written, overrides);

    Set read;
    CArchive in(bytes);
    SerializeOptionSet(in, read, overrides);
    EXPECT_EQ(in.GetRemaining(), 0u);
    std::vector<std::string_view> expected;
    if (overrides == OverrideFlags::Omitted)   // a project's set keeps its flags clear
        for (const OptionField<Set>& field : Set::FieldsInFileOrder())
            if (field.override_flag)
                expected.push_back(field.name);
    EXPECT_EQ(differing_fields(written, read), expected);
    EXPECT_EQ(stored(read, overrides), bytes);
}

TEST(OptionArchive, EverySetReadsBackWhatItWrote)
{
    for (OverrideFlags overrides : {OverrideFlags::Included, OverrideFlags::Omitted}) {
        SCOPED_TRACE(overrides == OverrideFlags::Included ? "a file's sets" : "the project's");
        expect_round_trip<CAssemblerSettings>(overrides);
        expect_round_trip<CCompilerSettings>(overrides);
        expect_round_trip<CLinkerSettings>(overrides);
        expect_round_trip<CLibrarySettings>(overrides);
        expect_round_trip<CMakeSettings>(overrides);
    }
}

// A segment list is read into a list of its own that replaces the set's; a map reads its
// ranges after those it holds, which closing the previous project has emptied.
TEST(OptionArchive, ListsAreReplacedAndMapsAppended)
{
    CLinkerSettings written;
    written.SetCodeSegs(CSegAddrList("A(10h)"));
    written.GetCodeMap()->Add(CNote(0x100, 0x1FF));
    const std::vector<std::uint8_t> bytes = stored(written, OverrideFlags::Omitted);

    CLinkerSettings read;
    read.SetCodeSegs(CSegAddrList("OLD"));
    read.GetCodeMap()->Add(CNote(0, 0xFF));
    CArchive in(bytes);
    SerializeOptionSet(in, read, OverrideFlags::Omitted);
    EXPECT_EQ(*read.GetCodeSegs(), *written.GetCodeSegs());
    EXPECT_EQ(read.GetCodeMap()->GetRanges(),
              (std::vector<CNote>{CNote(0, 0xFF), CNote(0x100, 0x1FF)}));
}

}  // namespace
