// Menu 4006: popup "options" with the pieces of find expressions and "options2" with the
// references of replacement texts. Pressing an arrow button first checks the dialog's
// "Regular &expression" box, then opens the popup at the button's top-left corner; the chosen
// entry types its piece into the combo.
#pragma once

class CFindTextCombo;
class QCheckBox;
class QMenu;
class QWidget;

inline constexpr int kExpressionMenu = 4006;
inline constexpr int kFindPiecesPopup = 0;      // "options"
inline constexpr int kReplacePiecesPopup = 1;   // "options2"

// The popup (0 or 1) of menu 4006 whose entries go to `combo`; the caller owns it.
QMenu* load_expression_popup(int popup, CFindTextCombo& combo);

// Checks `regular_expression`, then runs the popup at `button`'s top-left corner until the
// user chooses or dismisses it.
void open_expression_menu(QCheckBox& regular_expression, QWidget& button, CFindTextCombo& combo,
                          int popup);
