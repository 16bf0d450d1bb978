// How every editor view looks: colours from the IDE's colour scheme (style N in colour item N
// on the Background item, the area behind the lines in White Space, the selection and the
// selection margin in their items), the font from the scheme, the tab width from the options,
// and the keys of the editing widget that clash with the program's or do what the program has
// no command for taken away.
#include <Qsci/qscicommandset.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "qt_color.h"
#include "sample_view.h"
#include "syntax_colouring.h"
#include "syntax_lexer.h"

namespace {

// Items of the editor's colour scheme beside the colouring's.
constexpr int kWhiteSpace = 0;
constexpr int kBackground = 1;
constexpr int kMarginSelection = 3;
constexpr int kBackgroundSelection = 4;
constexpr int kTextSelection = 5;
constexpr int kErrorBackground = 12;

constexpr int kSelectionMargin = 1;
constexpr int kSelectionMarginWidth = 20;

// The tallest font a record may ask for, in pixels; a larger or absurd height is taken as this.
constexpr std::int64_t kLargestFontPixels = 1638;

// Keys the widget binds that the program leaves to its own commands (Ctrl+D is Level Down,
// Ctrl+Del the program's Delete) or that do what no command of the program does.
const int kForeignKeys[] = {
    int(Qt::CTRL) | Qt::Key_Delete,
    int(Qt::CTRL) | Qt::Key_D,
    int(Qt::CTRL) | Qt::Key_L,
    int(Qt::CTRL) | int(Qt::SHIFT) | Qt::Key_L,
    int(Qt::CTRL) | Qt::Key_T,
    int(Qt::CTRL) | int(Qt::SHIFT) | Qt::Key_T,
    int(Qt::CTRL) | Qt::Key_U,
    int(Qt::CTRL) | int(Qt::SHIFT) | Qt::Key_U,
};

}  // namespace

QFont editor_font(const LogFont& record, int dots_per_inch)
{
    QFont font(QString::fromStdString(record.lfFaceName));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // 64-bit so that the most negative height has a magnitude.
    const std::int64_t height = std::llabs(std::int64_t(record.lfHeight));
    const int pixels = int(std::clamp<std::int64_t>(height, 1, kLargestFontPixels));
    font.setPointSizeF(double(pixels) * 72.0 / double(std::max(dots_per_inch, 1)));
    font.setBold(record.lfWeight >= 600);
    font.setItalic(record.lfItalic != 0);
    return font;
}

void CSampleView::ResetView()
{
    const CIdeOptions& options = host_.Options();
    GetDocTextBuffer().ApplyLineEndStyle(*this);
    setTabWidth(std::max(1, options.m_nTabSize));
    setIndentationsUseTabs(true);
    setMarginWidth(0, 0);
    setMarginWidth(kSelectionMargin, options.m_bSelectionMargin ? kSelectionMarginWidth : 0);
    setMarginSensitivity(kSelectionMargin, true);
    setVerticalScrollBarPolicy(options.m_bVertScrollBar ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(options.m_bHorzScrollBar ? Qt::ScrollBarAsNeeded
                                                          : Qt::ScrollBarAlwaysOff);
    ApplyColours();
    host_.SearchState().ForgetLastSearch();
}

void CSampleView::ApplyFont()
{
    const QFont font = editor_font(host_.ColorScheme().GetFont(), logicalDpiY());
    const QByteArray face = font.family().toUtf8();
    const long size = long(font.pointSizeF() * double(SC_FONT_SIZE_MULTIPLIER));
    for (int style = 0; style < int(CEditorColorScheme::kItemCount); ++style) {
        SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(style), face.constData());
        SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(style), size);
        SendScintilla(SCI_STYLESETBOLD, static_cast<unsigned long>(style), font.bold() ? 1L : 0L);
        SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(style),
                      font.italic() ? 1L : 0L);
    }
    SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(STYLE_DEFAULT), face.constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT), size);
}

void CSampleView::ApplyColours()
{
    const CEditorColorScheme& scheme = host_.ColorScheme();
    const auto colour = [&](int item) { return to_qcolor(scheme.GetColor(std::uint32_t(item))); };
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(STYLE_DEFAULT),
                  colour(kColourNormalText));
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(STYLE_DEFAULT), colour(kWhiteSpace));
    for (int style = 0; style < int(CEditorColorScheme::kItemCount); ++style) {
        SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), colour(style));
        SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), colour(kBackground));
    }
    setSelectionBackgroundColor(colour(kBackgroundSelection));
    setSelectionForegroundColor(colour(kTextSelection));
    setCaretForegroundColor(colour(kColourNormalText));
    setMarginType(kSelectionMargin, QsciScintilla::SymbolMarginColor);
    setMarginBackgroundColor(kSelectionMargin, colour(kMarginSelection));
    setMarkerBackgroundColor(colour(kErrorBackground), kErrorMarker);
}

void CSampleView::DefineMarkers()
{
    markerDefine(QsciScintilla::RightArrow, kErrorMarker);
    markerDefine(QsciScintilla::Rectangle, kBookmarkMarker);
    setMarkerBackgroundColor(QColor(0, 128, 255), kBookmarkMarker);
    setMarkerForegroundColor(QColor(0, 0, 128), kBookmarkMarker);
    setMarginMarkerMask(kSelectionMargin, int(kMarkerFlags));
}

void CSampleView::RemoveForeignKeys()
{
    QsciCommandSet* commands = standardCommands();
    for (int key : kForeignKeys) {
        while (QsciCommand* command = commands->boundTo(key)) {
            if (command->key() == key)
                command->setKey(0);
            else
                command->setAlternateKey(0);
        }
    }
}
