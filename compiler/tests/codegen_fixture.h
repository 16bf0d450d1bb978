// Test support for the code generator: a compile run without a source, with the messages it
// reports, and constant descriptors made in one line.
#pragma once

#include <string>
#include <vector>

#include "codegen/operand_desc.h"
#include "compile_fixture.h"

// Each run reports one internal error at most (later ones count as consequences), so a test
// that looks at an internal error uses a run of its own.
struct CodegenRun {
    explicit CodegenRun(int data_model = 2, int code_model = 2) : run(fixture.record())
    {
        run.current_file_name = "a.c";
        run.params.genDataModel = data_model;
        run.params.dataModel = data_model;
        run.params.genCodeModel = code_model;
        run.params.codeModel = code_model;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const CapturedMessage& m : fixture.host.messages)
            out.push_back(m.text);
        return out;
    }
    std::vector<int> numbers() const { return fixture.host.numbers(); }

    CompileFixture fixture;
    CompileRun run;
};

inline OperandDesc int_const(OperandType type, int32_t value)
{
    OperandDesc d{};
    constant_operand_of(d, type, value);
    return d;
}

inline OperandDesc float_const(float value)
{
    OperandDesc d{};
    operand_of_type(d, operand_type::kFloat);
    set_const_float(d, value);
    return d;
}

inline OperandDesc double_const(double value)
{
    OperandDesc d{};
    operand_of_type(d, operand_type::kDouble);
    set_const_double(d, value);
    return d;
}
