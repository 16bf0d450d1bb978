// The source file a "#line" line names: a change of file mid-unit is marked in the output.
#include "output/source_files.h"

#include "output/asm_writer.h"
#include "run.h"

void source_file_changed(CompileRun& run, const char* name)
{
    std::string next = name ? name : "";
    if (!run.current_file_name.empty() && run.current_file_name != next) {
        asm_file_finish(run, run.current_file_name.c_str());
        asm_file_start(run, next.c_str());
    }
    run.current_file_name = next;
}
