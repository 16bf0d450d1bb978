// The eight default segment names that both the compiler's and the assembler's records carry,
// and the suffix the huge models give them: a name still equal to its default (case counts)
// becomes the default, "_" and the module name, so that every module of a huge program has
// segments of its own. A name the user chose is never extended.
#pragma once

#include <string>
#include <string_view>

#include "record_lists.h"

struct SegmentNames {
    std::string text;
    std::string code;
    std::string data;
    std::string ddata;
    std::string xdata;
    std::string bdata;
    std::string bit;
    std::string bss;
};

// The fixed names "?TEXT", "?CODE", ... "?BSS".
SegmentNames default_segment_names();

// The huge code model (code 5) extends the code segment's name; the huge data model (code 5)
// those of data, direct data, bit-addressable data, bit and bss. `module` may be empty.
void add_huge_model_suffixes(SegmentNames& names, int code_model_code, int data_model_code,
                             std::string_view module);

// Keeps the eight names in `storage` and points the record's words at them; the compiler's and
// the assembler's records name these words alike.
template <typename Record>
void store_segment_names(Record& r, const SegmentNames& names, RecordStorage& storage)
{
    r.textSegName = storage.keep(names.text);
    r.codeSegName = storage.keep(names.code);
    r.dataSegName = storage.keep(names.data);
    r.ddataSegName = storage.keep(names.ddata);
    r.xdataSegName = storage.keep(names.xdata);
    r.bdataSegName = storage.keep(names.bdata);
    r.bitSegName = storage.keep(names.bit);
    r.bssSegName = storage.keep(names.bss);
}
