// The name fixer stand-in ("dravik"): writes its output file (argv[2]) and answers 1, success,
// unless the script says otherwise.
#include <string>

#include "fake_call.h"
#include "tool_entries.h"

int mainfunc(int argc, char** argv)
{
    RecordLog log;
    log.Number("argc", static_cast<uint32_t>(argc));
    for (int i = 0; i < argc; ++i)
        log.Text(("argv[" + std::to_string(i) + "]").c_str(), argv[i]);
    FakeCall call("dravik", log, 1);
    const char* output = argc > 2 ? argv[2] : nullptr;
    return call.Finish(nullptr, "DRAVIK", nullptr, {output});
}
