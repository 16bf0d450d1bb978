// The C compiler stand-in ("nemrath"): writes the assembly text and the debug side file.
#include "fake_call.h"
#include "tool_entries.h"

// Logs the whole record, then leaves the rest to FakeCall. Of the files named in the record only
// asmFile and debugFile are written; the others are just logged.
int VivavurIZE(CompileFileSetStruct r, unsigned* errors, unsigned* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("sourceFile", r.sourceFile);
    log.Text("asmFile", r.asmFile);
    log.Text("preprocFile", r.preprocFile);
    log.Text("objectFile", r.objectFile);
    log.Text("debugFile", r.debugFile);
    log.Text("optFile", r.optFile);
    log.Text("listFile", r.listFile);
    log.Number("generalFlags", r.generalFlags);
    log.Text("predefines", r.predefines);
    log.Text("includePath", r.includePath);
    // Casting to 32 bits first keeps a negative value at eight digits: -1 is logged as
    // "0xffffffff", not widened to sixteen.
    log.Number("maxErrors", static_cast<uint32_t>(r.maxErrors));
    log.Number("maxWarnings", static_cast<uint32_t>(r.maxWarnings));
    log.Number("chip", static_cast<uint32_t>(r.chip));
    log.Number("modelFlags", r.modelFlags);
    log.Number("codeModel", static_cast<uint32_t>(r.codeModel));
    log.Number("dataModel", static_cast<uint32_t>(r.dataModel));
    log.Number("genCodeModel", static_cast<uint32_t>(r.genCodeModel));
    log.Number("genDataModel", static_cast<uint32_t>(r.genDataModel));
    log.Number("codeGenFlags", r.codeGenFlags);
    log.Number("heapLength", static_cast<uint32_t>(r.heapLength));
    log.Number("stackLength", static_cast<uint32_t>(r.stackLength));
    log.Number("registerCount", static_cast<uint32_t>(r.registerCount));
    log.Number("optimizeFlags", r.optimizeFlags);
    log.Number("objectFlags", r.objectFlags);
    // The segment names stand between objectFlags and spare41 in the log, so this call's place
    // matters to a test that compares the lines in order.
    LogSegmentNames(log, r);
    log.Number("spare41", static_cast<uint32_t>(r.spare41));
    log.Number("reserved42", static_cast<uint32_t>(r.reserved42));
    log.Number("spare43", static_cast<uint32_t>(r.spare43));
    // This must follow the last log line, because the constructor writes the record to the log at
    // once; anything added later would be lost.
    FakeCall call("nemrath", log);
    return call.Finish(r.msgOut, "C", r.update, {r.asmFile, r.debugFile}, errors, warnings);
}
