// The Code Mapping and Data Mapping dialogs and the range picker, headless.
#include "mapping_dialog.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "linker_settings.h"
#include "list_box_button_bar.h"
#include "mapping_range_picker.h"
#include "recording_prompt.h"

namespace {

// Copies the rows out for comparison as a whole.
std::vector<std::string> rows_of(const CListBoxEx& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.RowCount(); ++row)
        rows.push_back(list.RowText(row));
    return rows;
}

class MappingDialog : public ::testing::Test {
protected:
    MappingDialog()
    {
        // The context holds plain pointers to the fixture's members, which outlive every dialog a
        // test builds. The callback only counts, so a test can tell one marking from none.
        context.settings = &settings;
        context.prompt = &prompt;
        context.mark_modified = [this] { ++modified; };
    }

    // Edits `row` to `text` and ends the edit with Return.
    void Type(CMappingDlg& dialog, int row, const std::string& text)
    {
        CMapListBox& list = *dialog.List();
        list.BeginEdit(row);
        list.SetEditorText(text);
        // The Return key is handed over as a message, so the row's check runs even when the dialog
        // was never shown.
        InPlaceCtrlMsg msg;
        msg.nCode = InPlaceCtrlMsg::kKeyPressed;
        msg.nParam = InPlaceCtrlMsg::kReturn;
        list.OnCtrlMsg(msg);
    }

    AddressMaxima maxima;
    CLinkerSettings settings{maxima};
    RecordingPrompt prompt;
    int modified = 0;
    MappingContext context;
};

TEST_F(MappingDialog, AnEmptyMapOpensAsTheWholeSpaceAndOkStoresThatRange)
{
    CCodeMappingDlg dialog(nullptr, context);
    EXPECT_EQ(dialog.windowTitle(), "Code Mapping");
    EXPECT_EQ(dialog.ButtonBar()->windowTitle(), "&Code Mapping(xxxxxxh-xxxxxxh):");
    EXPECT_EQ(rows_of(*dialog.List()), std::vector<std::string>{"000000h-FFFFFFh"});
    dialog.accept();
    // The row displayed for an empty map is an ordinary row, so pressing OK without an edit turns
    // the empty map into one range, 0 to 0xFFFFFF. The data map stays untouched.
    EXPECT_EQ(settings.GetCodeMap()->GetRanges(), std::vector<CNote>{CNote(0, 0xFFFFFF)});
    EXPECT_EQ(settings.GetDataMap()->GetCount(), 0u);
    EXPECT_TRUE(prompt.shown.empty());
}

// A row that fails its check when its edit ends is reported and removed.
TEST_F(MappingDialog, EditedRowsAreCheckedWhenTheirEditEnds)
{
    // A range is six hex digits and an h, a dash, and the same again; five digits, seven digits or
    // an X fail. The format message shows the text in upper case, while an accepted row keeps its
    // case. Equal and reversed ends have messages of their own.
    const struct {
        std::string typed;
        std::string message;   // empty: the row is taken
    } cases[] = {
        {"001000h-001000h", "Start address equals to Stop address!"},
        {"002000h-001000h", "Start address greater than Stop address!"},
        {"000100h-0001ffh", ""},
        {"00100h-0001FFH", "Invalid range: 00100H-0001FFH!Ignored!"},
        {"000100h-0001FFFH", "Invalid range: 000100H-0001FFFH!Ignored!"},
        {"000100X-0001FFH", "Invalid range: 000100X-0001FFH!Ignored!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompt.shown.clear();
        // None of these dialogs is accepted, so the map stays empty and each new dialog again
        // starts with one row to edit.
        CDataMappingDlg dialog(nullptr, context);
        Type(dialog, 0, c.typed);
        if (c.message.empty()) {
            EXPECT_TRUE(prompt.shown.empty());
            EXPECT_EQ(rows_of(*dialog.List()), std::vector<std::string>{c.typed});
        } else {
            ASSERT_EQ(prompt.shown.size(), 1u);
            EXPECT_EQ(prompt.shown[0].text, c.message);
            EXPECT_TRUE(rows_of(*dialog.List()).empty());
        }
    }
}

TEST_F(MappingDialog, OkStoresTheRowsInListOrderLowerCaseIncluded)
{
    settings.GetDataMap()->Add(CNote(0x10, 0x20));
    CDataMappingDlg dialog(nullptr, context);
    EXPECT_EQ(rows_of(*dialog.List()), std::vector<std::string>{"000010h-000020h"});
    // AddRow skips the check made at the end of an edit, so these rows are first read when OK
    // stores them.
    dialog.List()->AddRow("002000h-002fffh");
    dialog.List()->AddRow("000100h-0001ffh");
    dialog.accept();
    EXPECT_EQ(settings.GetDataMap()->GetRanges(),
              (std::vector<CNote>{CNote(0x10, 0x20), CNote(0x2000, 0x2FFF), CNote(0x100, 0x1FF)}));
}

TEST_F(MappingDialog, DeletingEveryRowStoresAnEmptyMap)
{
    settings.GetCodeMap()->Add(CNote(0x10, 0x20));
    CCodeMappingDlg dialog(nullptr, context);
    dialog.List()->SelectRow(0);
    dialog.List()->RunBarCommand(ListBarCommand::Delete);
    dialog.accept();
    // The whole space is filled in only when a dialog opens on an empty map; a list emptied by the
    // user is stored as it is.
    EXPECT_EQ(settings.GetCodeMap()->GetCount(), 0u);
}

// OK used to leave the project unmarked, so closing it later lost the new map without a
// question; Cancel stores nothing and marks nothing.
TEST_F(MappingDialog, OkMarksTheProjectModifiedAndCancelKeepsTheMap)
{
    settings.GetCodeMap()->Add(CNote(0x10, 0x20));
    {
        CCodeMappingDlg dialog(nullptr, context);
        // The edit ends with a valid row before the dialog is rejected, so the row is changed
        // while the map is not.
        Type(dialog, 0, "000000h-00FFFFh");
        dialog.reject();
    }
    EXPECT_EQ(settings.GetCodeMap()->GetRanges(), std::vector<CNote>{CNote(0x10, 0x20)});
    EXPECT_EQ(modified, 0);

    CCodeMappingDlg dialog(nullptr, context);
    Type(dialog, 0, "000000h-00FFFFh");
    dialog.accept();
    EXPECT_EQ(settings.GetCodeMap()->GetRanges(), std::vector<CNote>{CNote(0, 0xFFFF)});
    EXPECT_EQ(modified, 1);
}

// The browse button puts the picked range into the edit, which stays open.
TEST_F(MappingDialog, TheBrowseButtonFillsTheEditFromThePicker)
{
    std::vector<MapSpace> asked;
    // Answers in place of the picker window and notes which space it was asked for, so the test
    // also sees that the data dialog passes Data.
    context.pick_range = [&](QWidget*, MapSpace space) -> std::optional<std::string> {
        asked.push_back(space);
        return "010000h-01FFFFh";
    };
    CDataMappingDlg dialog(nullptr, context);
    // A child counts as visible only while its window is shown, so the check of the edit needs
    // this.
    dialog.show();
    CMapListBox& list = *dialog.List();
    list.BeginEdit(0);
    list.Button()->click();
    EXPECT_EQ(asked, std::vector<MapSpace>{MapSpace::Data});
    EXPECT_TRUE(list.Edit()->isVisible());
    EXPECT_EQ(list.Edit()->text(), "010000h-01FFFFh");
}

TEST(MapRangeDlg, ListsTheBlocksAndReturnsThePickedRange)
{
    CMapRangeDlg picker(nullptr, MapSpace::Code, AddressMaxima{});
    EXPECT_EQ(picker.windowTitle(), "Linker General Options");
    // Each entry is a block of 0x1000 addresses, and 0x1000000 / 0x1000 gives 4096 of them.
    ASSERT_EQ(picker.StartList()->count(), 4096);
    ASSERT_EQ(picker.StopList()->count(), 4096);
    EXPECT_EQ(picker.StartList()->currentRow(), 0);
    EXPECT_EQ(picker.StopList()->currentRow(), 0);
    picker.StartList()->setCurrentRow(16);
    picker.StopList()->setCurrentRow(31);
    picker.accept();
    // The start is the first address of block 16, 16 * 0x1000 = 0x10000; the stop is the last
    // address of block 31, 31 * 0x1000 + 0xFFF = 0x1FFFF.
    EXPECT_EQ(picker.GetRange(), "010000h-01FFFFh");

    AddressMaxima small;
    // The list ends at the maximum of its space: 0 to 0x3FFF holds four blocks.
    small.data = 0x3FFF;
    CMapRangeDlg data_picker(nullptr, MapSpace::Data, small);
    EXPECT_EQ(data_picker.StopList()->count(), 4);
}

}  // namespace
