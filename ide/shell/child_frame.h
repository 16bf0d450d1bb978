// The frame of an editor window: one document, shown in up to 2 x 2 panes that the user may
// split and join. Every pane is a view of the same document, made by the document template.
#pragma once

#include <QMdiSubWindow>
#include <functional>

#include "shell_document.h"

class QSplitter;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 2;
    static constexpr int kMaxColumns = 2;
    static constexpr int kMinPaneSize = 30;

    // `may_close` is asked before the frame closes; it answers false to keep it open.
    CChildFrame(ShellDocument& document, const DocumentTemplate& tmpl,
                std::function<bool(CChildFrame*)> may_close);

    ShellDocument& Document() const { return document_; }

    // Lays the panes out in `rows` x `columns`, each limited to 1 or 2; the first pane stays.
    void SetSplit(int rows, int columns);
    // Window/Split: an unsplit window splits into four panes, a split one joins again.
    void ToggleSplit();
    int Rows() const;
    int Columns() const;
    int PaneCount() const;
    QWidget* Pane(int row, int column) const;
    // The pane with the focus, or the first.
    QWidget* ActivePane() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* MakeView();
    void UpdateCaption();

    ShellDocument& document_;
    const DocumentTemplate& template_;
    std::function<bool(CChildFrame*)> may_close_;
    QSplitter* rows_;
};
