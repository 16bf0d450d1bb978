// Operand address texts. Frame places are offsets from r7, which moves with every push, so
// the bytes pushed since the frame was reserved are added; parameters lie beyond the frame,
// the return address and the saved registers, so their text starts from the frame-size symbol.
#include "codegen/operand_text.h"

#include "output/asm_writer.h"
#include "run.h"

namespace {

constexpr std::size_t kMaxNameText = 255;
constexpr int kFrameSizeLabel = 1;   // the label kind of "?FS" symbols

// "+n", or nothing for 0; a negative n keeps its sign after the "+".
std::string plus(long n)
{
    return n != 0 ? "+" + std::to_string(n) : std::string();
}

bool is_frame_place(const OperandDesc& d)
{
    if (d.addrKind == addr_kind::kAddressOfLocal || d.addrKind == addr_kind::kLocal)
        return true;
    // Doubles are worked on in stack temporaries even while in a register or a constant.
    return d.typeCode == operand_type::kDouble &&
           (d.addrKind == addr_kind::kRegister || d.addrKind == addr_kind::kConstant ||
            d.addrKind == addr_kind::kNoOperand);
}

std::string named_text(const CompileRun& run, const OperandDesc& d)
{
    std::string name = std::string(d.name).substr(0, kMaxNameText);
    if (d.displacement != 0)
        return "(" + name + plus(d.displacement) + ")";
    if (d.typeCode == operand_type::kDouble && d.addrKind == addr_kind::kLocal)
        return std::to_string(d.frameOffset + run.codegen.push_depth);
    return name;
}

}  // namespace

std::string operand_text(const CompileRun& run, const OperandDesc& d)
{
    const CodeGenState& state = run.codegen;
    if (d.name)
        return named_text(run, d);
    if (is_frame_place(d))
        return std::to_string(d.frameOffset + state.push_depth) + plus(d.displacement);
    if (d.addrKind == addr_kind::kAddressOfParameter || d.addrKind == addr_kind::kParameter)
        return label_name(kFrameSizeLabel, state.frame_size_label) +
               plus(d.frameOffset + state.entry_offset + state.push_depth) + plus(d.displacement);
    if (d.addrKind == addr_kind::kStackTop)
        return d.displacement != 0 ? std::to_string(d.displacement) : std::string();
    return "!ERROR!";
}
