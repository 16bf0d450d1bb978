// Scope records and module names.
#include "scopes.h"

#include "contents.h"
#include "object_format.h"
#include "record_view.h"
#include "run.h"

// The module's old name leaves the counts before the new one is looked up, so a module never
// counts against itself, even when the name stays the same. With modules A, B and B, renaming A to
// B returns 2.
std::size_t ModuleNames::rename(const LinkRun& run, LinkModule& module, const std::string& name)
{
    // Counted when the first scope arrives: by then (pass 5) every module of the link is known.
    if (!counted_) {
        for (const auto& m : run.modules)
            ++count_[m->name];
        counted_ = true;
    }
    --count_[module.name];
    std::size_t others = count_[name];
    ++count_[name];
    module.name = name;
    return others;
}

void read_scope_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    RecordView view(run.report, module, record);
    ByteCursor c = view.cursor();
    uint8_t fixed = c.u8();
    uint8_t block_type = c.u8();
    // The length byte does not count itself, hence the + 1.
    c.seek(std::size_t{fixed} + 1);
    std::string name = c.name();
    bool readable = view.inside(c);
    if (readable && block_type == BLOCK_MODULE_BEGIN && !name.empty()) {
        std::size_t others = run.module_names.rename(run, module, name);
        // A third module called B gives two warnings, one for each module already bearing the
        // name.
        for (std::size_t i = 0; i < others; ++i)
            run.report.warning(WARN_MODULE_NAME_NOT_UNIQUE, name);
    }
    // Called for an unreadable record too, and before the scope record is written.
    flush_held_content(run);
    if (readable && run.params.abs_debug_info())
        run.output.write_record(REC_SCOPE, record.body());
}
