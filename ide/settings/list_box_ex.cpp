// The editable list box's window and its in-place controls.
#include "list_box_ex.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QValidator>

namespace {

// Shows the editable rows in a QListWidget and edits one of them in a line edit laid over the
// viewport, with an optional browse button. The list passes mouse and key events to state_, which
// decides what happens and calls back into the row and editor methods here. The two controls
// report keys, clicks and focus losses to their owner through OnCtrlMsg and, for most messages,
// hide themselves on a non-zero answer. ShowEditor places, fills and focuses the controls;
// HideEditor takes them away but leaves the text readable.
constexpr int kTextIndent = 8;    // the row's text starts this far right of its left edge
constexpr int kEditInset = 5;     // the edit's left edge, and its right one without a button
constexpr int kButtonRoom = 30;   // what the edit leaves for the browse button
constexpr int kEditGrowth = 2;    // the edit and the button stand out above and below the row

// A row is one line: line breaks that a paste brings are dropped.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override
    {
        const qsizetype before = input.size();
        input.remove(QLatin1Char('\r'));
        input.remove(QLatin1Char('\n'));
        // The cursor moves back by the number of characters dropped: with "ab", CR, LF, "cd" and
        // the cursor at 6, it lands at 4.
        position = std::max(0, position - int(before - input.size()));
        return Acceptable;
    }
};

// Draws a row: the text 8 pixels in, one line, vertically centred; a selected row filled with
// the highlight colour, in the highlighted-text colour, with a focus rectangle.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        painter->setPen(selected ? palette.highlightedText().color() : palette.text().color());
        const QRect text_rect = option.rect.adjusted(kTextIndent, 0, 0, 0);
        painter->drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
        if (selected) {
            painter->setPen(QPen(palette.highlightedText().color(), 1, Qt::DotLine));
            // A one-pixel outline reaches one pixel past the rectangle's width and height, so it
            // is shrunk to stay inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    // The font's height and its leading.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics metrics(option.font);
        return {QStyledItemDelegate::sizeHint(option, index).width(),
                metrics.height() + metrics.leading()};
    }
};

// A QRect built from two points includes both, hence the -1: edges 5 and 170 cover pixels 5 to
// 169, and a neighbour may start at 170 without overlap.
QRect outside_row(const QRect& row, int left, int right_exclusive)
{
    return QRect(QPoint(left, row.top() - kEditGrowth),
                 QPoint(right_exclusive - 1, row.bottom() + kEditGrowth));
}

}  // namespace

CInPlaceEdit::CInPlaceEdit(InPlaceOwner& owner, QWidget* parent)
    : QLineEdit(parent), m_hWndOwner(owner)
{
    // setValidator does not take ownership; the edit as parent is what frees the validator.
    setValidator(new OneLineValidator(this));
    setTextMargins(2, 0, 0, 0);
    // A child not hidden explicitly would appear together with its parent.
    hide();
}

void CInPlaceEdit::ShowAt(const QRect& rect)
{
    if (isVisible() || rect.isEmpty())
        return;
    setGeometry(rect);
    show();
}

void CInPlaceEdit::Hide()
{
    // The owner may already have hidden the edit while answering a message; the Hide that follows
    // then stops here and does not move the focus again.
    if (!isVisible())
        return;
    hide();
    parentWidget()->parentWidget()->setFocus();   // the edit lies on the list's viewport
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Return and the keypad's Enter both count as kReturn. These keys are kept from QLineEdit,
    // which could let them go on to a surrounding dialog.
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    InPlaceCtrlMsg msg;
    msg.hwndFrom = window_id(this);
    msg.nCode = InPlaceCtrlMsg::kKeyPressed;
    msg.nParam = key == Qt::Key_Escape ? InPlaceCtrlMsg::kEscape : InPlaceCtrlMsg::kReturn;
    if (m_hWndOwner.OnCtrlMsg(msg) != 0)
        Hide();
}

// A window that merely loses its activation (a modal dialog opens over it) ends nothing: the
// focus comes back to the edit with it.
void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!isVisible() || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    InPlaceCtrlMsg msg;
    msg.hwndFrom = window_id(this);
    msg.nCode = InPlaceCtrlMsg::kFocusLost;
    // Qt has already switched focusWidget to the receiver when this event arrives, so the owner
    // can tell a move to its browse button from a real departure.
    msg.nParam = window_id(QApplication::focusWidget());
    if (m_hWndOwner.OnCtrlMsg(msg) != 0)
        Hide();
}

CInPlaceButton::CInPlaceButton(InPlaceOwner& owner, QWidget* parent)
    : QPushButton("...", parent), m_hWndOwner(owner)
{
    connect(this, &QPushButton::clicked, this, [this] { OnClicked(); });
    hide();
}

void CInPlaceButton::ShowAt(const QRect& rect)
{
    if (isVisible() || rect.isEmpty())
        return;
    setGeometry(rect);
    show();
}

void CInPlaceButton::Hide()
{
    if (!isVisible())
        return;
    hide();
    parentWidget()->parentWidget()->setFocus();
}

void CInPlaceButton::OnClicked()
{
    InPlaceCtrlMsg msg;
    msg.hwndFrom = window_id(this);
    msg.nCode = InPlaceCtrlMsg::kButtonClicked;
    msg.nParam = kControlId;
    // The owner's answer to a click may open a dialog that takes the focus; while the flag is set,
    // focusOutEvent does not report that as a loss that would end the edit.
    m_bClicking = true;
    m_hWndOwner.OnCtrlMsg(msg);
    m_bClicking = false;
}

void CInPlaceButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Escape on the button is reported just as from the edit, so it cancels the row's edit
    // whichever control has the focus.
    InPlaceCtrlMsg msg;
    msg.hwndFrom = window_id(this);
    msg.nCode = InPlaceCtrlMsg::kKeyPressed;
    msg.nParam = InPlaceCtrlMsg::kEscape;
    m_hWndOwner.OnCtrlMsg(msg);   // swallowed whatever the answer
}

void CInPlaceButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    if (!isVisible() || m_bClicking || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason)
        return;
    InPlaceCtrlMsg msg;
    msg.hwndFrom = window_id(this);
    msg.nCode = InPlaceCtrlMsg::kFocusLost;
    msg.nParam = window_id(QApplication::focusWidget());
    if (m_hWndOwner.OnCtrlMsg(msg) != 0)
        Hide();
}

// The list serves state_ as row store, editor and hooks at once; state_ keeps references to it and
// does not own it.
CListBoxEx::CListBoxEx(QWidget* parent) : QListWidget(parent), state_(*this, *this, *this)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Qt's own item editing is switched off, since state_ decides when a row is edited.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    CreateInPlaceControls();
}

CListBoxEx::~CListBoxEx()
{
    // Deleted while the list is still whole: left to QWidget's cleanup of children, the controls
    // would outlive the owner they refer to.
    DeleteInPlaceControls();
}

void CListBoxEx::CreateInPlaceControls()
{
    // Creates only what is absent, so repeated calls do no harm. Outside the browse style
    // m_pButton stays null, which the other methods read as "no button".
    if (!m_pEdit) {
        m_pEdit = new CInPlaceEdit(*this, viewport());
        m_pEdit->setFont(font());
    }
    if (m_dwEditStyle == kBrowseStyle && !m_pButton)
        m_pButton = new CInPlaceButton(*this, viewport());
}

void CListBoxEx::DeleteInPlaceControls()
{
    delete m_pEdit;
    m_pEdit = nullptr;
    delete m_pButton;
    m_pButton = nullptr;
}

// Both controls are rebuilt and any text in the edit is lost. state_ is not told, so change the
// style only while no row is being edited.
void CListBoxEx::SetEditStyle(std::uint32_t style)
{
    if (style == m_dwEditStyle)
        return;
    m_dwEditStyle = style;
    DeleteInPlaceControls();
    CreateInPlaceControls();
}

// Unlike SetEditorText, this acts only on a visible edit and also returns the focus to it.
void CListBoxEx::SetEditText(const std::string& text)
{
    if (m_pEdit->isVisible()) {
        m_pEdit->setText(QString::fromStdString(text));
        m_pEdit->setFocus();
    }
}

// The row must exist, as item() gives null for one out of range; state_ checks its rows before
// asking.
std::string CListBoxEx::RowText(int row) const
{
    return item(row)->text().toStdString();
}

std::uintptr_t CListBoxEx::RowData(int row) const
{
    return std::uintptr_t(item(row)->data(Qt::UserRole).toULongLong());
}

void CListBoxEx::InsertRow(int row, const std::string& text, std::uintptr_t row_data)
{
    auto* row_item = new QListWidgetItem(QString::fromStdString(text));
    row_item->setData(Qt::UserRole, qulonglong(row_data));
    // The list takes ownership of the item; a row equal to the count appends it.
    insertItem(row, row_item);
}

void CListBoxEx::RemoveRow(int row)
{
    // takeItem hands the item back to the caller, so it has to be deleted here.
    delete takeItem(row);
}

void CListBoxEx::SetRow(int row, const std::string& text, std::uintptr_t row_data)
{
    QListWidgetItem* row_item = item(row);
    row_item->setText(QString::fromStdString(text));
    row_item->setData(Qt::UserRole, qulonglong(row_data));
}

int CListBoxEx::SelectedRow() const
{
    // Several rows can be selected at once, and the current one may not be among them. The current
    // row wins if selected; otherwise the first entry of selectedItems is used, or -1 when there
    // is none.
    if (currentItem() && currentItem()->isSelected())
        return currentRow();
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CListBoxEx::SelectRow(int row)
{
    // ClearAndSelect drops any multiple selection, leaving just this row.
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void CListBoxEx::ShowEditor(int row, const std::string& text)
{
    // Scrolling comes first because the row's rectangle depends on the scroll position.
    scrollToItem(item(row));
    const QRect row_rect = visualItemRect(item(row));
    const int row_right = row_rect.left() + row_rect.width();
    // For a row from 0 to 200, the edit covers 5 to 169 and the button 170 to 194; without a
    // button the edit runs on to 194.
    const int edit_right = row_right - (m_pButton ? kButtonRoom : kEditInset);
    m_rcEdit = outside_row(row_rect, row_rect.left() + kEditInset, edit_right);
    m_pEdit->setText(QString::fromStdString(text));   // also empties the undo history
    m_pEdit->selectAll();
    m_pEdit->ShowAt(m_rcEdit);
    m_pEdit->setFocus();
    if (m_pButton) {
        m_rcButton = outside_row(row_rect, edit_right, row_right - kEditInset);
        m_pButton->ShowAt(m_rcButton);
    }
}

void CListBoxEx::HideEditor()
{
    if (m_pButton)
        m_pButton->Hide();
    m_pEdit->Hide();
    viewport()->update();
}

bool CListBoxEx::IsEditorVisible() const
{
    return m_pEdit->isVisible();
}

std::string CListBoxEx::EditorText() const
{
    // EndEdit reads this after HideEditor, so hiding must not clear the text.
    return m_pEdit->text().toStdString();
}

void CListBoxEx::SetEditorText(const std::string& text)
{
    m_pEdit->setText(QString::fromStdString(text));
}

bool CListBoxEx::IsOwnControl(std::uintptr_t window) const
{
    // 0 means that no window receives the focus, so it is refused before the comparison, in which
    // m_pButton may be null.
    return window != 0 && (window == window_id(m_pEdit) || window == window_id(m_pButton));
}

int CListBoxEx::RowAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    // A click below the last row gives -1, which also clears the current row in state_.
    return index.isValid() ? index.row() : -1;
}

void CListBoxEx::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        state_.OnLeftButtonDown(RowAt(event->position().toPoint()));
}

void CListBoxEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        state_.OnDoubleClick(RowAt(event->position().toPoint()));
}

void CListBoxEx::keyPressEvent(QKeyEvent* event)
{
    // Arrows with Alt stop at state_ even when moving is disallowed, so they do not shift the
    // selection; plain arrows fall through to QListWidget.
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (event->key()) {
    case Qt::Key_F2: state_.OnKey(ListKey::F2); return;
    case Qt::Key_Delete: state_.OnKey(ListKey::Delete); return;
    case Qt::Key_Up: if (alt) { state_.OnKey(ListKey::AltUp); return; } break;
    case Qt::Key_Left: if (alt) { state_.OnKey(ListKey::AltLeft); return; } break;
    case Qt::Key_Down: if (alt) { state_.OnKey(ListKey::AltDown); return; } break;
    case Qt::Key_Right: if (alt) { state_.OnKey(ListKey::AltRight); return; } break;
    default: break;
    }
    QListWidget::keyPressEvent(event);
}
