/*
 * Searches a small folder tree on disk and compares the exact lines that reach a recording sink. A
 * run gives a heading, then a line for each matching line with its path and number, then a count
 * or a message that nothing was found. Collecting files, searching one file and handling masks are
 * also tested by direct calls. Matches come file by file in the order the files are collected, so
 * the expected lists fix that order too.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include <QDir>
#include <QFile>

#include "file_masks.h"
#include "find_in_files.h"
#include "search_flags.h"
#include "scratch_dir.h"

namespace {

// What one AddLine call passed on. An empty file marks a line that opens nothing, such as the
// heading.
struct SinkLine {
    QString text;
    QString file;
    int line = 0;
};

class RecordedSink : public LineSink {
public:
    // A search clears the sink before it writes, which lets one test run several searches and
    // compare each result in full.
    void Clear() override { lines_.clear(); }
    void AddLine(const QString& text, const QString& file, int line) override
    {
        lines_.push_back({text, file, line});
    }
    QStringList Texts() const
    {
        QStringList texts;
        for (const SinkLine& line : lines_)
            texts.append(line.text);
        return texts;
    }
    std::vector<SinkLine> lines_;
};

// A small source tree: two C sources and a header at the top, a note, one source in a
// subfolder, and a link from the subfolder back up to the top.
class FindInFilesTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The contents differ on purpose: a tab before "return", carriage returns in b.h, and no
        // line feed at the end of sub/deep.c, whose last line must be found all the same.
        write("a.c", "int main()\n{\n\treturn 0;\n}\n");
        write("b.h", "#define X 1\r\nint y;\r\n");
        write("notes.txt", "int twice int\nputs(\"\\t\");\n");
        ASSERT_TRUE(QDir(root_).mkdir(QStringLiteral("sub")));
        write("sub/deep.c", "x\nint z;");
        ASSERT_TRUE(QFile::link(root_, path("sub/loop")));
    }

    void write(const char* name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString path(const char* name) const { return root_ + QLatin1Char('/') + QString::fromLatin1(name); }
    QString found(const char* name, int line, const char* text) const
    {
        // The number is filled in before the path and the text are joined on, so a "%1" in either
        // would stay untouched.
        return path(name) + QStringLiteral("(%1):    ").arg(line) + QString::fromUtf8(text);
    }
    QStringList run(const char* text, const char* masks, std::uint32_t flags)
    {
        FindInFiles(QString::fromUtf8(text), split_masks(QString::fromLatin1(masks)),
                    root_, flags, sink_);
        return sink_.Texts();
    }

    ScratchDir scratch_;
    // Must stay below scratch_: members are initialised in the order they are declared, and this
    // one reads the folder's path.
    const QString root_ = QString::fromStdString(scratch_.path().string());
    RecordedSink sink_;
};

TEST_F(FindInFilesTree, ListsMatchingLinesInSubfoldersAfterTheFolder)
{
    const QStringList lines = run("int", "*.c;*.h", kFindSubfolders);
    EXPECT_EQ(lines, (QStringList{
        QStringLiteral("Searching for 'int' ..."),
        found("a.c", 1, "int main()"),
        found("b.h", 2, "int y;"),   // the carriage return is not part of the line
        found("sub/deep.c", 2, "int z;"),
        QStringLiteral("3 occurrence(s) have been found."),
    }));
    // A match line opens its file at its line; the other lines open nothing.
    EXPECT_EQ(sink_.lines_[3].file, path("sub/deep.c"));
    EXPECT_EQ(sink_.lines_[3].line, 2);
    EXPECT_TRUE(sink_.lines_[0].file.isEmpty());
}

TEST_F(FindInFilesTree, CountsLinesAndReportsNoMatch)
{
    // Twice on one line of the note is one line; the subfolder is not searched.
    EXPECT_EQ(run("INT", "*.h *.txt", 0), (QStringList{
        QStringLiteral("Searching for 'INT' ..."),
        found("b.h", 2, "int y;"),
        found("notes.txt", 1, "int twice int"),
        QStringLiteral("2 occurrence(s) have been found."),
    }));
    // With the case matched, "INT" no longer finds the "int y;" that the run before listed.
    EXPECT_EQ(run("INT", "*.h", kFindMatchCase), (QStringList{
        QStringLiteral("Searching for 'INT' ..."),
        QStringLiteral("Cannot find the string 'INT'."),
    }));
    // No file fits the mask, and the result is still two lines: the heading and the message.
    EXPECT_EQ(run("int", "*.obj", kFindSubfolders).size(), 2);
}

TEST_F(FindInFilesTree, EscapesOnlyInExpressions)
{
    // Plain text is searched as entered: a backslash and a t.
    EXPECT_EQ(run("\\t", "*.*", 0).at(1), found("notes.txt", 2, "puts(\"\\t\");"));
    // An expression's "\t" is a tab; the tab is listed as a blank.
    EXPECT_EQ(run("\\treturn", "*.*", kFindRegExp).at(1), found("a.c", 3, " return 0;"));
    // "$" fits right after the ";" only because the carriage return has been cut from the line.
    EXPECT_EQ(run("y;$", "*.h", kFindRegExp).at(1), found("b.h", 2, "int y;"));
    // Without subfolders only a.c is searched, and there "in" occurs just within "int" and "main",
    // so the two lines are the heading and the message.
    EXPECT_EQ(run("in", "*.c", kFindRegExp | kFindWholeWord).size(), 2);
}

TEST_F(FindInFilesTree, FileMatchingTwoMasksIsSearchedTwice)
{
    // a.c fits both "*.c" and "*.*", so it is listed once per mask and its line counts twice.
    EXPECT_EQ(run("main", "*.c,*.*", 0), (QStringList{
        QStringLiteral("Searching for 'main' ..."),
        found("a.c", 1, "int main()"),
        found("a.c", 1, "int main()"),
        QStringLiteral("2 occurrence(s) have been found."),
    }));
}

TEST_F(FindInFilesTree, LinkedFoldersAreSkipped)
{
    // The link points back up; following it would never end.
    const QStringList files = CollectFiles({QStringLiteral("*.c")}, root_, kFindSubfolders);
    EXPECT_EQ(files, (QStringList{path("a.c"), path("sub/deep.c")}));
}

TEST_F(FindInFilesTree, CancelEndsBetweenFiles)
{
    // The first question gets false (1 > 1) and a.c is searched; the second gets true, so b.h is
    // left out. The closing count is still written, for what was found until then.
    int asked = 0;
    FindInFiles(QStringLiteral("int"), {QStringLiteral("*.c"), QStringLiteral("*.h")},
                root_, 0, sink_, [&] { return ++asked > 1; });
    EXPECT_EQ(sink_.Texts(), (QStringList{
        QStringLiteral("Searching for 'int' ..."),
        found("a.c", 1, "int main()"),
        QStringLiteral("1 occurrence(s) have been found."),
    }));
}

TEST_F(FindInFilesTree, LongLineReportsThePieceWithTheMatch)
{
    // The line has 1990 + 6 + 4 = 2000 characters and is reported in pieces of 999. "needle" at
    // 1990 to 1995 falls in the second piece, 999 to 1997, and the line number stays 2.
    const QByteArray long_line = QByteArray(1990, 'x') + "needle" + QByteArray(4, 'y');
    write("long.c", "first\n" + long_line + "\n");
    const QStringList lines = run("needle", "long.c", 0);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], path("long.c") + QStringLiteral("(2):    ")
                            + QString::fromLatin1(long_line.mid(999, 999)));
}

TEST(FindInFiles, UnreadableFileGivesALine)
{
    RecordedSink sink;
    int count = 0;
    // The folder does not exist, so opening the file must fail; SearchFile then returns false and
    // leaves the count alone.
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-dir-xa/none.c"));
    EXPECT_FALSE(SearchFile(QStringLiteral("x"), missing, 0, sink, count));
    ASSERT_EQ(sink.lines_.size(), 1u);
    EXPECT_TRUE(sink.lines_[0].text.startsWith(QStringLiteral("Cannot open file ") + missing
                                               + QStringLiteral(": ")));
    // "Cannot open file " has 17 characters and ": " has 2, so anything beyond missing.size() + 19
    // is the reason.
    EXPECT_GT(sink.lines_[0].text.size(), missing.size() + 19);   // a reason follows
    EXPECT_EQ(count, 0);
}

TEST(FindInFiles, MasksSplitAndMatch)
{
    // Blanks, tabs, commas, semicolons and bars all separate masks, and several in a row yield no
    // empty mask.
    EXPECT_EQ(split_masks(QStringLiteral(" *.c,,*.h|*.txt ;;\t*.cpp ")),
              (QStringList{QStringLiteral("*.c"), QStringLiteral("*.h"), QStringLiteral("*.txt"),
                           QStringLiteral("*.cpp")}));
    // "*.*" fits a name without a point, case does not matter, and "?" stands for exactly one
    // character. In "a*b*c" the final "c" must end the name, which "aXbY" fails.
    const struct { const char* mask; const char* name; bool matches; } kCases[] = {
        {"*.*", "Makefile", true}, {"*.C", "a.c", true}, {"*.c", "a.cpp", false},
        {"?.c", "ab.c", false}, {"?.c", "b.c", true}, {"*.lst", "x.lst", true},
        {"*.m*", "x.map", true}, {"a*b*c", "aXbYc", true}, {"a*b*c", "aXbY", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.name);
        EXPECT_EQ(mask_matches(QString::fromLatin1(c.mask), QString::fromLatin1(c.name)),
                  c.matches);
    }
}

}  // namespace
