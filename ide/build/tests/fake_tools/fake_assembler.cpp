// The assembler stand-in ("quissel"): writes the object file and the listing.
#include "fake_call.h"
#include "tool_entries.h"

// Logs the record's words by name, then passes the finished log to FakeCall, whose Finish supplies
// the return value and gets the pointers for the error and warning counts. Tests look words up by
// these names, so renaming one here makes their lookup yield "(missing)".
int AsmCompileExported(AsmFileSetStruct r, unsigned* errors, unsigned* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("sourceFile", r.sourceFile);
    log.Text("objectFile", r.objectFile);
    log.Text("listFile", r.listFile);
    log.Text("shownSourceFile", r.shownSourceFile);
    log.Text("preprocFile", r.preprocFile);
    log.Text("debugFile", r.debugFile);
    log.Number("asmFlags", r.asmFlags);
    log.Text("predefines", r.predefines);
    log.Text("includePath", r.includePath);
    // The cast turns signed words into 32-bit unsigned ones; a -1 would be logged as 4294967295.
    log.Number("codeModel", static_cast<uint32_t>(r.codeModel));
    log.Number("dataModel", static_cast<uint32_t>(r.dataModel));
    log.Number("registerCount", r.registerCount);
    log.Number("chip", static_cast<uint32_t>(r.chip));
    log.Number("objectFlags", r.objectFlags);
    log.Number("listingFlags", r.listingFlags);
    log.Text("listTitle", r.listTitle);
    log.Text("dateText", r.dateText);
    log.Number("pageWidth", static_cast<uint32_t>(r.pageWidth));
    log.Number("pageLength", static_cast<uint32_t>(r.pageLength));
    LogSegmentNames(log, r);
    log.Number("optimizeFlags", r.optimizeFlags);
    log.Number("spare37", static_cast<uint32_t>(r.spare37));
    log.Number("reserved38", static_cast<uint32_t>(r.reserved38));
    // Comes after the last log line because the call takes the log as its input.
    FakeCall call("quissel", log);
    return call.Finish(r.msgOut, "A", r.update, {r.objectFile, r.listFile}, errors, warnings);
}
