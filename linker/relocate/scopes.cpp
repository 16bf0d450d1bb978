// Scope records and module names.
#include "relocate/scopes.h"

#include "relocate/contents.h"
#include "object_format.h"
#include "read/record_view.h"
#include "run.h"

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
    std::optional<RecordView::KindAndName> head =
        RecordView(run.report, module, record).kind_and_name();  // the kind is the block type
    if (head && head->kind == BLOCK_MODULE_BEGIN && !head->name.empty()) {
        // One warning for the module whose name others share, however many they are: a module
        // given a thousand times would otherwise fill the output with half a million lines.
        if (run.module_names.rename(run, module, head->name) > 0)
            run.report.warning(WARN_MODULE_NAME_NOT_UNIQUE, head->name);
    }
    flush_held_content(run);
    if (head && run.params.abs_debug_info())
        run.output.write_record(REC_SCOPE, record.body());
}
