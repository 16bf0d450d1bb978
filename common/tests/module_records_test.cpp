// Module header, scope, file-start and module-end bodies: exact bytes, round trips, damage.
#include "object_format/module_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ModuleRecords, EncodeTheirExactBytesAndDecodeThemBack)
{
    std::vector<uint8_t> header, scope, file, end;
    ModuleHeaderBody{.kind = 2, .name = "M"}.encode(ByteAppender(header));
    ScopeBody{.block_type = 1, .origin = 2, .name = "F"}.encode(ByteAppender(scope));
    FileStartBody{"a.c"}.encode(ByteAppender(file));
    ModuleEndBody{"M"}.encode(ByteAppender(end));
    EXPECT_EQ(header, (std::vector<uint8_t>{1, 2, 1, 'M'}));
    EXPECT_EQ(scope, (std::vector<uint8_t>{2, 1, 2, 1, 'F'}));
    EXPECT_EQ(file, (std::vector<uint8_t>{0, 3, 'a', '.', 'c'}));
    EXPECT_EQ(end, (std::vector<uint8_t>{1, 'M'}));

    ByteCursor h(header), s(scope), f(file), e(end);
    EXPECT_EQ(ModuleHeaderBody::decode(h).name, "M");
    ScopeBody read = ScopeBody::decode(s);
    EXPECT_EQ(read.block_type, 1);
    EXPECT_EQ(read.origin, 2);
    EXPECT_EQ(read.name, "F");
    EXPECT_EQ(FileStartBody::decode(f).name, "a.c");
    EXPECT_EQ(ModuleEndBody::decode(e).name, "M");
    EXPECT_FALSE(h.failed() || s.failed() || f.failed() || e.failed());
}

// The name stands after the fixed part, whatever its length says; one that runs past the body
// must fail.
TEST(ModuleRecords, ANameBeyondTheBodyFails)
{
    const struct { const char* what; std::vector<uint8_t> body; } kCases[] = {
        {"name length past the end", {1, 2, 5, 'M'}},
        {"fixed part past the end", {9, 2, 1, 'M'}},
        {"empty body", {}},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        ByteCursor c(k.body);
        ModuleHeaderBody::decode(c);
        EXPECT_TRUE(c.failed());
    }
}

}  // namespace
