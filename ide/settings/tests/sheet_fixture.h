// A project with its settings, a prompt that records what the pages report, the help requests
// they make, and helpers that reach a category's controls by id.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <vector>

#include "category_container.h"
#include "common_prj_settings.h"
#include "event_wait.h"
#include "recording_prompt.h"
#include "settings_host.h"

class SheetFixture : public ::testing::Test {
protected:
    RecordingPrompt prompt;
    std::vector<std::uint32_t> help_requests;
    SettingsHost host{prompt, [this](std::uint32_t id) { help_requests.push_back(id); }};
    CCommonPrjSettings settings{ProjectDefaults{"/opt/inc", "/opt/lib", {}}};

    // Shows category `index` of `page` as a choice in its combo box would, and gives it.
    static CCategoryPage* ShowCategory(CCategoryContainer* page, int index)
    {
        page->CategoryCombo()->setCurrentIndex(index);
        return page->Category(index);
    }

    template <class Widget>
    static Widget* ControlOf(CCategoryPage* page, int id)
    {
        Widget* widget = page->ControlAs<Widget>(id);
        EXPECT_NE(widget, nullptr) << "control " << id;
        return widget;
    }

    // Gives `control` the keyboard focus as a click would.
    static void FocusOn(QDialog& sheet, QWidget* control)
    {
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet, kEventWaitLimitMs));
        control->setFocus(Qt::MouseFocusReason);
    }

    static void PressOk(QDialog& sheet)
    {
        sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
};
