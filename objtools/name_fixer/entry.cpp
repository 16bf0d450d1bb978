// The name fixer's entry, exported under its plain name.
#include "kernel/tool_entry.h"
#include "name_fixer.h"
#include "tool_entries.h"

int mainfunc(int argc, char** argv)
{
    return kernel::run_argument_entry(argc, argv, run_name_fixer, 0,
                                      [] { say(name_fix_text::kFailed); });
}
