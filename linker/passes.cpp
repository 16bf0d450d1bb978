// The pass loop, the steps between passes, and the dispatch of records by type.
#include "passes.h"

#include "relocate/contents.h"
#include "relocate/debug_records.h"
#include "relocate/fixups.h"
#include "locate/groups.h"
#include "read/input_files.h"
#include "read/library_search.h"
#include "locate/locator.h"
#include "write/map_file.h"
#include "write/memory_map.h"
#include "read/record_reader.h"
#include "run.h"
#include "relocate/scopes.h"
#include "locate/segments.h"
#include "resolve/symbols.h"
#include "write/text_format.h"
#include "read/version_check.h"

namespace {

constexpr int kLastSymbolPass = 4;

void copy_to_output(LinkRun& run, const ObjectRecord& record)
{
    run.output.write_record(record.type, record.body());
}

// Takes library modules while externals stay unresolved. Each module taken is read through
// passes 0 to 4 at once, so its own externals take part in the next search.
void take_library_modules(LinkRun& run)
{
    while (run.symbols.any_unresolved()) {
        std::unique_ptr<LinkModule> member = run.library_search.take_next(run);
        if (!member)
            return;
        for (int pass = 0; pass <= kLastSymbolPass; ++pass)
            read_module_in_pass(run, *member, pass);
        run.modules.push_back(std::move(member));
        run.symbols.resolve(run.modules);
    }
}

// After pass 4 every symbol of the object files is known: match them, bring in what the
// libraries add, and report what stays wrong.
void match_symbols(LinkRun& run)
{
    run.symbols.resolve(run.modules);
    take_library_modules(run);
    report_duplicate_publics(run);
    report_unresolved_externals(run);
}

// Between pass 4 and pass 5 every module of the link is known, library members included:
// the segments are placed and the publics become addresses before any content is read.
void between_passes(LinkRun& run, int pass)
{
    if (pass == kLastSymbolPass) {
        match_symbols(run);
        if (run.params.map_on())
            run.map.start(run);
        LocationLayouts layouts = locate_all(run);
        write_memory_maps(run, layouts);
        relocate_publics(run);
        if (run.params.map_on() && run.params.map_cross_reference())
            write_cross_reference(run);
    } else if (pass == kLastModulePass) {
        flush_held_content(run);  // the last content of the link has had all its fixups
    } else if (pass == kOutputEndPass) {
        run.output.write_end();
    }
}

}  // namespace

void link(LinkRun& run)
{
    build_image(run);
    place_output(run);
}

void build_image(LinkRun& run)
{
    check_command_line(run);
    run.output.open(run.report, run.params.output_file());
    build_module_list(run);
    // Every library named is opened and its index read as the link starts, so that one that
    // is missing, unreadable or no library is reported whether or not a symbol needs it.
    open_libraries(run);
    refuse_outputs_over_inputs(run);
    run.library_search.read_dictionaries(run);
    for (int pass = 0; pass <= kOutputEndPass; ++pass) {
        // The list grows after pass 4: passes 5 and 6 read the library members too.
        for (std::size_t m = 0; pass < kOutputEndPass && m < run.modules.size(); ++m)
            read_module_in_pass(run, *run.modules[m], pass);
        between_passes(run, pass);
    }
    close_libraries(run);
    run.map.finish(run);
}

void place_output(LinkRun& run)
{
    if (run.report.result() <= EXIT_WARNINGS)
        run.output.close(run.report);
    else
        run.output.withdraw();
}

void read_module_in_pass(LinkRun& run, LinkModule& module, int pass)
{
    // A library member reads from its library's bytes, which hold other members too, so every
    // module goes on from its own place.
    RecordSource source{module.input.bytes(), module.position, module.input.library,
                        module.input.name};
    while (read_pass_record(run.report, source, pass, run.read_buffer) == PassRead::Record) {
        if (dispatch_record(run, module, run.read_buffer))
            break;
    }
    module.position = source.position;
}

bool dispatch_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    switch (record.type) {
    case REC_MODULE_HEADER:
        read_module_header(run, module, record);
        break;
    case REC_VERSION:
        check_version_record(run, module, record);
        break;
    case REC_SOURCE_NAMES:
        if (run.params.abs_source_names())
            copy_to_output(run, record);
        break;
    case REC_SEGMENT_DEF:
        read_segment_record(run, module, record);
        break;
    case REC_GROUP_DEF:
        read_group_record(run, module, record);
        copy_to_output(run, record);
        break;
    case REC_EXTERNAL_DEF:
        read_symbol_record(run, module, record, SymbolKind::External);
        break;
    case REC_PUBLIC_DEF:
        read_symbol_record(run, module, record, SymbolKind::Public);
        break;
    case REC_CONTENT:
        read_content_record(run, module, record);
        break;
    case REC_FIXUP:
        read_fixup_record(run, module, record);
        break;
    case REC_SCOPE:
        read_scope_record(run, module, record);
        break;
    case REC_DEBUG_ITEMS:
        read_debug_items_record(run, module, record);
        break;
    case REC_TYPE_DEF:
        if (run.params.abs_debug_info())
            copy_to_output(run, record);
        break;
    case REC_PASSTHROUGH:
    case REC_FILE_START:
        copy_to_output(run, record);
        break;
    case REC_MODULE_END:
        return true;
    default: {
        std::string label(module_label(module));
        run.report.fatal(ERR_OBJECT_FORMAT, format_text("Unknown record type %d in module %s",
                                                        record.type, label.c_str()));
    }
    }
    return false;
}
