// The output of a unit the parser accepted. The string constants are collected from the
// expression stage's list first, since the constant and data areas write the collected list.
#include "parse/unit_output.h"

#include "declare/unit_end.h"
#include "expr/expressions.h"
#include "output/module_output.h"
#include "run.h"

void write_module(CompileRun& run)
{
    collect_string_constants(run);
    settle_file_objects(run);
    write_module_text(run);
}

void write_assembly_file(CompileRun& run)
{
    write_module(run);
    // A failed write is reported when the run puts its outputs in place.
    if (run.files.assembly)
        run.files.assembly->write(run.output.assembly);
}
