// The Go To dialog (4104, "Go To " with its trailing blank): one integer field for the line
// number. Text that is not an integer is refused and the dialog stays open.
#pragma once

#include "editor_dialog.h"

class QLineEdit;

namespace go_to_line_ids {
inline constexpr int kDialog = 4104;
inline constexpr int kGoTo = 1;   // the OK button
inline constexpr int kClose = 2;
inline constexpr int kLineNumber = 2103;
}  // namespace go_to_line_ids

class CGoToLineDialog : public EditorDialog {
    Q_OBJECT
public:
    explicit CGoToLineDialog(QWidget* parent);

    int LineNumber() const { return line_number_; }

protected:
    void accept() override;

private:
    QLineEdit* edit_;
    int line_number_ = 0;
};
