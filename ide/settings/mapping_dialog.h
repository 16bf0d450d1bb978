// The Code Mapping and Data Mapping dialogs: the CODE or DATA memory map of the open project's
// linker options as an editable list, one row per address range, with a button bar to add,
// delete and move rows and a browse button on the row being edited that opens the range
// picker. A row is checked when its editing ends (a bad one is reported and emptied, and so
// removed) and again at OK, which stores the good rows as the new map at once: the map stays
// whatever becomes of the settings sheet, and the project counts as changed.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "address_maxima.h"
#include "list_box_ex.h"
#include "mapping_ranges.h"

class CLinkerSettings;
class CListBoxExButtonBar;

// What the mapping dialogs edit: the open project's linker options, the start-up maxima that
// bound the rows, whom to tell, and how the project is marked as changed.
struct MappingContext {
    CLinkerSettings* settings = nullptr;
    AddressMaxima maxima;
    UserPrompt* prompt = nullptr;
    std::function<void()> mark_modified;
    // Runs the range picker; the picked text, or none when it was cancelled. Left empty, the
    // picker window itself runs.
    std::function<std::optional<std::string>(QWidget* parent, MapSpace space)> pick_range;
};

// The list of a mapping dialog: it checks a row when its editing ends and fills the row from
// the range picker.
class CMapListBox : public CListBoxEx {
public:
    CMapListBox(MapSpace space, const MappingContext& context, QWidget* parent);

    bool OnEndEdit(int row, bool cancelled) override;
    void OnBrowseButton(int row) override;

private:
    std::optional<std::string> PickRange();

    MapSpace space_;
    const MappingContext& context_;
};

class CCodeMapListBox : public CMapListBox {
public:
    CCodeMapListBox(const MappingContext& context, QWidget* parent)
        : CMapListBox(MapSpace::Code, context, parent)
    {
    }
};

class CDataMapListBox : public CMapListBox {
public:
    CDataMapListBox(const MappingContext& context, QWidget* parent)
        : CMapListBox(MapSpace::Data, context, parent)
    {
    }
};

class CMappingDlg : public QDialog {
public:
    CMapListBox* List() const { return list_; }
    CListBoxExButtonBar* ButtonBar() const { return bar_; }

    // Stores the good rows as the map, marks the project changed and closes.
    void accept() override;

protected:
    CMappingDlg(QWidget* parent, MapSpace space, const MappingContext& context);

private:
    void OnInitDialog();
    std::uint32_t Maximum() const;

    MapSpace space_;
    MappingContext context_;
    CMapListBox* list_;
    CListBoxExButtonBar* bar_;
};

class CCodeMappingDlg : public CMappingDlg {
public:
    CCodeMappingDlg(QWidget* parent, const MappingContext& context);
};

class CDataMappingDlg : public CMappingDlg {
public:
    CDataMappingDlg(QWidget* parent, const MappingContext& context);
};
