// The overrun report of the bounded record view.
#include "read/record_view.h"

#include "write/text_format.h"

void RecordView::report_overrun()
{
    std::string label(module_label(module_));
    report_.error(ERR_OBJECT_FORMAT,
                  format_text("Item beyond the end of record %02XH in module '%s'", type_,
                              label.c_str()));
}
