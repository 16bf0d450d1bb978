// Reads the source line by line without interpreting it.
#include "provisional_parse.h"

#include "line_end.h"
#include "run.h"

int provisional_parse(AsmRun& run)
{
    bool line_pending = false;
    for (;;) {
        int c = run.stop_requested ? -1 : run.source.get();
        if (line_pending) {
            ++run.line_number;  // the line ends when the next one is read
            line_pending = false;
        }
        if (c < 0)
            return 0;
        if (c == '\n') {
            end_of_line_step(run);
            line_pending = true;
        }
    }
}
