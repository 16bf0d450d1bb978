// The compiler page's categories in the project sheet: the length checks, the optimization
// enabling, the data model values and the General Default.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "changed_fields.h"
#include "compiler_property_page.h"
#include "project_properties_sheet.h"
#include "sheet_fixture.h"

namespace {

class CompilerPages : public SheetFixture {
protected:
    std::unique_ptr<CProjectPropertiesSheet> sheet;

    // Gives category `index` of the compiler page in a new sheet. An earlier sheet is destroyed,
    // and its controls with it, so a test that opens twice must fetch its category again.
    CCategoryPage* Open(int index)
    {
        sheet = std::make_unique<CProjectPropertiesSheet>(settings, host);
        sheet->show();
        // The compiler page sits behind the assembler tab. Without this switch the page would not
        // count as displayed, and OK stores only what was displayed.
        sheet->Tabs()->setCurrentIndex(1);
        return ShowCategory(dynamic_cast<CCompilerPropertyPage*>(sheet->Page(1)), index);
    }
};

}  // namespace

TEST_F(CompilerPages, LengthsAtTheirLimitsAreStoredAndBeyondAreReported)
{
    CCategoryPage* advanced = Open(CCompilerPropertyPage::kAdvCodeGen);
    // Both texts are the largest accepted, 2^24 - 1 and 2^16 - 1; the second sheet tries one more
    // than each.
    ControlOf<QLineEdit>(advanced, 2337)->setText("16777215");
    ControlOf<QLineEdit>(advanced, 2339)->setText("65535");
    PressOk(*sheet);
    EXPECT_EQ(settings.CompilerSettings.GetHeapLength(), 16777215u);
    EXPECT_EQ(settings.CompilerSettings.GetStackLength(), 65535u);
    EXPECT_TRUE(prompt.shown.empty());

    advanced = Open(CCompilerPropertyPage::kAdvCodeGen);
    ControlOf<QLineEdit>(advanced, 2337)->setText("16777216");
    ControlOf<QLineEdit>(advanced, 2339)->setText("65536");
    ControlOf<QCheckBox>(advanced, 2232)->setChecked(true);   // stored after the lengths
    PressOk(*sheet);
    EXPECT_FALSE(sheet->isVisible());
    // The old lengths stay. Here they equal the limits; the cases in CompilerValues that start
    // from 7 and 9 tell keeping from cutting down to the limit.
    EXPECT_EQ(settings.CompilerSettings.GetHeapLength(), 16777215u);
    EXPECT_EQ(settings.CompilerSettings.GetStackLength(), 65535u);
    EXPECT_EQ(settings.CompilerSettings.GetWordAccessSfr(), 1);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Please enter an integer between 0 and 16777215.");
    EXPECT_EQ(prompt.shown[1].text, "Please enter an integer between 0 and 65535.");
}

TEST_F(CompilerPages, UntickingBasicOptimizationDisablesFourBoxesThatKeepTheirTicks)
{
    using C = CCompilerSettings;
    // Set before Open, so the boxes come up ticked. The four setters share one signature, which
    // lets a braced list of member pointers be walked.
    for (auto setter : {&C::SetNopElimination, &C::SetPeephole, &C::SetInstrShortening,
                        &C::SetDeadCodeElim})
        (settings.CompilerSettings.*setter)(1);
    CCategoryPage* optimization = Open(CCompilerPropertyPage::kOptimization);
    ControlOf<QCheckBox>(optimization, 2238)->click();
    for (int id : {2239, 2240, 2241, 2242}) {
        SCOPED_TRACE(id);
        auto* box = ControlOf<QCheckBox>(optimization, id);
        EXPECT_FALSE(box->isEnabled());
        EXPECT_TRUE(box->isChecked());
    }
    // Taken after the click and before OK: clicking changes only the controls, so BasicOpt is
    // still on in this copy and shows up as the one difference.
    const CCompilerSettings before = settings.CompilerSettings;
    PressOk(*sheet);
    EXPECT_EQ(changed_fields(before, settings.CompilerSettings), Names{"BasicOpt"});
    EXPECT_EQ(settings.CompilerSettings.GetBasicOpt(), 0);
}

TEST_F(CompilerPages, DataModelValuesFollowTheControlOrder)
{
    // The stored value is the control's distance from 2212, so 2215 gives 3. Each case opens a new
    // sheet on what the last one stored.
    const struct {
        int control;
        int value;
    } kCases[] = {{2212, 0}, {2213, 1}, {2214, 2}, {2215, 3}, {2216, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.control);
        ControlOf<QRadioButton>(Open(CCompilerPropertyPage::kCodeGen), c.control)->click();
        PressOk(*sheet);
        EXPECT_EQ(settings.CompilerSettings.GetDataModel(), c.value);
    }
    // Huge stands alone in the third column, Medium at the top of the second.
    CCategoryPage* code_gen = Open(CCompilerPropertyPage::kCodeGen);
    // x() and y() count from the parent widget, so the comparison needs all these buttons to have
    // the same parent.
    EXPECT_GT(code_gen->Control(2216)->x(), code_gen->Control(2215)->x());
    EXPECT_EQ(code_gen->Control(2214)->y(), code_gen->Control(2212)->y());
}

TEST_F(CompilerPages, GeneralDefaultSetsTheLimitsAndKeepsTheDefines)
{
    settings.CompilerSettings.SetDefines("X=1\r\nY\r\n");
    // 7 lies apart from the Default's 100, so the reset is visible.
    settings.CompilerSettings.SetMaxWarnings(7);
    CCategoryPage* general = Open(CCompilerPropertyPage::kGeneral);
    auto* warnings = ControlOf<QSpinBox>(general, 2333);
    EXPECT_EQ(warnings->value(), 7);
    EXPECT_EQ(warnings->maximum(), 250);
    EXPECT_EQ(ControlOf<QSpinBox>(general, 2335)->maximum(), 100);
    EXPECT_EQ(ControlOf<QPlainTextEdit>(general, 2177)->toPlainText(), "X=1\nY\n");
    ControlOf<QPushButton>(general, 2208)->click();
    EXPECT_EQ(warnings->value(), 100);
    EXPECT_EQ(ControlOf<QSpinBox>(general, 2335)->value(), 25);
    PressOk(*sheet);
    // The untouched text went to the edit with LF and came back with CR LF, final line end
    // included.
    EXPECT_EQ(settings.CompilerSettings.GetDefines(), "X=1\r\nY\r\n");
    EXPECT_EQ(settings.CompilerSettings.GetMaxWarnings(), 100u);
    EXPECT_EQ(settings.CompilerSettings.GetMaxErrors(), 25u);
}
