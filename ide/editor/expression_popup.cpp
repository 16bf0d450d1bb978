/*
 * Builds an expression popup and runs it for an arrow button; a chosen entry's command number goes
 * to the combo while exec() still runs.
 */
#include "expression_popup.h"

#include <QCheckBox>
#include <QMenu>

#include "expression_menu.h"
#include "find_text_combo.h"

QMenu* load_expression_popup(int popup, CFindTextCombo& combo)
{
    const bool find_pieces = popup == kFindPiecesPopup;
    auto* menu = new QMenu(find_pieces ? "options" : "options2", &combo);
    for (const ExpressionMenuEntry& entry :
         find_pieces ? find_expression_menu() : replace_expression_menu()) {
        QAction* action = menu->addAction(QString::fromLatin1(entry.label));
        const int command = entry.command;
        action->setData(command);
        QObject::connect(action, &QAction::triggered, &combo,
                         [&combo, command] { combo.OnExpressionCommand(command); });
    }
    return menu;
}

void open_expression_menu(QCheckBox& regular_expression, QWidget& button, CFindTextCombo& combo,
                          int popup)
{
    regular_expression.setChecked(true);
    QMenu* menu = load_expression_popup(popup, combo);
    // Held until exec() has returned, since the chosen entry replaces this selection.
    combo.HoldSelection();
    menu->exec(button.mapToGlobal(QPoint(0, 0)));
    combo.ReleaseSelection();
    // The combo is the menu's parent, so without this a menu would be left behind at each press.
    delete menu;
}
