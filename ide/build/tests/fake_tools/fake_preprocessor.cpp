// The preprocessor stand-in ("brantle"): writes the preprocessed file.
#include "fake_call.h"
#include "tool_entries.h"

// Source, defines and include path are only logged; nothing is preprocessed, and the output file
// gets the fixed line "P output".
int CppCompExported(CppFileSetStruct r, unsigned* errors, unsigned* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("sourceFile", r.sourceFile);
    log.Text("outputFile", r.outputFile);
    log.Number("cppFlags", r.cppFlags);
    log.Text("defines", r.defines);
    log.Text("includePath", r.includePath);
    log.Number("spare7", static_cast<uint32_t>(r.spare7));
    log.Number("reserved8", static_cast<uint32_t>(r.reserved8));
    log.Number("sourceKind", static_cast<uint32_t>(r.sourceKind));
    FakeCall call("brantle", log);
    // A no-output line suppresses this file but not the messages, counts or answer.
    return call.Finish(r.msgOut, "P", r.update, {r.outputFile}, errors, warnings);
}
