// Reading and checking an object module to be added.
#include "object_module.h"

#include <algorithm>

#include "file_io.h"
#include "library_format.h"
#include "object_format.h"
#include "object_format/module_records.h"
#include "object_format/symbol_records.h"

namespace librarian {

namespace {

// The name of a module-begin scope record, or nothing for any other scope. False when the
// record is too short for what it claims.
bool read_scope(const ObjectRecord& record, bool& module_begin, std::string& name)
{
    if (record.body().size() < 2)  // no block type
        return false;
    ByteCursor body(record.body());
    ScopeBody scope = ScopeBody::decode(body);
    module_begin = scope.block_type == BLOCK_MODULE_BEGIN;
    if (!module_begin)
        return true;
    name = scope.name;
    return !body.failed();
}

// Appends the names of a public definition record: after the fixed part length, items of
// that many fixed bytes followed by a counted name. False for a cut item or an empty name,
// which a dictionary cannot hold.
bool read_publics(const ObjectRecord& record, std::vector<std::string>& names)
{
    ByteCursor cursor(record.body());
    std::size_t fixed_part = cursor.u8();
    while (!cursor.failed() && !cursor.at_end()) {
        SymbolItem item = SymbolItem::decode(cursor, fixed_part);
        if (cursor.failed() || item.name.empty())
            return false;
        names.emplace_back(item.name);
    }
    return !cursor.failed();
}

// Reads records through the first module end; false when the object is not well formed.
bool read_records(InputFile& file, ObjectModule& out, bool& has_module_begin)
{
    for (;;) {
        ObjectRecord record;
        if (file.read(record) != RecordStatus::Ok)
            return false;
        if (out.records.empty() && record.type != REC_MODULE_HEADER)
            return false;
        if (record.type == REC_SCOPE) {
            bool module_begin = false;
            std::string name;
            if (!read_scope(record, module_begin, name))
                return false;
            if (module_begin && !has_module_begin) {
                out.module_name = std::move(name);
                has_module_begin = true;
            }
        } else if (record.type == REC_PUBLIC_DEF && !read_publics(record, out.publics)) {
            return false;
        }
        out.size += record.raw.size();
        bool module_end = record.type == REC_MODULE_END;
        out.records.push_back(std::move(record));
        if (module_end)
            return true;
        if (out.size > kMaxLibraryPosition)
            return true;  // too large for any library; the caller refuses it
    }
}

}  // namespace

bool read_object(LibRun& run, const char* path, ObjectModule& out)
{
    InputFile file(run.report, path, LIBMSG_CANNOT_CLOSE);
    bool has_module_begin = false;
    bool well_formed = read_records(file, out, has_module_begin);
    file.close();
    if (well_formed && out.size > kMaxLibraryPosition) {
        run.report.report(LIBMSG_MODULE_DOES_NOT_FIT, path);
        return false;
    }
    if (!well_formed || !has_module_begin) {
        run.report.report(LIBMSG_WRONG_FORMAT, path);
        return false;
    }
    std::reverse(out.publics.begin(), out.publics.end());
    return true;
}

}  // namespace librarian
