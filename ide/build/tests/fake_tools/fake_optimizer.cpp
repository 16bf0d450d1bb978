// The optimizer stand-in ("siltern"): writes the optimized text.
#include "fake_call.h"
#include "tool_entries.h"

// Logs the record and has Finish write outputFile. The input is never read, so the output is the
// fixed line "O output" whatever the input holds.
int AsmOptimizeExported(OptFileSetStruct r, unsigned* errors, unsigned* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("inputFile", r.inputFile);
    log.Text("outputFile", r.outputFile);
    // Spare and reserved words are logged too, so a test can check what the host puts in them.
    log.Number("spare4", static_cast<uint32_t>(r.spare4));
    log.Number("spare5", static_cast<uint32_t>(r.spare5));
    log.Number("asmFlags", r.asmFlags);
    log.Number("spare7", static_cast<uint32_t>(r.spare7));
    log.Number("spare8", static_cast<uint32_t>(r.spare8));
    log.Number("codeModel", static_cast<uint32_t>(r.codeModel));
    log.Number("dataModel", static_cast<uint32_t>(r.dataModel));
    log.Number("registerCount", r.registerCount);
    log.Number("chip", static_cast<uint32_t>(r.chip));
    log.Number("optimizeFlags", r.optimizeFlags);
    log.Number("spare14", static_cast<uint32_t>(r.spare14));
    log.Number("reserved15", static_cast<uint32_t>(r.reserved15));
    FakeCall call("siltern", log);
    // The counts written back are 0 unless the script has a counts line.
    return call.Finish(r.msgOut, "O", r.update, {r.outputFile}, errors, warnings);
}
