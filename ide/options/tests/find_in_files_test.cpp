// Find in Files: the dialog with its fields, histories and kept options; the command's steps
// over a host of the test's own; and the command in the running IDE over a small folder tree,
// with its lines in the output bar's Find in Files lists.
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "command_ids.h"
#include "event_wait.h"
#include "find_in_files_command.h"
#include "find_text_combo.h"
#include "menu_bitmap_button.h"
#include "options_ide.h"
#include "output_bar.h"

namespace {

using namespace find_in_files_ids;
using Lines = std::vector<std::string>;

// Finds the label through its buddy link, which also makes its mnemonic lead to the field. A field
// without such a label gives an empty string, so the comparison in the test fails instead of
// crashing.
QString label_of(const QDialog& dialog, QWidget* field)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label->text();
    return {};
}

// Builds the dialog over histories and a profile that belong to the fixture. A test fills these
// before calling Make when the dialog should start from them, and reads them afterwards to see
// what was kept.
struct FindInFilesDialog : testing::Test {
    CFindInFilesDialog& Make(const QString& find_text = {}, const QString& folder = "/src")
    {
        FindInFilesFields fields;
        fields.find_text = find_text;
        fields.folder = folder;
        dialog = std::make_unique<CFindInFilesDialog>(
            histories, profile, fields,
            [this](QWidget*, const QString& title) {
                // Records the title for the test to compare and answers with chosen_folder, which
                // plays a cancelled dialog while it is unset.
                titles.push_back(title);
                return chosen_folder;
            });
        return *dialog;
    }
    template <class Widget>
    Widget* Control(int id) const
    {
        return dialog->ControlAs<Widget>(id);
    }

    FindInFilesHistories histories;
    MemoryProfile profile;
    std::optional<std::string> chosen_folder;
    std::vector<QString> titles;
    // Declared last and so destroyed first, while the histories and the profile given to it still
    // exist.
    std::unique_ptr<CFindInFilesDialog> dialog;
};

TEST_F(FindInFilesDialog, ControlsTextsAndDefaultMasks)
{
    Make("needle");
    EXPECT_EQ(dialog->windowTitle(), "Find in Files");
    const std::pair<int, const char*> fields[] = {
        {kFindText, "Fi&nd what:"}, {kMasks, "In files/file &types:"}, {kFolder, "In f&older:"}};
    for (const auto& [id, text] : fields)
        EXPECT_EQ(label_of(*dialog, Control<QComboBox>(id)), text) << id;
    const std::pair<int, const char*> boxes[] = {
        {kRegularExpression, "Regular &expression"}, {kSubfolders, "Loo&k in subfolders"},
        {kMatchCase, "Match ca&se"}, {kWholeWord, "Match &whole word only"},
        {kOutputToPane2, "Output to pane 2"}};
    for (const auto& [id, text] : boxes)
        EXPECT_EQ(Control<QCheckBox>(id)->text(), text) << id;
    EXPECT_EQ(Control<QPushButton>(kFind)->text(), "&Find");
    EXPECT_EQ(Control<QPushButton>(kCancel)->text(), "&Cancel");
    EXPECT_EQ(Control<QPushButton>(kBrowse)->text(), "...");
    EXPECT_EQ(Control<CMenuBitmapButton>(kMenuButton)->BitmapId(), 1000u);
    ASSERT_NE(Control<CFindTextCombo>(kFindText), nullptr);

    QComboBox* masks = Control<QComboBox>(kMasks);
    // No mask history was given, so the nine entries are the built-in ones, and the first of them
    // is also the starting text.
    ASSERT_EQ(masks->count(), 9);
    EXPECT_EQ(masks->itemText(0), "*.cpp;*.c;*.h;*.inl;*.cxx");
    EXPECT_EQ(masks->itemText(8), "*.*");
    EXPECT_EQ(masks->currentText(), "*.cpp;*.c;*.h;*.inl;*.cxx");
    EXPECT_EQ(Control<QComboBox>(kFindText)->currentText(), "needle");
    // The starting text enters the history as soon as the dialog is made, before Find is pressed.
    EXPECT_EQ(histories.find_texts, QStringList{"needle"});
    // Look in subfolders is on until the profile says otherwise.
    EXPECT_TRUE(Control<QCheckBox>(kSubfolders)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(kMatchCase)->isChecked());
}

TEST_F(FindInFilesDialog, FindNeedsATextAndAFolder)
{
    // Make's defaults give a folder but no text, so the button starts disabled for the missing
    // text alone.
    Make();
    QPushButton* find = Control<QPushButton>(kFind);
    EXPECT_FALSE(find->isEnabled());
    Control<QComboBox>(kFindText)->setEditText("x");
    EXPECT_TRUE(find->isEnabled());
    Control<QComboBox>(kFolder)->setEditText("");
    EXPECT_FALSE(find->isEnabled());
    // Called directly because a disabled button cannot be clicked: accept itself has to refuse the
    // empty folder and must write nothing to the profile.
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);   // still open
    EXPECT_FALSE(profile.Has("FindInFiles", "MatchCase"));
}

TEST_F(FindInFilesDialog, FindKeepsTheHistoriesAndTheFourOptions)
{
    // Both the history and the profile are filled before Make, so the check boxes can be seen to
    // start from the stored values.
    histories.folders = {"/old", "/src"};
    profile.WriteInt("FindInFiles", "WholeWord", 1);
    profile.WriteInt("FindInFiles", "LookSubfolders", 0);
    Make("b");
    EXPECT_TRUE(Control<QCheckBox>(kWholeWord)->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(kSubfolders)->isChecked());
    Control<QComboBox>(kFindText)->setEditText("a");
    Control<QCheckBox>(kMatchCase)->setChecked(true);
    Control<QCheckBox>(kOutputToPane2)->setChecked(true);
    Control<QComboBox>(kMasks)->setEditText("*.asm");
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // "b" entered the history when the dialog was made and "a" when it was accepted, newest first.
    // The folder /src was already in second place and moves to the front without being repeated.
    EXPECT_EQ(histories.find_texts, (QStringList{"a", "b"}));
    EXPECT_EQ(histories.folders, (QStringList{"/src", "/old"}));
    EXPECT_EQ(histories.masks.front(), "*.asm");
    // The nine built-in masks plus the typed one.
    EXPECT_EQ(histories.masks.size(), 10);
    // The default of -1 tells a missing key from a stored 0, which matters for the options
    // expected to be off.
    EXPECT_EQ(profile.GetInt("FindInFiles", "MatchCase", -1), 1);
    EXPECT_EQ(profile.GetInt("FindInFiles", "WholeWord", -1), 1);
    EXPECT_EQ(profile.GetInt("FindInFiles", "FindRegExp", -1), 0);
    EXPECT_EQ(profile.GetInt("FindInFiles", "LookSubfolders", -1), 0);
    // The choice of pane is handed on in the fields but is not remembered for the next dialog.
    EXPECT_FALSE(profile.Has("FindInFiles", "OutputToPane2"));
    EXPECT_TRUE(dialog->Fields().output_to_pane_2);
    EXPECT_EQ(dialog->Fields().masks, "*.asm");
}

// The first browse is cancelled, as chosen_folder is still unset, and leaves /src in place; the
// second replaces it. Both ask with the same title.
TEST_F(FindInFilesDialog, BrowseAsksForTheFolder)
{
    Make("x");
    dialog->OnBrowseFolder();
    EXPECT_EQ(Control<QComboBox>(kFolder)->currentText(), "/src");
    chosen_folder = "/picked";
    dialog->OnBrowseFolder();
    EXPECT_EQ(Control<QComboBox>(kFolder)->currentText(), "/picked");
    EXPECT_EQ(titles, (std::vector<QString>{"Directory Name: ", "Directory Name: "}));
}

// A typed text that begins an older entry stays as typed: the folder combo used to complete
// "/src" to "/src/old" inline, so the search ran in another folder than the one typed.
TEST_F(FindInFilesDialog, TypedTextsAreNotCompletedFromTheHistories)
{
    // Each history holds an entry that begins with the text typed below, such as "counter_max" for
    // "counter"; without such entries there would be nothing to complete and the test would prove
    // nothing.
    histories.find_texts = {"counter_max"};
    histories.folders = {"/src/old"};
    histories.masks = {"*.asm;*.inc"};
    Make("x", "");
    dialog->show();
    // A field completes only while it has the keyboard focus, as it has when the user types.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), kEventWaitLimitMs));
    const struct {
        int id;
        const char* typed;
    } kCases[] = {{kFindText, "counter"}, {kFolder, "/src"}, {kMasks, "*.a"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        QComboBox* combo = Control<QComboBox>(c.id);
        combo->lineEdit()->setFocus();
        ASSERT_TRUE(combo->lineEdit()->hasFocus());
        // Clearing first removes the starting text, and real key clicks are used because setting
        // the text from code would not start a completion.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), c.typed);
        EXPECT_EQ(combo->currentText(), c.typed);
    }
    dialog->accept();
    EXPECT_EQ(dialog->Fields().folder, "/src");
    EXPECT_EQ(dialog->Fields().find_text, "counter");
}

// The arrow button ticks the expression box and opens the expression pieces, which type into
// the find field.
TEST_F(FindInFilesDialog, MenuButtonOpensTheExpressionPieces)
{
    Make("ab");
    dialog->show();
    QStringList entries;
    // Queued before the click, since the click runs an event loop of its own while the menu is
    // open. The timer fires inside that loop, collects the entries and closes the menu; otherwise
    // the click would not return.
    QTimer::singleShot(0, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                entries.append(action->text());
            menu->close();
        }
    });
    Control<QAbstractButton>(kMenuButton)->click();
    EXPECT_TRUE(Control<QCheckBox>(kRegularExpression)->isChecked());
    // Also catches the case where no menu was open when the timer fired, which leaves entries
    // empty.
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_TRUE(entries.contains("Any Character"));
}

// The command's steps, over a host that records them.
class RecordingSink : public LineSink {
public:
    void Clear() override { lines.clear(); }
    void AddLine(const QString& text, const QString&, int) override
    {
        // Keeps the text alone; the file and line number are checked by the tests over the real
        // output lists.
        lines.push_back(text.toStdString());
    }
    Lines lines;
};

// Plays the IDE for the command: a test sets the answers beforehand and afterwards reads the
// counters, the activated panes and the lines. The counters are not reset between searches, so the
// expected numbers add up over the whole test.
struct FakeFindHost : FindInFilesHost {
    QString SelectedText() override { return selection; }
    std::string ProjectDir() override { return project_dir; }
    std::string InstallDir() override { return "/opt/k/"; }
    const CIdeOptions& Options() override { return options; }
    bool SaveAllDocuments() override
    {
        ++saves;
        return save_answer;
    }
    Profile& GetProfile() override { return profile; }
    bool RunDialog(CFindInFilesDialog& dialog) override
    {
        // Copied before fill changes anything, so it shows what the command itself proposed.
        dialog_fields = dialog.Fields();
        // Without a fill function the dialog counts as cancelled.
        if (!fill)
            return false;
        fill(dialog);
        dialog.accept();
        // Accepting can be refused, for example with an empty folder, so the dialog's result
        // decides and not the call.
        return dialog.result() == QDialog::Accepted;
    }
    std::optional<std::string> ChooseFolder(QWidget*, const QString&) override { return {}; }
    LineSink& Pane(bool pane_2) override { return pane_2 ? pane2 : pane1; }
    void ActivatePane(bool pane_2) override { activated.push_back(pane_2); }
    // With files_before_cancel at 1, the first check gives 1 > 1 and goes on, and the second gives
    // 2 > 1 and cancels.
    bool SearchCancelled() override { return ++cancel_checks > files_before_cancel; }
    void SearchEnded() override { ++ended; }
    QWidget* DialogParent() override { return nullptr; }

    QString selection;
    std::string project_dir;
    CIdeOptions options;
    int saves = 0;
    bool save_answer = true;
    MemoryProfile profile;
    std::function<void(CFindInFilesDialog&)> fill;
    FindInFilesFields dialog_fields;
    RecordingSink pane1, pane2;
    std::vector<bool> activated;
    int cancel_checks = 0;
    int files_before_cancel = 1000;
    int ended = 0;
};

void fill_dialog(CFindInFilesDialog& dialog, const std::string& folder, const char* text,
                 const char* masks)
{
    dialog.ControlAs<QComboBox>(kFolder)->setEditText(QString::fromStdString(folder));
    dialog.ControlAs<QComboBox>(kFindText)->setEditText(text);
    dialog.ControlAs<QComboBox>(kMasks)->setEditText(masks);
}

// Runs one command through cancelled dialogs, a refused save, a stopped search and a search
// without matches, in an order on which the running counts depend.
TEST(FindInFilesSteps, StartsFromSelectionAndFolderAndStopsWhenAsked)
{
    ScratchDir dir;
    dir.write_text("one.c", "hit\n");
    dir.write_text("two.c", "hit\n");
    FakeFindHost host;
    FindInFilesCommand command(host);
    host.selection = "word";
    EXPECT_EQ(command.OnFindInFiles(), std::nullopt);   // the dialog was cancelled
    EXPECT_EQ(host.dialog_fields.find_text, "word");
    // With no project folder the search is proposed in the installation folder; once project_dir
    // is set below, that one is taken instead.
    EXPECT_EQ(host.dialog_fields.folder, "/opt/k/");
    host.project_dir = "/work/demo";
    command.OnFindInFiles();
    EXPECT_EQ(host.dialog_fields.folder, "/work/demo");
    // Both dialogs were cancelled, and saving comes only after an accepted one.
    EXPECT_EQ(host.saves, 0);

    host.fill = [&](CFindInFilesDialog& dialog) {
        fill_dialog(dialog, dir.path().string(), "hit", "*.c");
    };
    host.save_answer = false;   // the user cancelled saving: no search
    EXPECT_EQ(command.OnFindInFiles(), std::nullopt);
    EXPECT_EQ(host.saves, 1);
    EXPECT_TRUE(host.pane1.lines.empty());

    host.save_answer = true;
    host.files_before_cancel = 1;   // Cancel pressed while the first file is searched
    // Both files hold a match, so a result of 1 shows that the second was not searched.
    EXPECT_EQ(command.OnFindInFiles(), 1);
    // The heading, one match and the total: a stopped search still reports what it found.
    EXPECT_EQ(host.pane1.lines.size(), 3u);
    EXPECT_EQ(host.pane1.lines.back(), "1 occurrence(s) have been found.");
    // A single entry, false for pane 1: the search given up at saving brought no pane forward.
    EXPECT_EQ(host.activated, std::vector<bool>{false});
    // Likewise, only the search that really ran reported its end, and it did so although it was
    // stopped.
    EXPECT_EQ(host.ended, 1);

    host.options.m_bSaveBeforeTools = false;
    // cancel_checks still holds its count from the stopped search, so with the limit left at 1
    // this search would be cancelled at its first check.
    host.files_before_cancel = 1000;
    host.fill = [&](CFindInFilesDialog& dialog) {
        fill_dialog(dialog, dir.path().string(), "miss", "*.c");
        dialog.ControlAs<QCheckBox>(kOutputToPane2)->setChecked(true);
    };
    // Zero means that the search ran and found nothing; an empty result means that it did not run.
    EXPECT_EQ(command.OnFindInFiles(), 0);
    // One refused and one granted save from before; with the option off, this search adds none.
    EXPECT_EQ(host.saves, 2);
    EXPECT_EQ(host.pane2.lines, (Lines{"Searching for 'miss' ...", "Cannot find the string 'miss'."}));
}

// The command in the IDE, over a folder with a subfolder.
struct FindInFilesInIde : testing::Test, OptionsIde {
    FindInFilesInIde()
    {
        // The word count stands once in main.c and once in lib/count.h, so a full search gives two
        // matches. It also stands in notes.txt, which the masks used by Search must leave out.
        dir.write_text("main.c", "int main(void)\n{\n    return count;\n}\n");
        dir.write_text("lib/count.h", "extern int count;\n");
        dir.write_text("notes.txt", "count me out\n");
    }

    void Search(const char* text, bool pane_2)
    {
        // Set before the command runs, because the dialog is answered while Execute is still in
        // progress.
        answer = [this, text, pane_2](QDialog& dialog) {
            // A cast to a reference throws when some other dialog comes up, so the test fails
            // there instead of filling in the wrong one.
            auto& find = dynamic_cast<CFindInFilesDialog&>(dialog);
            // The masks are separated by a comma here, while the built-in lists use semicolons;
            // both have to work.
            fill_dialog(find, dir.path().string(), text, "*.c,*.h");
            find.ControlAs<QCheckBox>(kOutputToPane2)->setChecked(pane_2);
            find.accept();
            return find.result();
        };
        EXPECT_TRUE(Execute(cmd::kFindInFiles));
    }
    COutputList& List(OutputKind kind) { return ide.app->Windows().Output()->List(kind); }
};

TEST_F(FindInFilesInIde, ListsTheMatchesInTheChosenPane)
{
    // Hidden first to show that a search fills the list and selects its tab without bringing the
    // bar back.
    ide.frame().OutputBar()->hide();
    Search("count", false);
    const std::string root = dir.path().string();
    // The folder's own files come before those of its subfolder. Four spaces follow the colon and
    // the source line keeps its indent, which makes eight before "return" and four before
    // "extern".
    EXPECT_EQ(List(OutputKind::FindInFiles1).Lines(),
              (Lines{"Searching for 'count' ...", root + "/main.c(3):        return count;",
                     root + "/lib/count.h(1):    extern int count;",
                     "2 occurrence(s) have been found."}));
    EXPECT_EQ(ide.app->Windows().Output()->Tabs()->currentIndex(), 2);
    EXPECT_FALSE(ide.frame().OutputBar()->isVisible());
    // Row 0 is the heading, so the first match is row 1.
    EXPECT_EQ(List(OutputKind::FindInFiles1).FileOf(1), root + "/main.c");
    EXPECT_EQ(List(OutputKind::FindInFiles1).LineOf(1), 3);

    Search("nowhere", true);
    EXPECT_EQ(List(OutputKind::FindInFiles2).Lines(),
              (Lines{"Searching for 'nowhere' ...", "Cannot find the string 'nowhere'."}));
    EXPECT_EQ(ide.app->Windows().Output()->Tabs()->currentIndex(), 3);
    EXPECT_EQ(List(OutputKind::FindInFiles1).count(), 4);   // pane 1 keeps its lines
    // Stored as on because the dialog started with it ticked and Search leaves it alone.
    EXPECT_EQ(profile.GetInt("FindInFiles", "LookSubfolders", -1), 1);
}

// Opens the row directly, as a double click would, and checks both the caret and the markers of
// the line reached.
TEST_F(FindInFilesInIde, DoubleClickOpensTheLineWithoutTheErrorMark)
{
    Search("count", false);
    List(OutputKind::FindInFiles1).OpenLine(1);
    // The search opened no document itself, so an active child frame comes from OpenLine.
    CChildFrame* frame = ide.frame().ActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    auto* view = static_cast<CSampleView*>(frame->ActivePane());
    // Starting at -1 keeps an unset position from passing for a real line.
    int line = -1;
    int index = -1;
    view->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    // markersAtLine returns one bit per marker number, so this tests marker 18 alone and lets
    // other markers on the line pass.
    EXPECT_EQ(view->markersAtLine(2) & (1 << 18), 0u);
}

}  // namespace
