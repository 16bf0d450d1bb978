// The librarian stand-in ("hebrom"): create writes an empty library, add appends the content of
// each object of the add list to it, so a test reads what was added as it was at that moment.
#include "fake_call.h"
#include "tool_entries.h"

namespace {

void carry_out(const LibFileSetStruct& r)
{
    if (!r.libraryFile)
        return;
    if (r.command == LIB_CREATE)
        write_fake_file(r.libraryFile, "library\n");
    if (r.command == LIB_ADD)
        for (const AddListNode* node = r.addList; node; node = node->next)
            append_fake_file(r.libraryFile, read_fake_file(node->name));
}

}  // namespace

ExitCode LibExported(LibFileSetStruct r, unsigned int* errors, unsigned int* warnings)
{
    RecordLog log;
    log.Callback("msgOut", reinterpret_cast<const void*>(r.msgOut));
    log.Callback("update", reinterpret_cast<const void*>(r.update));
    log.Text("libraryFile", r.libraryFile);
    log.AddNames("addList", r.addList);
    log.Names("moduleList", r.moduleList);
    log.Text("extractTarget", r.extractTarget);
    log.Text("listFile", r.listFile);
    log.Number("libFlags", r.libFlags);
    log.Number("command", r.command);
    log.Number("listFlags", r.listFlags);
    log.Number("spare10", static_cast<uint32_t>(r.spare10));
    log.Number("reserved11", static_cast<uint32_t>(r.reserved11));
    FakeCall call("hebrom", log);
    if (call.WritesOutputs())
        carry_out(r);
    return static_cast<ExitCode>(call.Finish(r.msgOut, "HEBROM", r.update, {}, errors, warnings));
}
