// The records of a function's blocks and of its parameters. A block's record lists the
// locals of the block's level: automatic ones by their frame offset, static ones by their
// offset in the segment that holds the statics of their kind, counted here in the order the
// blocks close. The parameters' record follows the records of the function's blocks, its
// offsets counted from the frame base behind the return address.
#include "debug_info/debug_info.h"

#include <string_view>
#include <vector>

#include "debug_info/side_file_buffers.h"
#include "debug_info/type_numbers.h"
#include "debug_info/type_records.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "run.h"

namespace {

constexpr int kSmallCodeModel = 2;

std::string_view name_of(const char* name)
{
    return name ? std::string_view(name) : std::string_view();
}

void add_block_item(CompileRun& run, int segment, uint8_t space, long value, int type, const char* name)
{
    std::vector<uint8_t> item;
    SymbolItem{static_cast<uint16_t>(segment), space, static_cast<uint32_t>(value),
               static_cast<uint16_t>(type), name_of(name)}
        .encode(ByteAppender(item));
    dbg_add_block_item(run, item);
}

// The return address between the parameters and the frame: two bytes when both the code and
// the data are small, else four.
long return_address_size(const CompileRun& run)
{
    int data_model = run.params.dataModel;
    return run.params.codeModel == kSmallCodeModel && (data_model == 1 || data_model == 2) ? 2 : 4;
}

bool is_automatic(const SymbolRec& sym)
{
    return sym.storageClass == storage::kAuto || sym.storageClass == storage::kRegister ||
           sym.storageClass == storage::kNone;
}

// A static local at the running offset of its block segment. A bit counts one unit in the
// bit segment; an even-sized object starts even.
void add_static_local(CompileRun& run, const SymbolRec& sym)
{
    int type = dbg_symbol_type_index(run, sym);
    int object = dbg_object_space(run, sym);
    bool bit = sym.size == -1;
    int code = bit ? block_segment::kBit : dbg_block_segment_code(object, sym.initialized != 0);
    long& offset = run.debug_info.block_offsets[static_cast<std::size_t>(code)];
    if (offset % 2 != 0 && sym.size % 2 == 0)
        ++offset;
    // The bit-addressable segment is named by bit addresses.
    long value = code == block_segment::kBitAddressable ? offset * 8 : offset;
    add_block_item(run, code, dbg_symbol_space(run, object), value, type, sym.name);
    offset += bit ? 1 : sym.size;
}

void add_local(CompileRun& run, const SymbolRec& sym)
{
    if (is_automatic(sym)) {
        int type = dbg_symbol_type_index(run, sym);
        add_block_item(run, 0, debug_space::kFrame, sym.endOffset - sym.size, type, sym.name);
    } else if (sym.storageClass == storage::kStatic) {
        add_static_local(run, sym);
    }
    // An extern local names an object of another module: the module's externals carry it.
}

void write_block_types(CompileRun& run, const LocalScope& locals, int level)
{
    for (TypeNameEntry* t = locals.typeNames; t && t->level == level; t = t->next) {
        if (t->kind == tag_kind::kTypedef)
            dbg_typedef_record(run, *t);
        else
            dbg_tag_record(run, *t);
    }
    dbg_flush_types(run);
}

}  // namespace

bool debug_blocks_wanted(const CompileRun& run)
{
    return (run.params.objectFlags & object_flags::kDebugInformation) && run.report.errors() == 0 &&
           !via_assembler(run) && run.files.has_debug_side();
}

void dbg_write_function(CompileRun& run, long frame_base)
{
    FunctionRec* f = run.declare.function_list;
    if (!debug_blocks_wanted(run) || !f || !f->params)
        return;
    ParamList& params = *f->params;
    long i = 0;
    for (const SymbolRec* p = params.first; p; p = p->next, ++i) {
        int type = dbg_symbol_type_index(run, *p);
        if (params.argTable && i < params.count)
            params.argTable[i] = type;
        long value = p->endOffset - p->size + frame_base + return_address_size(run);
        add_block_item(run, 0, debug_space::kFrame, value, type, p->name);
    }
    dbg_flush_block(run);
}

void dbg_write_block(CompileRun& run, int level)
{
    FunctionRec* f = run.declare.function_list;
    if (!debug_blocks_wanted(run) || !f || !f->locals)
        return;
    const LocalScope& locals = *f->locals;
    write_block_types(run, locals, level);
    for (const SymbolRec* s = locals.variables; s && s->level == level; s = s->next)
        add_local(run, *s);
    for (const SymbolRec* s = locals.closedStatics; s && s->level == level; s = s->next)
        add_static_local(run, *s);
    dbg_flush_block(run);
    dbg_flush_types(run);
}
