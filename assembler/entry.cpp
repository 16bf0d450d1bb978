// The library's one exported function.
#include "parse/parser.h"
#include "passes.h"
#include "tool_entries.h"

int AsmCompileExported(AsmFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    return assemble_run(record, errors, warnings, asm_parse);
}
