// The range picker "Linker General Options" that the browse button of a mapping row opens: a
// start and a stop address, each chosen from the 4 KB blocks of the space. It does not compare
// the two; the row check does when editing ends.
#pragma once

#include <QDialog>
#include <string>

#include "address_maxima.h"
#include "mapping_ranges.h"

class QListWidget;

class CMapRangeDlg : public QDialog {
public:
    // The blocks run up to the CODE or the DATA maximum, by the space.
    CMapRangeDlg(QWidget* parent, MapSpace space, const AddressMaxima& maxima);

    // The picked range: the start, "-" and the stop; empty before OK.
    const std::string& GetRange() const { return range_; }
    QListWidget* StartList() const { return start_list_; }
    QListWidget* StopList() const { return stop_list_; }

    void accept() override;

private:
    QListWidget* start_list_;
    QListWidget* stop_list_;
    std::string range_;
};
