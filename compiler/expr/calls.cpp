// Function calls: argument checks, conversions and passing, and the call.
#include "expr/calls.h"

#include "run.h"

ExprNode* expr_call(CompileRun&, ExprNode* callee, std::span<TreeNode* const>, const CallArgumentEval&)
{
    return callee;
}

int call_select_space_variant(CompileRun&, ExprNode*, std::span<ExprNode* const>, bool, OperandDesc&)
{
    return 1;
}

int argument_compatible(CompileRun&, const TypeAttr&, ExprNode*)
{
    return 1;
}

int param_lists_match(CompileRun&, const FunctionRec&, const FunctionRec&)
{
    return 1;
}

char space_letter(int)
{
    return ' ';
}

bool operand_is_pointer(const OperandDesc& d)
{
    return d.typeCode == operand_type::kNearPointer || d.typeCode == operand_type::kFarPointer;
}

bool operand_types_match(OperandType a, OperandType b)
{
    return a == b;
}
