// The version check. Bytes 0, 1, 3 and 4 of the body are not examined.
#include "read/version_check.h"

#include "object_format/module_records.h"
#include "run.h"
#include "write/text_format.h"

namespace {

bool version_acceptable(std::span<const uint8_t> body)
{
    if (!VersionBody::has_version_text(body))
        return false;
    ByteCursor c(body);
    return VersionBody::decode(c).level == kVersionLevel;  // the text's length is not judged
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
