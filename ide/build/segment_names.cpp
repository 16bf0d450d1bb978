// Default segment names and their huge-model suffixes.
#include "segment_names.h"

#include "targets.h"

namespace {

// Supplies the default segment names and extends them for the huge models. A name is extended only
// while it equals its default, so "?CODE" with module "uart" becomes "?CODE_uart", and a second
// call leaves that alone.
void add_suffix(std::string& name, std::string_view default_name, std::string_view module)
{
    if (name == default_name)
        name = std::string(default_name) + "_" + std::string(module);
}

}  // namespace

SegmentNames default_segment_names()
{
    // The values fill the struct by position, so they must follow the order of its members.
    return {std::string(kSegText),  std::string(kSegCode),  std::string(kSegData),
            std::string(kSegDData), std::string(kSegXData), std::string(kSegBData),
            std::string(kSegBit),   std::string(kSegBss)};
}

void add_huge_model_suffixes(SegmentNames& names, int code_model_code, int data_model_code,
                             std::string_view module)
{
    if (code_model_code == CODE_HUGE)
        add_suffix(names.code, kSegCode, module);
    if (data_model_code == DATA_HUGE) {
        add_suffix(names.data, kSegData, module);
        add_suffix(names.bss, kSegBss, module);
        add_suffix(names.ddata, kSegDData, module);
        add_suffix(names.bdata, kSegBData, module);
        add_suffix(names.bit, kSegBit, module);
    }
}
