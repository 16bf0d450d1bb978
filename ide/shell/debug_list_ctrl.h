// The two-column list of the Variables and Watch bars: "Variable" takes a third of the list's
// width and "Value" the rest. Only the first divider can be dragged; "Value" then takes what
// the first column leaves. The list never scrolls sideways.
#pragma once

#include <QTableWidget>

struct DebugColumnWidths {
    int variable;
    int value;
};

// A third and two thirds of `width` (integer division each).
DebugColumnWidths split_debug_columns(int width);

class CDebugListCtrl : public QTableWidget {
    Q_OBJECT
public:
    CDebugListCtrl(QWidget* parent, int id, int width);

    int RememberedWidth() const { return m_nWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetColumns(int width);
    void OnSectionResized(int section, int old_size, int new_size);

    int m_nWidth = 0;
    bool laying_out_ = false;
};
