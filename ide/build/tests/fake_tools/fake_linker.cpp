// The linker stand-in ("warbeck"): writes the output file and, when the map file is on, the
// map. It never calls the progress callback, as the real linker doesn't.
#include "fake_call.h"
#include "tool_entries.h"

// Logs the record with its lists spread out, one line for each entry, then lets FakeCall carry out
// the script. The object files and libraries are only named in the log, never opened.
ExitCode LinkExported(LinkFileSetStruct r, unsigned int* errors, unsigned int* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Names("objectList", r.objectList);
    log.Names("libraryList", r.libraryList);
    log.Text("outputFile", r.outputFile);
    log.Text("mapFile", r.mapFile);
    log.Number("linkFlags", r.linkFlags);
    log.Text("libraryPath", r.libraryPath);
    log.Number("codeMax", r.codeMax);
    log.Number("dataMax", r.dataMax);
    log.Number("xdataMax", r.xdataMax);
    log.Number("dataOnChipMax", r.dataOnChipMax);
    log.Ranges("codeRanges", r.codeRanges);
    log.Ranges("dataRanges", r.dataRanges);
    log.Attributes("attributeList", r.attributeList);
    log.Placement("codeSegList", r.codeSegList);
    log.Placement("dataSegList", r.dataSegList);
    log.Placement("xdataSegList", r.xdataSegList);
    log.Placement("linkCodeSegList", r.linkCodeSegList);
    log.Number("absFlags", r.absFlags);
    log.Number("outputFormat", r.outputFormat);
    log.Number("mapFlags", r.mapFlags);
    log.Number("pageWidth", r.pageWidth);
    log.Number("pageLength", r.pageLength);
    log.Number("extraFlags", r.extraFlags);
    log.Number("reserved25", r.reserved25);
    FakeCall call("warbeck", log);
    // Bit 2 of mapFlags decides: 3 passes mapFile on, 1 passes null, which Finish skips. The log
    // shows mapFile either way.
    const char* map = (r.mapFlags & 2u) ? r.mapFile : nullptr;
    // Finish calls r.update only if the script asks for wait-cancel; in other calls the pointer is
    // just logged.
    return static_cast<ExitCode>(
        call.Finish(r.msgOut, "L", r.update, {r.outputFile, map}, errors, warnings));
}
