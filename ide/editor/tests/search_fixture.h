// What the search tests share: documents opened from small files with a view each, the dialogs
// driven while they run modally, and the message boxes answered by the host's recording prompt.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "fake_editor_host.h"
#include "sample_view.h"
#include "scratch_dir.h"

// Runs `step` on the modal dialog once it shows; a dialog still open afterwards is cancelled,
// so that no test waits for a user.
template <typename Dialog>
void when_dialog_opens(std::function<void(Dialog&)> step)
{
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        EXPECT_NE(dialog, nullptr) << "no dialog of the expected kind opened";
        if (dialog)
            step(*dialog);
        if (auto* open = qobject_cast<QDialog*>(modal); open && open->isVisible())
            open->reject();
    });
}

// Runs `step` on the popup menu once it shows, then closes the menu (as a dismissal when the
// step chose nothing).
inline void when_menu_opens(std::function<void(QMenu&)> step)
{
    QTimer::singleShot(0, [step] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << "no menu opened";
        if (!menu)
            return;
        step(*menu);
        menu->close();
    });
}

// The menu's entry with `text`.
inline QAction* menu_entry(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

struct SearchTest : testing::Test {
    CSampleDoc& Open(const std::string& name, std::string_view text)
    {
        CSampleDoc& document = host.MakeDocument();
        EXPECT_TRUE(document.OnOpenDocument(dir.write_text(name, text)));
        return document;
    }
    CSampleView& ViewOf(CSampleDoc& document, QWidget* parent = nullptr)
    {
        views.push_back(std::make_unique<CSampleView>(document, parent));
        return *views.back();
    }
    CSampleView& OpenView(const std::string& name, std::string_view text)
    {
        return ViewOf(Open(name, text));
    }
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const RecordingPrompt::Shown& shown : host.prompt.shown)
            texts.push_back(shown.text);
        return texts;
    }
    static std::pair<TextPosition, TextPosition> SelectionOf(const CSampleView& view)
    {
        TextPosition start, end;
        view.GetSelection(start, end);
        return {start, end};
    }
    static bool HasMarker(const CSampleView& view, int line, int marker)
    {
        return view.SendScintilla(QsciScintillaBase::SCI_MARKERGET,
                                  static_cast<unsigned long>(line)) &
               (1 << marker);
    }

    ScratchDir dir;
    FakeEditorHost host;
    std::vector<std::unique_ptr<CSampleView>> views;
};
