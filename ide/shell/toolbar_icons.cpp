#include "toolbar_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <map>

#include "command_ids.h"

namespace {

struct DrawnIcon {
    const char* label;
    QColor tint;
};

// A 16 x 16 picture with a short label, as the buttons without a standard picture show.
QIcon drawn_icon(const DrawnIcon& drawn)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(drawn.tint.darker(160));
    painter.setBrush(drawn.tint);
    painter.drawRoundedRect(QRectF(2, 2, 28, 28), 5, 5);
    QFont font = painter.font();
    font.setPixelSize(QString::fromLatin1(drawn.label).size() > 2 ? 11 : 15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QString::fromUtf8(drawn.label));
    return QIcon(pixmap);
}

const std::map<int, QStyle::StandardPixmap>& standard_pixmaps()
{
    static const std::map<int, QStyle::StandardPixmap> pixmaps = {
        {cmd::kFileNew, QStyle::SP_FileIcon},
        {cmd::kFileOpen, QStyle::SP_DialogOpenButton},
        {cmd::kFileSave, QStyle::SP_DialogSaveButton},
        {cmd::kEditUndo, QStyle::SP_ArrowBack},
        {cmd::kEditRedo, QStyle::SP_ArrowForward},
        {cmd::kFindInFiles, QStyle::SP_FileDialogContentsView},
        {cmd::kHelpSearch, QStyle::SP_DialogHelpButton},
        {cmd::kContextHelp, QStyle::SP_TitleBarContextHelpButton},
        {cmd::kBuildStop, QStyle::SP_BrowserStop},
        {cmd::kBuildStartDebug, QStyle::SP_MediaPlay},
        {cmd::kDebugRestart, QStyle::SP_BrowserReload},
        {cmd::kDebugStopDebug, QStyle::SP_MediaStop},
    };
    return pixmaps;
}

const std::map<int, DrawnIcon>& drawn_icons()
{
    const QColor file(230, 230, 200), edit(210, 225, 245), build(245, 215, 170),
        debug(200, 235, 200), mark(150, 200, 255);
    static const std::map<int, DrawnIcon> icons = {
        {cmd::kFileSaveAll, {"S*", file}},
        {cmd::kFilePrint, {"P", file}},
        {cmd::kEditCut, {"\u2702", edit}},
        {cmd::kEditCopy, {"C", edit}},
        {cmd::kEditPaste, {"V", edit}},
        {cmd::kBuildCompile, {"Co", build}},
        {cmd::kBuildBuild, {"Bu", build}},
        {cmd::kDebugStepInto, {"\u2193", debug}},
        {cmd::kDebugStepOut, {"\u2191", debug}},
        {cmd::kDebugStepOver, {"\u21b7", debug}},
        {cmd::kDebugRunToCursor, {"\u2192|", debug}},
        {34070, {"QW", debug}},
        {cmd::kViewWatch, {"W", debug}},
        {cmd::kViewVariables, {"Va", debug}},
        {34073, {"R", debug}},
        {cmd::kViewMemory, {"M", debug}},
        {34075, {"CS", debug}},
        {34076, {"D", debug}},
        {cmd::kToggleBookmark, {"\u25c6", mark}},
        {cmd::kNextBookmark, {"\u25c6\u2193", mark}},
        {cmd::kPreviousBookmark, {"\u25c6\u2191", mark}},
        {cmd::kClearAllBookmarks, {"\u25c7", mark}},
        {cmd::kIncreaseIndent, {"\u21e5", mark}},
        {cmd::kDecreaseIndent, {"\u21e4", mark}},
    };
    return icons;
}

}  // namespace

QIcon toolbar_icon(int id, const QStyle& style)
{
    auto standard = standard_pixmaps().find(id);
    if (standard != standard_pixmaps().end())
        return style.standardIcon(standard->second);
    auto drawn = drawn_icons().find(id);
    if (drawn != drawn_icons().end())
        return drawn_icon(drawn->second);
    return drawn_icon({"?", QColor(220, 220, 220)});
}
