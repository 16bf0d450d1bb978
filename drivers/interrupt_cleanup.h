// Ctrl+C or a kill while a tool runs: the run's temporaries go before the process ends, so
// that no half-written output, hidden temporary or intermediate file stays behind.
#pragma once

// Installs the handler for SIGINT and SIGTERM. It removes every entered temporary, then lets
// the signal end the process as it would have, with the status that tells a shell so.
void remove_temporaries_on_interrupt();
