// Operand address texts: names with displacements, frame places with the push depth, and
// parameters from the frame-size symbol.
#include <gtest/gtest.h>

#include "codegen/operand_text.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

OperandDesc place(OperandType type, AddrKind kind, int32_t frame_offset, int32_t displacement, char* name = nullptr)
{
    OperandDesc d{};
    d.typeCode = type;
    d.addrKind = kind;
    d.frameOffset = frame_offset;
    d.displacement = displacement;
    d.name = name;
    return d;
}

TEST(OperandText, Forms)
{
    CodegenRun r;
    r.run.codegen.push_depth = 4;
    r.run.codegen.entry_offset = 6;
    r.run.codegen.frame_size_label = 3;
    char x[] = "_x";
    const struct { const char* what; OperandDesc d; const char* text; } kCases[] = {
        {"name", place(ot::kInt, ak::kData, 0, 0, x), "_x"},
        {"name with displacement", place(ot::kInt, ak::kData, 0, 2, x), "(_x+2)"},
        {"name with negative displacement", place(ot::kInt, ak::kData, 0, -2, x), "(_x+-2)"},
        {"named double local", place(ot::kDouble, ak::kLocal, 8, 0, x), "12"},
        {"local", place(ot::kInt, ak::kLocal, 2, 0), "6"},
        {"local array element", place(ot::kInt, ak::kAddressOfLocal, 2, 3), "6+3"},
        {"double in a register", place(ot::kDouble, ak::kRegister, -4, 0), "0"},
        {"double constant", place(ot::kDouble, ak::kConstant, 8, 0), "12"},
        {"parameter", place(ot::kInt, ak::kParameter, 2, 0), "?FS3+12"},
        {"parameter with displacement", place(ot::kInt, ak::kAddressOfParameter, 2, -1), "?FS3+12+-1"},
        {"parameter at the frame", place(ot::kInt, ak::kParameter, -10, 0), "?FS3"},
        {"stack top", place(ot::kInt, ak::kStackTop, 0, 2), "2"},
        {"stack top without displacement", place(ot::kInt, ak::kStackTop, 0, 0), ""},
        {"register", place(ot::kInt, ak::kRegister, 0, 0), "!ERROR!"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(operand_text(r.run, c.d), c.text) << c.what;
}

TEST(OperandText, LongNamesAreCut)
{
    CodegenRun r;
    std::string name(300, 'n');
    OperandDesc d = place(ot::kInt, ak::kXdata, 0, 0, name.data());
    EXPECT_EQ(operand_text(r.run, d), std::string(255, 'n'));
    d.displacement = 1;
    EXPECT_EQ(operand_text(r.run, d), "(" + std::string(255, 'n') + "+1)");
}

}  // namespace
