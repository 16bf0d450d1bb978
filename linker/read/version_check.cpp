// The version check. Bytes 0, 1, 3 and 4 of the body are not examined.
#include "read/version_check.h"

#include <algorithm>

#include "run.h"
#include "write/text_format.h"

namespace {

constexpr std::size_t kLevelOffset = 2;
constexpr std::size_t kTextOffset = 5;

bool version_acceptable(std::span<const uint8_t> body)
{
    if (body.size() < kTextOffset + kVersionText.size())
        return false;
    return body[kLevelOffset] == kVersionLevel &&
           std::equal(kVersionText.begin(), kVersionText.end(), body.begin() + kTextOffset);
}

}  // namespace

void check_version_record(LinkRun& run, const LinkModule& module, const ObjectRecord& record)
{
    if (version_acceptable(record.body()))
        return;
    std::string label(module_label(module));
    run.report.fatal(ERR_OBJECT_FORMAT,
                     format_text("%s is not compatible with current linker version",
                                 label.c_str()));
}
