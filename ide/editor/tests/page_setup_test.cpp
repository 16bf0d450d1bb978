/*
 * Checks that page margins come back from the profile as whole numbers, 20.4 as 20 and 30.6 as 31,
 * and that an empty profile yields the fallback.
 */
#include "page_setup.h"

#include <gtest/gtest.h>

#include "memory_profile.h"

TEST(PageSetup, MarginsAreKeptInTheProfile)
{
    MemoryProfile profile;
    const QMarginsF fallback(10, 11, 12, 13);
    EXPECT_EQ(read_page_margins(profile, fallback), fallback);
    write_page_margins(profile, QMarginsF(20.4, 15, 5, 30.6));
    EXPECT_TRUE(profile.Has(kPageSetupSection, "MarginLeft"));
    EXPECT_EQ(read_page_margins(profile, fallback), QMarginsF(20, 15, 5, 31));
}
