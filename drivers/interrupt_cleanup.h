// Ctrl+C, a kill, a closed terminal or a closed pipe while a tool runs: the run's temporaries
// go before the process ends, so that no half-written output, hidden temporary or
// intermediate file stays behind.
#pragma once

// Installs the handler for SIGINT, SIGTERM, SIGHUP and SIGQUIT. It removes every entered
// temporary, then lets the signal end the process as it would have, with the status that
// tells a shell so. SIGPIPE is ignored: a reader that goes away (`velcor a.c b.c | head -1`)
// makes the writes to standard output fail instead, so every source is still done, and the
// run ends with the failure that lost messages are ("Can't write the messages to the standard
// output: Broken pipe", exit code 2).
void remove_temporaries_on_interrupt();
