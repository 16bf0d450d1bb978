/*
 * Fills a combo box with a fixed table of colours and paints them as swatches. Each item carries
 * its colour as item data and has no text; the delegate paints the open list, paintEvent the
 * closed combo, and both read the colour through ItemColor and draw it with draw_color_swatch.
 * Items are added in table order, so an index into kColors is also an item index.
 */
#include "color_combo.h"

#include <QPainter>
#include <algorithm>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <array>

#include "qt_color.h"

namespace {

constexpr std::array<ColorRef, CColorCombo::kColorCount> kColors = {
    rgb(0, 0, 0),       rgb(255, 255, 255), rgb(128, 0, 0),   rgb(0, 128, 0),
    rgb(128, 128, 0),   rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128),
    rgb(192, 192, 192), rgb(128, 128, 128), rgb(255, 0, 0),   rgb(0, 255, 0),
    rgb(255, 255, 0),   rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255),
};

// The list's items: a swatch each, as wide and high as the combo's client area less 2 a side.
class SwatchDelegate : public QStyledItemDelegate {
public:
    // The combo is also the delegate's QObject parent and deletes it, which keeps combo_ valid;
    // setItemDelegate alone takes no ownership.
    explicit SwatchDelegate(CColorCombo& combo) : QStyledItemDelegate(&combo), combo_(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // draw_color_swatch leaves its own pen and brush set, so the painter's state is saved here
        // and restored after the focus frame.
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, option.palette.color(selected ? QPalette::Highlight
                                                                     : QPalette::Base));
        draw_color_swatch(*painter, option.rect, combo_.ItemColor(index.row()));
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // A combo of 120 by 24 gives items of 116 by 20.
        return combo_.rect().adjusted(2, 2, -2, -2).size();
    }

private:
    CColorCombo& combo_;
};

}  // namespace

void draw_color_swatch(QPainter& painter, const QRect& item, ColorRef color)
{
    // Integer division: a height of 20 gives an inset of 2, a height below 10 gives none.
    const int inset = item.height() / 10;
    const QRect swatch = item.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(swatch, to_qcolor(color));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than asked, so the size is cut
    // by 1 to keep the frame inside the fill.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

CColorCombo::CColorCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new SwatchDelegate(*this));
    for (ColorRef color : kColors)
        addItem(QString(), QVariant::fromValue(color));
    // QComboBox selects the first item added to an empty list; this puts it back to no selection.
    setCurrentIndex(-1);
    setMinimumWidth(120);
}

ColorRef CColorCombo::ItemColor(int index) const
{
    // An index without an item gives a default ColorRef, not an error, so callers here test for -1
    // first.
    return itemData(index).value<ColorRef>();
}

int CColorCombo::SelectColor(ColorRef color)
{
    const auto found = std::find(kColors.begin(), kColors.end(), color);
    const int index = found == kColors.end() ? -1 : int(found - kColors.begin());
    setCurrentIndex(index);
    return index;
}

std::optional<ColorRef> CColorCombo::SelectedColor() const
{
    if (currentIndex() < 0)
        return std::nullopt;
    return ItemColor(currentIndex());
}

// The closed combo shows the selected colour's swatch in its edit area.
void CColorCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        return;
    // The edit field leaves out the arrow, and the swatch goes on after the frame so that it isn't
    // painted over.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    draw_color_swatch(painter, field, ItemColor(currentIndex()));
}
