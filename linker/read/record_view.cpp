// The shared record head and the overrun report of the bounded record view.
#include "read/record_view.h"

#include "write/text_format.h"

void RecordView::report_overrun()
{
    std::string label(module_label(module_));
    report_.error(ERR_OBJECT_FORMAT,
                  format_text("Item beyond the end of record %02XH in module '%s'", type_,
                              label.c_str()));
}

std::optional<RecordView::KindAndName> RecordView::kind_and_name()
{
    ByteCursor c = cursor();
    uint8_t fixed = c.u8();
    uint8_t kind = c.u8();
    c.seek(std::size_t{fixed} + 1);
    std::string name = c.name();
    if (!inside(c))
        return std::nullopt;
    return KindAndName{kind, std::move(name)};
}
