// The run's small helpers: guarded allocation, powers of two and alignment, name comparison.
#include <gtest/gtest.h>

#include "allocation.h"
#include "evaluate/arithmetic.h"
#include "asm_test_support.h"
#include "fatal.h"
#include "names.h"
#include "run.h"

namespace {

// Each test gets its own run built from an empty file set, so messages queued by one test cannot
// show up in the checks of another.
class Helpers : public ::testing::Test {
protected:
    Helpers() : run(AsmFileSetStruct{}) {}
    AsmRun run;
};

TEST_F(Helpers, GuardedAllocationRefusesLargeRequests)
{
    // The limit applies to count times size: a product of 10000 still succeeds, 10001 stops the
    // run with a throw.
    EXPECT_NE(asm_calloc(run, 1, 10000), nullptr);
    EXPECT_THROW(asm_calloc(run, 1, 10001), AsmFatalStop);
    // The product is taken in 64 bits: 65536 x 65536 does not wrap to 0.
    EXPECT_THROW(asm_calloc(run, 65536, 65536), AsmFatalStop);
    EXPECT_THROW(asm_calloc(run, -20000, 1), AsmFatalStop);
    EXPECT_TRUE(queued_message_numbers(run).empty());
    // A request for zero bytes does not throw: it returns null and queues message 300. The queue
    // was checked as empty just before, so the 300 can only come from this call.
    EXPECT_EQ(asm_calloc(run, 0, 5), nullptr);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{300}));
}

TEST_F(Helpers, GuardedAllocationIsZeroFilled)
{
    AsmBlock block = asm_calloc(run, 10, 100);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(block[i], 0);
}

TEST_F(Helpers, Log2FloorWarnsInPassOneOnly)
{
    // 12 lies between 8 and 16, so its floor is 3, with a warning because it is no exact power.
    // Zero and negative values give 0 silently.
    const struct {
        int32_t n;
        int floor;
        bool warns;
    } cases[] = {{0, 0, false}, {1, 0, false}, {-4, 0, false}, {2, 1, false},
                 {12, 3, true}, {16, 4, false}, {0x40000000, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        AsmRun fresh(AsmFileSetStruct{});
        EXPECT_EQ(log2_floor(fresh, c.n), c.floor);
        EXPECT_EQ(fresh.diagnostics.queue.size(), c.warns ? 1u : 0u);
        // The queue may still hold the warning of the first call, so the second call is checked
        // through the output list instead.
        fresh.first_pass = false;
        log2_floor(fresh, c.n);
        EXPECT_TRUE(fresh.diagnostics.output.empty());
    }
}

TEST_F(Helpers, AlignmentRoundsUpInBytesOrBits)
{
    // The second argument is an exponent: 2 means multiples of 4, so 5 becomes 8 while 8 stays.
    EXPECT_EQ(align_up(5, 2), 8u);
    EXPECT_EQ(align_up(8, 2), 8u);
    EXPECT_EQ(align_up(0, 24), 0u);
    EXPECT_EQ(align_up(1, 24), 0x1000000u);
    // The alignment is still given in bytes but the position in bits: exponent 1 is 2 bytes, or 16
    // bits, so bit 3 moves up to 16.
    EXPECT_EQ(align_up_bits(3, 1), 16u);
    EXPECT_EQ(align_up_bits(0xFFFFFFFFu, 24), 0x100000000ull * 1);  // no wrap in 64 bits
    EXPECT_EQ(is_even(-4), 1);
    EXPECT_EQ(is_even(-3), 0);
    // The exponent acts modulo 32: 33 counts as 1, which gives 2.
    EXPECT_EQ(power_of_two(33), 2u);
}

TEST(Names, CompareByTheCaseOption)
{
    EXPECT_EQ(name_compare(false, "abc", "ABC"), 0);
    EXPECT_NE(name_compare(true, "abc", "ABC"), 0);
    EXPECT_EQ(name_compare_nocase("abc", "abd"), 'C' - 'D');
    EXPECT_GT(name_compare_nocase("abcd", "abc"), 0);
    EXPECT_EQ(upper_ascii("r0l_x?"), "R0L_X?");
}

TEST(Names, FileNamesCompareExactly)
{
    EXPECT_EQ(same_file("/tmp/a/../b.c", "/tmp/b.c"), 1);
    EXPECT_EQ(same_file("/tmp/B.c", "/tmp/b.c"), 0);
    EXPECT_EQ(same_file("", "/tmp/b.c"), 0);
}

}  // namespace
