// The name fixer's entry, exported under its plain name.
#include "name_fixer.h"
#include "tool_entries.h"

int mainfunc(int argc, char** argv)
{
    try {
        return run_name_fixer(argc, argv);
    } catch (...) {
        // nothing may escape to the host
        say(name_fix_text::kFailed);
        return 0;
    }
}
