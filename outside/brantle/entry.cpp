// The preprocessor library's one exported entry.
#include "preprocess_run.h"
#include "tool_entries.h"

int CppCompExported(CppFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return preprocess_record(record, errors, warnings);
}
