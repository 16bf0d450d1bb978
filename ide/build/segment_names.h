// The eight default segment names that both the compiler's and the assembler's records carry,
// and the suffix the huge models give them: a name still equal to its default (case counts)
// becomes the default, "_" and the module name, so that every module of a huge program has
// segments of its own. A name the user chose is never extended.
#pragma once

#include <string>
#include <string_view>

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
