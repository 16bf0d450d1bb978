// Message records: filled field by field, each text cut to leave room for its terminator.
#include "message_log.h"

#include <algorithm>
#include <cstring>

namespace ecpp {

void copy_field(char* field, std::size_t room, std::string_view text)
{
    // `room` must be at least 1, or `room - 1` wraps round. With a room of 4, "abcdef" keeps "abc"
    // and one zero.
    std::size_t length = std::min(text.size(), room - 1);
    std::memcpy(field, text.data(), length);
    // Clears the whole rest of the field, not one byte, so no old bytes stay in a record.
    std::memset(field + length, 0, room - length);
}

void MessageLog::report(Msg id, Place place, std::string_view first, std::string_view second)
{
    const MessageRow& row = message_row(id);
    if (row.kind == MessageKind::Error)
        ++errors_;
    else
        ++warnings_;
    if (records_.size() >= kMaxRecords)
        return;
    ConvertErrInfo record{};
    record.type = static_cast<int32_t>(row.kind);
    copy_field(record.file, sizeof record.file, place.file ? *place.file : std::string());
    record.line = place.line;
    record.number = row.number;
    copy_field(record.text, sizeof record.text, message_text(id, first, second));
    records_.push_back(record);
}

void MessageLog::report_run_failure(Msg id, std::string_view name, std::string_view second)
{
    run_failed_ = true;
    std::string file(name);
    // `report` copies the name into the record, so the local string need only outlive the call.
    report(id, {&file, 0}, name, second);
}

int MessageLog::result() const
{
    // Asked first, because a run failure also counts as an error and would otherwise answer 2.
    if (run_failed_)
        return 3;
    return errors_ ? 2 : 0;
}

}  // namespace ecpp
