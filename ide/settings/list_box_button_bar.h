// The strip above an editable list: its label on the left, and on the right four 22 x 20
// buttons New, Delete, Move Up and Move Down that act on the bound list. The button under the
// mouse is drawn raised, the one held down sunken; each has its name as a tool tip.
#pragma once

#include <QRect>
#include <QWidget>
#include <array>

#include "list_box_edit_state.h"

class CListBoxEx;

class CListBoxExButtonBar : public QWidget {
public:
    static constexpr int kNone = 4;   // no button highlighted
    static constexpr int kButtonWidth = 22;
    static constexpr int kButtonHeight = 20;

    CListBoxExButtonBar(const QString& label, QWidget* parent = nullptr);

    void SetList(CListBoxEx* list) { m_pList = list; }
    const QRect& ButtonRect(int index) const { return m_arcButtons[std::size_t(index)]; }
    int HotButton() const { return m_nHot; }
    bool IsPressed() const { return m_bPressed; }
    // The button at a point of the bar, kNone when none.
    int ButtonAt(const QPoint& point) const;
    // The tool tip text of a button.
    static QString ToolText(int index);
    // Runs a button's command on the bound list.
    void RunCommand(int index);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Layout();
    void SetHot(int index);

    CListBoxEx* m_pList = nullptr;
    int m_nHot = kNone;
    bool m_bPressed = false;
    std::array<QRect, 4> m_arcButtons;
};
