// The toolbar pictures: a few shapes (sheet, text lines, floppy, folder, arrow, magnifier, gear,
// bookmark ribbon) and, per command, the drawing made of them. Each drawing works on a 16 x 16
// grid; the painter is scaled for the 32-pixel picture.
#include "toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "command_ids.h"

namespace {

// The shared palette. Solid signs such as the stop octagon take their outline from their own fill
// through darker(130), which divides the colour's brightness by 1.3.
const QColor kInk(50, 50, 60);
const QColor kPaper(255, 255, 255);
const QColor kText(150, 150, 160);
const QColor kBlue(40, 100, 200);
const QColor kGreen(30, 150, 60);
const QColor kRed(205, 40, 40);
const QColor kYellow(240, 195, 70);
const QColor kOrange(215, 120, 50);
const QColor kGrey(140, 140, 150);

// Sets the pen only. The brush stays as the last shape left it, so a function that draws a closed
// shape must also choose its brush.
void outline(QPainter& p, const QColor& colour, qreal width = 1.0)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with its top right corner folded over.
void sheet(QPainter& p, const QRectF& r)
{
    // The fold is 35% of the width: the New sheet, 10 wide from x = 3, loses the corner between
    // (9.5, 1.5) and (13, 5).
    const qreal fold = r.width() * 0.35;
    outline(p, kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF{{r.left(), r.top()}, {r.right() - fold, r.top()},
                            {r.right(), r.top() + fold}, {r.right(), r.bottom()},
                            {r.left(), r.bottom()}});
    // The two inner edges of the flap; the slanting edge is already part of the polygon.
    p.drawPolyline(QPolygonF{{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold},
                             {r.right(), r.top() + fold}});
}

// `count` lines of text, one every three units from `top`.
void text_lines(QPainter& p, qreal left, qreal right, qreal top, int count,
                const QColor& colour = kText)
{
    outline(p, colour);
    for (int line = 0; line < count; ++line)
        p.drawLine(QPointF(left, top + 3 * line), QPointF(right, top + 3 * line));
}

// A line ending in an arrow head at `to`, the head pointing the way `from` looks.
void arrow_head(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    // Angles are measured with y growing downwards, and back() uses the same convention, so no
    // sign has to be flipped.
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    constexpr qreal kSpread = std::numbers::pi / 5;
    constexpr qreal kLength = 4.0;
    const auto back = [&](qreal turn) {
        // A base corner lies 4 units behind the tip, turned 36 degrees to one side, which makes
        // the head about 3.2 long and 4.7 wide.
        return to - QPointF(std::cos(angle + turn), std::sin(angle + turn)) * kLength;
    };
    const QPointF left = back(-kSpread);
    const QPointF right = back(kSpread);
    // The painter is left without a pen and with the arrow's colour as brush, so whatever is drawn
    // after an arrow must set its own pen.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{to, left, right});
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour)
{
    outline(p, colour, 1.6);
    p.drawLine(from, to);
    arrow_head(p, from, to, colour);
}

// A path that ends in an arrow head, pointing the way its last stretch runs.
void path_arrow(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    outline(p, colour, 1.6);
    // drawPath also fills, even an open path, so a brush left from an earlier shape would colour
    // the inside of the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The direction is taken from a short stretch before the end. The path of step_into is 11.5
    // long, so 0.92 lies about 0.9 units before the tip, still on the last straight piece of 4.
    arrow_head(p, path.pointAtPercent(0.92), path.pointAtPercent(1.0), colour);
}

// The white label and the grey shutter lie over the blue body. Their side margins are fixed at 2
// and 3 units, so the rectangle must be wider than 6; at 12 wide the label is 8 and the shutter 6.
void floppy(QPainter& p, const QRectF& r)
{
    outline(p, kInk);
    p.setBrush(kBlue);
    p.drawRoundedRect(r, 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 2, r.top(), r.width() - 4, r.height() * 0.45));
    p.setBrush(kGrey);
    p.drawRect(QRectF(r.left() + 3, r.bottom() - r.height() * 0.3, r.width() - 6,
                      r.height() * 0.3));
}

// The tab takes a fixed 6 units from the left and 2 from the top, whatever the size, so the
// rectangle must be larger than that.
void folder(QPainter& p, const QRectF& r)
{
    outline(p, kInk);
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF{{r.left(), r.top() + 2}, {r.left() + 1, r.top()},
                            {r.left() + 5, r.top()}, {r.left() + 6, r.top() + 2},
                            {r.right(), r.top() + 2}, {r.right(), r.bottom()},
                            {r.left(), r.bottom()}});
}

void magnifier(QPainter& p, QPointF centre, qreal radius)
{
    outline(p, kInk, 2.0);
    // The handle starts on the rim, as 0.7 of the radius on both axes is 0.99 of it from the
    // centre. With centre (10, 9) and radius 3.2 it ends at (15.44, 14.44), still on the grid.
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
               centre + QPointF(radius * 1.7, radius * 1.7));
    outline(p, kBlue, 1.4);
    p.setBrush(QColor(215, 235, 255));
    p.drawEllipse(centre, radius, radius);
}

void gear(QPainter& p, QPointF centre, qreal radius, const QColor& colour)
{
    constexpr int kTeeth = 8;
    QPolygonF teeth;
    // Sixteen points, 22.5 degrees apart, alternate between the full radius and 72% of it, which
    // gives eight pointed teeth. A radius of 3.8 puts the valleys at about 2.7.
    for (int i = 0; i < 2 * kTeeth; ++i) {
        const qreal angle = std::numbers::pi * i / kTeeth;
        const qreal reach = i % 2 ? radius * 0.72 : radius;
        teeth << centre + QPointF(std::cos(angle), std::sin(angle)) * reach;
    }
    outline(p, kInk, 0.8);
    p.setBrush(colour);
    p.drawPolygon(teeth);
    p.setBrush(kPaper);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
}

// A bookmark: a ribbon with a notch at its foot.
void ribbon(QPainter& p, const QRectF& r, const QColor& fill)
{
    outline(p, kInk);
    p.setBrush(fill);
    // The notch rises by half the width, so the ribbon must be taller than that: 7 wide with its
    // foot at 14.5, it is cut up to y = 11.
    p.drawPolygon(QPolygonF{r.topLeft(), r.topRight(), r.bottomRight(),
                            {r.center().x(), r.bottom() - r.width() / 2}, r.bottomLeft()});
}

void disc(QPainter& p, const QColor& colour, const QString& glyph)
{
    outline(p, colour.darker(130));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont font = p.font();
    // The font size is in grid units and is scaled with the painter, so the glyph is 22 pixels in
    // the 32-pixel picture.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kPaper);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, glyph);
}

void brick(QPainter& p, const QRectF& r)
{
    outline(p, kInk, 0.8);
    p.setBrush(kOrange);
    p.drawRect(r);
}

// Code lines beside the step arrows of the debugger's buttons.
void code(QPainter& p)
{
    // The lines stand at y = 3, 6, 9 and 12 and start at x = 8, leaving the left half to the
    // arrow.
    text_lines(p, 8, 15, 3, 4, kGrey);
}

void save_all(QPainter& p)
{
    // The rear disk comes first, so the second one covers part of it.
    floppy(p, {5, 1, 10, 10});
    floppy(p, {1, 5, 10, 10});
}

void print(QPainter& p)
{
    outline(p, kInk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(kGrey);
    // The body is drawn between the two papers: it hides the foot of the upper sheet, and the
    // printed one then lies over it.
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 10, 8, 4.5));
    text_lines(p, 5.5, 10.5, 12, 1);
}

void cut(QPainter& p)
{
    outline(p, kInk, 1.3);
    // The blades mirror each other about x = 8 and cross at about y = 6.1, above the two red
    // finger rings.
    p.drawLine(QPointF(5.5, 10), QPointF(11, 1.5));
    p.drawLine(QPointF(10.5, 10), QPointF(5, 1.5));
    p.setBrush(Qt::NoBrush);
    outline(p, kRed, 1.4);
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
}

void copy(QPainter& p)
{
    sheet(p, {1.5, 1.5, 8, 10});
    // The front sheet overlaps the rear one, so it must come second; the text lines then go on the
    // front sheet alone.
    sheet(p, {6.5, 4.5, 8, 10});
    text_lines(p, 8, 12.5, 9, 2);
}

void paste(QPainter& p)
{
    outline(p, kInk);
    p.setBrush(QColor(180, 130, 70));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(kGrey);
    p.drawRect(QRectF(4.5, 1, 4, 3));
    sheet(p, {7, 6.5, 7.5, 8});
}

void undo(QPainter& p)
{
    QPainterPath path(QPointF(13, 13));
    // The curve rises from the lower right and comes down to the left, so the head points left and
    // slightly down. In redo each x is mirrored about 8.
    path.cubicTo(QPointF(15, 6), QPointF(10, 4), QPointF(3.5, 6.5));
    path_arrow(p, path, kBlue);
}

void redo(QPainter& p)
{
    QPainterPath path(QPointF(3, 13));
    path.cubicTo(QPointF(1, 6), QPointF(6, 4), QPointF(12.5, 6.5));
    path_arrow(p, path, kBlue);
}

void find_in_files(QPainter& p)
{
    folder(p, {0.5, 2, 12, 10});
    magnifier(p, {10, 9}, 3.2);
}

void context_help(QPainter& p)
{
    outline(p, kInk, 0.8);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF{{1.5, 1.5}, {1.5, 11}, {4, 8.5}, {6, 13}, {7.5, 12.3}, {5.5, 8},
                            {8.5, 8}});
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRectF(8, 1, 8, 10), Qt::AlignCenter, "?");
}

void compile(QPainter& p)
{
    sheet(p, {1.5, 1, 9, 12});
    text_lines(p, 3.5, 8, 6, 2);
    gear(p, {11, 11}, 4.5, kGrey);
}

void build(QPainter& p)
{
    brick(p, {1, 10.5, 7, 4});
    brick(p, {8, 10.5, 7, 4});
    // The third brick lies across the joint of the lower two at x = 8.
    brick(p, {4.5, 6.5, 7, 4});
    gear(p, {12, 4}, 3.8, kGrey);
}

void stop(QPainter& p)
{
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Odd multiples of 22.5 degrees give the octagon flat sides at the top, bottom, left and
        // right; whole multiples of 45 would stand it on a corner.
        const qreal angle = std::numbers::pi * (2 * i + 1) / 8;
        octagon << QPointF(8, 8) + QPointF(std::cos(angle), std::sin(angle)) * 7;
    }
    outline(p, kRed.darker(130));
    p.setBrush(kRed);
    p.drawPolygon(octagon);
    outline(p, kPaper, 2.0);
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

void go(QPainter& p)
{
    outline(p, kGreen.darker(130));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{4, 2}, {14, 8}, {4, 14}});
}

void restart(QPainter& p)
{
    QPainterPath path;
    // Without this move arcTo would first draw a line from the origin to the arc. Angles run
    // anticlockwise from three o'clock: from 60 over 290 degrees to 350, which leaves a gap of 70
    // at the upper right.
    path.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 60);
    path.arcTo(QRectF(2.5, 2.5, 11, 11), 60, 290);
    path_arrow(p, path, kGreen);
}

void stop_debugging(QPainter& p)
{
    outline(p, kRed.darker(130));
    p.setBrush(kRed);
    p.drawRect(QRectF(3, 3, 10, 10));
}

// Code lines and an arrow that turns at the corner beside them: into the code or out of it.
void step_beside_code(QPainter& p, QPointF from, QPointF to)
{
    code(p);
    QPainterPath path(from);
    // The corner is fixed, so one end must have x = 2.5 and the other y = 9 for a right angle.
    // step_into and step_out use the same two ends in opposite order.
    path.lineTo(2.5, 9);
    path.lineTo(to);
    path_arrow(p, path, kBlue);
}

void step_into(QPainter& p)
{
    step_beside_code(p, {2.5, 1.5}, {6.5, 9});
}

void step_out(QPainter& p)
{
    step_beside_code(p, {6.5, 9}, {2.5, 1.5});
}

void step_over(QPainter& p)
{
    text_lines(p, 2, 14, 13, 1, kGrey);
    QPainterPath path(QPointF(2.5, 10));
    path.cubicTo(QPointF(3, 1), QPointF(13, 1), QPointF(13.5, 9.5));
    path_arrow(p, path, kBlue);
}

void run_to_cursor(QPainter& p)
{
    arrow(p, {1.5, 8}, {10, 8}, kBlue);
    // The arrow leaves no pen behind, so without this the text cursor's three lines would not
    // appear.
    outline(p, kInk, 1.2);
    p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 13.5));
    p.drawLine(QPointF(11, 2.5), QPointF(14, 2.5));
    p.drawLine(QPointF(11, 13.5), QPointF(14, 13.5));
}

void quick_watch(QPainter& p)
{
    outline(p, kInk);
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 10, 9));
    text_lines(p, 3.5, 9.5, 4.5, 2);
    magnifier(p, {10, 10}, 3);
}

void watch(QPainter& p)
{
    QPainterPath eye(QPointF(1, 8));
    // A quadratic curve gets only halfway to its control point here, so the lids reach y = 4 and y
    // = 12 and leave room for the pupil of radius 2.8.
    eye.quadTo(QPointF(8, 0), QPointF(15, 8));
    eye.quadTo(QPointF(8, 16), QPointF(1, 8));
    outline(p, kInk);
    p.setBrush(kPaper);
    p.drawPath(eye);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(8, 8), 2.8, 2.8);
}

void variables(QPainter& p)
{
    for (int row = 0; row < 3; ++row) {
        // Set again for each row, because text_lines changes the pen. The text runs level with the
        // middle of its box: 3.5, 8 and 12.5.
        outline(p, kInk, 0.8);
        p.setBrush(kBlue);
        p.drawRect(QRectF(1.5, 2 + 4.5 * row, 3.5, 3));
        text_lines(p, 6.5, 14.5, 3.5 + 4.5 * row, 1, kInk);
    }
}

void registers(QPainter& p)
{
    outline(p, kInk, 1.0);
    // The pins are three full lines each way, at 5, 8 and 11. The chip drawn afterwards hides
    // their middles, so only the ends stick out.
    for (qreal along = 5; along <= 11; along += 3) {
        p.drawLine(QPointF(along, 1), QPointF(along, 15));
        p.drawLine(QPointF(1, along), QPointF(15, along));
    }
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
}

void memory(QPainter& p)
{
    outline(p, kInk, 0.8);
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // The 13-unit square is split by lines at 4.75, 8 and 11.25 into four by four cells of 3.25.
    // The green cell is the second in the second row.
    for (qreal along = 4.75; along < 14; along += 3.25) {
        p.drawLine(QPointF(1.5, along), QPointF(14.5, along));
        p.drawLine(QPointF(along, 1.5), QPointF(along, 14.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(QRectF(4.75, 4.75, 3.25, 3.25));
}

void call_stack(QPainter& p)
{
    for (int frame = 0; frame < 4; ++frame) {
        outline(p, kInk, 0.8);
        // The top frame is the highlighted one; the fourth ends at y = 14.8.
        p.setBrush(frame == 0 ? kYellow : kPaper);
        p.drawRect(QRectF(2.5, 1.5 + 3.5 * frame, 11, 2.8));
    }
}

void disassembly(QPainter& p)
{
    text_lines(p, 6, 15, 2.5, 4, kInk);
    // Drawn over the first 3 units of the same four lines, so each line starts blue; in the other
    // order the dark ink would cover it.
    text_lines(p, 6, 9, 2.5, 4, kBlue);
    outline(p, kGreen.darker(130));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{1, 5.5}, {4.5, 8}, {1, 10.5}});
}

void toggle_bookmark(QPainter& p)
{
    ribbon(p, {4.5, 1.5, 7, 13}, kBlue);
}

void next_bookmark(QPainter& p)
{
    ribbon(p, {1.5, 1.5, 6, 12}, kBlue);
    arrow(p, {12, 2}, {12, 14}, kInk);
}

void previous_bookmark(QPainter& p)
{
    ribbon(p, {1.5, 1.5, 6, 12}, kBlue);
    arrow(p, {12, 14}, {12, 2}, kInk);
}

void clear_bookmarks(QPainter& p)
{
    ribbon(p, {1.5, 1.5, 7, 13}, QColor(190, 210, 240));
    outline(p, kRed, 2.0);
    p.drawLine(QPointF(9, 8), QPointF(14.5, 13.5));
    p.drawLine(QPointF(14.5, 8), QPointF(9, 13.5));
}

void indent_lines(QPainter& p)
{
    text_lines(p, 1.5, 14.5, 2, 1, kInk);
    // The two indented lines, at y = 6 and 9, start at x = 8 so that the mark fits before them,
    // centred between them at 7.5.
    text_lines(p, 8, 14.5, 6, 2, kInk);
    text_lines(p, 1.5, 14.5, 14, 1, kInk);
}

// A solid triangle before the indented lines, pointing the way they move.
void indent_mark(QPainter& p, qreal from, qreal to)
{
    outline(p, kBlue.darker(130), 0.8);
    p.setBrush(kBlue);
    // The base stands at `from` and the tip at `to`, so swapping the two turns the triangle round.
    p.drawPolygon(QPolygonF{{from, 4.5}, {to, 7.5}, {from, 10.5}});
}

void increase_indent(QPainter& p)
{
    indent_lines(p);
    indent_mark(p, 1.5, 6);
}

void decrease_indent(QPainter& p)
{
    indent_lines(p);
    indent_mark(p, 6, 1.5);
}

using Drawing = std::function<void(QPainter&)>;

// Every toolbar button's drawing, by its command.
const std::map<int, Drawing>& drawings()
{
    // Has an entry for each button listed in toolbar_resources.cpp. A new button needs one too, or
    // it stays without a picture where the theme has none.
    static const std::map<int, Drawing> table = {
        {cmd::kFileNew, [](QPainter& p) { sheet(p, {3, 1.5, 10, 13}); }},
        {cmd::kFileOpen, [](QPainter& p) { folder(p, {1, 3, 14, 11}); }},
        {cmd::kFileSave, [](QPainter& p) { floppy(p, {2, 2, 12, 12}); }},
        {cmd::kFileSaveAll, save_all},
        {cmd::kFilePrint, print},
        {cmd::kEditCut, cut},
        {cmd::kEditCopy, copy},
        {cmd::kEditPaste, paste},
        {cmd::kEditUndo, undo},
        {cmd::kEditRedo, redo},
        {cmd::kFindInFiles, find_in_files},
        {cmd::kHelpSearch, [](QPainter& p) { disc(p, kBlue, "?"); }},
        {cmd::kContextHelp, context_help},
        {cmd::kBuildCompile, compile},
        {cmd::kBuildBuild, build},
        {cmd::kBuildStop, stop},
        {cmd::kBuildStartDebug, go},
        {cmd::kDebugRestart, restart},
        {cmd::kDebugStopDebug, stop_debugging},
        {cmd::kDebugStepInto, step_into},
        {cmd::kDebugStepOut, step_out},
        {cmd::kDebugStepOver, step_over},
        {cmd::kDebugRunToCursor, run_to_cursor},
        {34070, quick_watch},   // QuickWatch
        {cmd::kViewWatch, watch},
        {cmd::kViewVariables, variables},
        {34073, registers},     // Registers
        {cmd::kViewMemory, memory},
        {34075, call_stack},    // Call Stack
        {34076, disassembly},   // Disassembly
        {cmd::kToggleBookmark, toggle_bookmark},
        {cmd::kNextBookmark, next_bookmark},
        {cmd::kPreviousBookmark, previous_bookmark},
        {cmd::kClearAllBookmarks, clear_bookmarks},
        {cmd::kIncreaseIndent, increase_indent},
        {cmd::kDecreaseIndent, decrease_indent},
    };
    return table;
}

QPixmap picture_at(const Drawing& draw, int pixels)
{
    QPixmap pixmap(pixels, pixels);
    // A new pixmap starts with undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The factor is 1 for 16 pixels and 2 for 32, so the shapes are drawn afresh at each size and
    // no bitmap is stretched.
    painter.scale(pixels / 16.0, pixels / 16.0);
    draw(painter);
    return pixmap;
}

}  // namespace

QIcon own_toolbar_picture(int id)
{
    auto found = drawings().find(id);
    if (found == drawings().end())
        return {};
    // Holds both sizes, and Qt picks the one that suits the size asked for.
    QIcon icon;
    for (int pixels : {16, 32})
        icon.addPixmap(picture_at(found->second, pixels));
    return icon;
}
