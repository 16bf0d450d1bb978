// The messages of one translation, kept as the records the host asks for afterwards. The log
// keeps the first kMaxRecords records and counts every message, so a source with more errors
// than records still answers 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "convert_err_info.h"
#include "messages.h"

namespace ecpp {

// The host's message buffer holds this many records.
inline constexpr std::size_t kMaxRecords = 100;

// Where a message points: `file` null for a message about the run as a whole.
struct Place {
    const std::string* file = nullptr;
    int line = 0;
};

class MessageLog {
public:
    void report(Msg id, Place place, std::string_view first = {}, std::string_view second = {});
    // A message that makes the whole run fail (result 3): bad arguments, unreadable files.
    void report_run_failure(Msg id, std::string_view name, std::string_view second = {});

    unsigned errors() const { return errors_; }
    unsigned warnings() const { return warnings_; }
    const std::vector<ConvertErrInfo>& records() const { return records_; }
    // 3 after a run failure, 2 with errors, else 0 (warnings alone do not fail a source).
    int result() const;

private:
    std::vector<ConvertErrInfo> records_;
    unsigned errors_ = 0;
    unsigned warnings_ = 0;
    bool run_failed_ = false;
};

// Copies `text` into a field of `room` bytes, cut so that its terminator fits.
void copy_field(char* field, std::size_t room, std::string_view text);

}  // namespace ecpp
