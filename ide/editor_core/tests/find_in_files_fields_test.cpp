/*
 * Follows the Find in Files settings from the mask history through the profile to the search
 * flags, and ends with the check that tells whether a search can start.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "find_in_files_fields.h"
#include "memory_profile.h"
#include "search_flags.h"

namespace {

TEST(FindInFilesFields, HistoriesProfileAndFlags)
{
    FindInFilesHistories histories;
    histories.FillDefaultMasks();
    ASSERT_EQ(histories.masks.size(), 9);
    EXPECT_EQ(histories.masks.front(), QStringLiteral("*.cpp;*.c;*.h;*.inl;*.cxx"));
    EXPECT_EQ(histories.masks.back(), QStringLiteral("*.*"));
    // A text taken into the history goes to the front, and the list stays at nine entries.
    TakeHistory(histories.masks, QStringLiteral("*.c"));
    TakeHistory(histories.masks, QString());   // an empty text is not kept
    EXPECT_EQ(histories.masks.size(), 9);
    EXPECT_EQ(histories.masks.front(), QStringLiteral("*.c"));
    histories.FillDefaultMasks();   // only an empty history is filled
    EXPECT_EQ(histories.masks.size(), 9);

    MemoryProfile profile;
    FindInFilesFields fields;
    // Set to false first, so that the true seen after loading from an empty profile can only come
    // from the default.
    fields.look_in_subfolders = false;
    load_find_in_files_options(profile, fields);
    EXPECT_TRUE(fields.look_in_subfolders);   // looking in subfolders is the default
    EXPECT_EQ(find_in_files_flags(fields), kFindSubfolders);
    fields.match_case = fields.regular_expression = true;
    // Saving false must override that default on the next load, or the subfolder flag would come
    // back beside the two set here.
    fields.look_in_subfolders = false;
    save_find_in_files_options(profile, fields);
    FindInFilesFields reloaded;
    load_find_in_files_options(profile, reloaded);
    EXPECT_EQ(find_in_files_flags(reloaded), kFindMatchCase | kFindRegExp);

    EXPECT_FALSE(can_find_in_files(fields));
    fields.find_text = QStringLiteral("x");
    // The first folder wins unless it is empty; then the second one is taken.
    fields.folder = start_folder(QString(), QStringLiteral("/opt/xa"));
    EXPECT_EQ(fields.folder, QStringLiteral("/opt/xa"));
    EXPECT_TRUE(can_find_in_files(fields));
    EXPECT_EQ(start_folder(QStringLiteral("/p"), QStringLiteral("/opt/xa")), QStringLiteral("/p"));
}

}  // namespace
