// Scope records and module names.
#include "relocate/scopes.h"

#include "relocate/contents.h"
#include "object_format.h"
#include "object_format/module_records.h"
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
    RecordView view(run.report, module, record);
    ByteCursor body = view.cursor();
    ScopeBody scope = ScopeBody::decode(body);
    bool whole = view.inside(body);
    if (whole && scope.block_type == BLOCK_MODULE_BEGIN && !scope.name.empty()) {
        // One warning for the module whose name others share, however many they are: a module
        // given a thousand times would otherwise fill the output with half a million lines.
        std::string name(scope.name);
        if (run.module_names.rename(run, module, name) > 0)
            run.report.warning(WARN_MODULE_NAME_NOT_UNIQUE, name);
    }
    flush_held_content(run);
    if (whole && run.params.abs_debug_info())
        run.output.write_record(REC_SCOPE, record.body());
}
