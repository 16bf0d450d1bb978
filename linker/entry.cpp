// The one exported entry of the linker library.
#include "link_call.h"
#include "tool_entries.h"

ExitCode LinkExported(LinkFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return link_call(record, errors, warnings);
}
