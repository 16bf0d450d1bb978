// The output lists: lines with their targets, the double-click rules, the copies and Save to,
// the context menu, and the sink through which a worker thread appends.
#include "output_list.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <gtest/gtest.h>
#include <thread>

#include "memory_text_view.h"
#include "output_bar.h"
#include "output_host.h"
#include "output_list_sink.h"
#include "output_menu.h"
#include "scratch_dir.h"
#include "session_fakes.h"

namespace {

// Drives a COutputBar and its COutputList objects against a fake host that records the paths
// opened, the go-to-line requests and the prompts. The fixture gives each test a fresh host and
// bar; the test adds lines with a file and line number, calls a handler directly, then reads the
// fake, the clipboard or a scratch file. The sink test adds its lines from a second thread, so
// they appear once the main thread has processed its events. kErrorMark is a mask with bit 18 set,
// tested against a view's line flags.
constexpr std::uint32_t kErrorMark = 0x40000;

// Plays the part of the IDE behind the lists. Its public fields work both ways: a test sets
// project_dir, save_path and the prompt's answers, and reads back opened, view and go_to_line.
class FakeOutputHost : public OutputHost {
public:
    std::string ProjectDir() override { return project_dir; }
    TextView* OpenDocument(const std::string& path) override
    {
        // The path is recorded as given and nothing is read from disk, so a path that lands here
        // has already passed the list's own checks.
        opened.push_back(path);
        // Forty line ends give enough rows for the highest line a test jumps to, 17 (row 16).
        // Assigning the new view destroys the one before, so a pointer from an earlier call must
        // not be used after this.
        view = std::make_unique<MemoryTextView>(QString(40, '\n'));
        return view.get();
    }
    void GoToLineCommand() override { ++go_to_line; }
    std::optional<std::string> ChooseSavePath() override { return save_path; }
    UserPrompt& Prompt() override { return prompt; }

    std::string project_dir = "/p";
    std::vector<std::string> opened;
    std::unique_ptr<MemoryTextView> view;
    int go_to_line = 0;
    // An empty optional stands for a cancelled file choice.
    std::optional<std::string> save_path;
    ScriptedPrompt prompt;
};

// The host must stay declared before the bar: the bar's initializer takes it by reference, and
// members are destroyed in reverse order, so the host outlives the bar.
struct OutputListTest : testing::Test {
    FakeOutputHost host;
    COutputBar bar{host, nullptr};
};

TEST_F(OutputListTest, TheBarHoldsItsFourListsInOrder)
{
    ASSERT_EQ(bar.Tabs()->count(), 4);
    const char* names[] = {"Build", "Debug", "Find in Files 1", "Find in Files 2"};
    // The OutputKind values double as tab indexes 0 to 3, while the object names count from 1:
    // kind 2 is tab 2 and is named "3".
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar.Tabs()->tabText(i), names[i]);
        EXPECT_EQ(&bar.List(static_cast<OutputKind>(i)), bar.Tabs()->widget(i));
        EXPECT_EQ(bar.List(static_cast<OutputKind>(i)).objectName(), QString::number(i + 1));
    }
}

// A double click opens the line's file, relative to the project directory, at its line: with
// the error mark from the Build list, without it from Find in Files, at no line from Debug; a
// line without a file, or naming an object, absolute or other tool-made file, opens nothing.
TEST_F(OutputListTest, DoubleClickRules)
{
    struct Case {
        OutputKind list;
        const char* file;
        long line;
        const char* opened;   // null: nothing opened
        int cursor_line;      // -1: the cursor stays where it was
        bool marked;
    };
    ScratchDir scratch;
    const std::string project = (scratch / "p").string();
    // This file lies beside the project folder and is named by its absolute path, which must be
    // used as it is and not joined to project_dir.
    const std::string outside = scratch.write_text("q/util.asm", "");
    host.project_dir = project;
    // Every project file in the table exists, so a refusal comes from the kind of file and not
    // from its absence, which would raise a prompt. The upper-case .OBJ checks that the extension
    // is compared without regard to case.
    for (const char* name : {"src/main.c", "main.c", "src/main.OBJ", "demo.abs", "demo.hex",
                             "main.opt", "xa.lib", "demo.aof"})
        scratch.write_text("p/" + std::string(name), "");
    // The table holds raw pointers into these strings, so they must outlive it.
    const std::string main_c = project + "/main.c";
    const std::string src_main_c = project + "/src/main.c";
    const Case cases[] = {
        {OutputKind::Build, "src/main.c", 17, src_main_c.c_str(), 16, true},
        {OutputKind::Build, outside.c_str(), 3, outside.c_str(), 2, true},
        {OutputKind::FindInFiles1, "main.c", 5, main_c.c_str(), 4, false},
        {OutputKind::FindInFiles2, "main.c", 6, main_c.c_str(), 5, false},
        {OutputKind::Debug, "main.c", 9, main_c.c_str(), -1, false},
        {OutputKind::Build, "", 0, nullptr, -1, false},
        {OutputKind::Build, "src/main.OBJ", 1, nullptr, -1, false},
        {OutputKind::Build, "demo.abs", 1, nullptr, -1, false},
        {OutputKind::Build, "demo.hex", 1, nullptr, -1, false},
        {OutputKind::Build, "main.opt", 1, nullptr, -1, false},
        {OutputKind::Build, "xa.lib", 1, nullptr, -1, false},
        {OutputKind::Build, "demo.aof", 1, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        // Clearing the record and the view keeps one case's result from passing for the next
        // one's.
        host.opened.clear();
        host.view.reset();
        COutputList& list = bar.List(c.list);
        // Emptying the list first makes the new line row 0, the row that OpenLine is given.
        list.OnClear();
        list.AddLine("line", c.file, c.line);
        list.OpenLine(0);
        if (!c.opened) {
            EXPECT_TRUE(host.opened.empty()) << c.file;
            continue;
        }
        ASSERT_EQ(host.opened, std::vector<std::string>{c.opened}) << c.file;
        const int expected_line = c.cursor_line < 0 ? 0 : c.cursor_line;
        EXPECT_EQ(host.view->GetCursorPos().y, expected_line) << c.file;
        EXPECT_EQ((host.view->GetLineFlags(expected_line) & kErrorMark) != 0, c.marked) << c.file;
    }
    // Refused files are passed over silently: no case in the table may have raised a prompt.
    EXPECT_TRUE(host.prompt.shown.empty());
}

// A line naming a file that is gone (the optimizer's output, which the build removed once the
// assembler had read it and failed; a deleted source) says so and opens nothing.
TEST_F(OutputListTest, DoubleClickOnAFileNoLongerThereSaysSo)
{
    ScratchDir scratch;
    host.project_dir = (scratch / "p").string();
    COutputList& list = bar.List(OutputKind::Build);
    // An existing main.opt is refused without a word, but a missing one gets the message, so the
    // check for a missing file must come before the refusal by extension.
    for (const char* file : {"CObject/main.opt", "gone.c"}) {
        host.prompt.shown.clear();
        list.OnClear();
        list.AddLine("line", file, 4);
        list.OpenLine(0);
        EXPECT_TRUE(host.opened.empty()) << file;
        ASSERT_EQ(host.prompt.texts(), std::vector<std::string>{"The file " + host.project_dir +
                                                                "/" + file +
                                                                " that this message names is "
                                                                "no longer there."});
        EXPECT_EQ(host.prompt.shown[0].icon, PromptIcon::Exclamation);
    }
}

// The third line is empty and still gets its own line end, which is why the expected text closes
// with two CR LF pairs. The clipboard and the saved file are held to the same string.
TEST_F(OutputListTest, CopyAllAndSaveToGiveTheSameLinesEachEndedByCrLf)
{
    ScratchDir dir;
    COutputList& list = bar.BuildList();
    list.AddLine("Build project...");
    list.AddLine("ERROR(C:123):src/main.c(17):syntax error", "src/main.c", 17);
    list.AddLine("");
    const std::string expected = "Build project...\r\nERROR(C:123):src/main.c(17):syntax error\r\n\r\n";
    list.OnCopyAll();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), expected);
    host.save_path = (dir / "out.txt").string();
    list.OnSaveTo();
    EXPECT_EQ(dir.read_text("out.txt"), expected);
    EXPECT_TRUE(host.prompt.shown.empty());

    // OnCopy takes the current row alone, but ends it with CR LF just as the full copy does.
    list.setCurrentRow(1);
    list.OnCopy();
    EXPECT_EQ(QApplication::clipboard()->text(), "ERROR(C:123):src/main.c(17):syntax error\r\n");
}

TEST_F(OutputListTest, SaveToReportsAFileThatCannotBeWritten)
{
    ScratchDir dir;
    bar.BuildList().AddLine("x");
    // The folder "missing" is not created, so the file cannot be opened for writing and the
    // message must name the full path.
    const std::string path = (dir / "missing" / "out.txt").string();
    host.save_path = path;
    bar.BuildList().OnSaveTo();
    EXPECT_EQ(host.prompt.texts(), std::vector<std::string>{"Couldn't write file: " + path});

    // The earlier message is dropped so that the check below sees what the cancelled save shows,
    // which must be nothing.
    host.prompt.shown.clear();
    host.save_path.reset();   // cancelled
    bar.BuildList().OnSaveTo();
    EXPECT_TRUE(host.prompt.shown.empty());
}

TEST_F(OutputListTest, ContextMenuItemsAndTheirEnabling)
{
    COutputList& list = bar.BuildList();
    // Builds a new menu on each call, so the enabled states match the list's contents at that
    // moment. The caller owns the menu, hence the unique_ptr.
    auto items_of = [&] {
        std::unique_ptr<QMenu> menu(list.CreateContextMenu());
        std::vector<std::tuple<std::string, int, bool>> items;
        for (QAction* action : menu->actions())
            items.emplace_back(action->text().toStdString(), action->data().toInt(),
                               action->isEnabled());
        return items;
    };
    using Items = std::vector<std::tuple<std::string, int, bool>>;
    // With an empty list the four commands that work on its text are disabled, while "&Go to
    // error" stays enabled.
    EXPECT_EQ(items_of(), (Items{{"&Clear", 33001, false}, {"Co&py", 33004, false},
                                 {"Copy &All", 33002, false}, {"&Save to...", 33003, false},
                                 {"&Go to error", 32848, true}}));
    list.AddLine("a");
    for (const auto& [text, id, enabled] : items_of())
        EXPECT_TRUE(enabled) << text;

    std::unique_ptr<QMenu> menu(list.CreateContextMenu());
    // Index 4 is "&Go to error", which the list passes on to the host; index 0 below is "&Clear",
    // which it carries out itself.
    menu->actions().at(4)->trigger();
    EXPECT_EQ(host.go_to_line, 1);
    menu->actions().at(0)->trigger();
    EXPECT_EQ(list.count(), 0);
}

// The worker hands its lines over and goes on without waiting: the thread ends before the
// main thread has taken a single line, and the lines then arrive in their order.
TEST_F(OutputListTest, TheSinkAppendsThroughQueuedCallsInOrder)
{
    OutputListSink sink(bar.BuildList());
    std::thread worker([&sink] {
        // Odd numbers carry the file "a.c" and even ones an empty name, so a text paired with
        // another line's target would show up below.
        for (int i = 0; i < 500; ++i)
            sink.AddLine({"line " + std::to_string(i), i % 2 ? "a.c" : "", i});
    });
    // The main thread blocks in join and runs no events, so the count must still be 0 here. A sink
    // that waited for the list would hang at this point.
    worker.join();
    EXPECT_EQ(bar.BuildList().count(), 0);
    // Delivers the queued calls on the main thread, which is when the list gets its rows.
    QApplication::processEvents();
    ASSERT_EQ(bar.BuildList().count(), 500);
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(bar.BuildList().item(i)->text().toStdString(), "line " + std::to_string(i));
        EXPECT_EQ(bar.BuildList().FileOf(i), i % 2 ? "a.c" : "");
        EXPECT_EQ(bar.BuildList().LineOf(i), i);
    }
}

}  // namespace
