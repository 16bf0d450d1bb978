// The Options sheet: the Editor, Format and Directories pages, OK and Cancel.
#pragma once

#include "options_context.h"
#include "settings_sheet.h"

// Forward declarations are enough for pointers and references; code that uses a page must include
// that page's own header.
class COptionsEditorPropertyPage;
class COptionsFormatPropertyPage;
class COptionDirsPropPage;

inline constexpr const char* kOptionsCaption = "Options";

class COptionsPropertySheet : public CSettingsSheet {
public:
    COptionsPropertySheet(OptionsContext& context, QWidget* parent = nullptr);

    COptionsEditorPropertyPage& EditorPage() const { return *editor_; }
    COptionsFormatPropertyPage& FormatPage() const { return *format_; }
    COptionDirsPropPage& DirsPage() const { return *dirs_; }

private:
    // Set once in the constructor's initializer list, so the page accessors dereference them
    // without a null check.
    COptionsEditorPropertyPage* editor_;
    COptionsFormatPropertyPage* format_;
    COptionDirsPropPage* dirs_;
};
