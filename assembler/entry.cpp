// The library's one exported function.
#include "passes.h"
#include "provisional_parse.h"
#include "tool_entries.h"

int AsmCompileExported(AsmFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return assemble_run(record, errors, warnings, provisional_parse);
}
