// The parser's expression actions: each builds a piece of the expression tree. Where a
// declaration needs a value (a dimension, an attribute, an initializer, a case label) the tree
// is evaluated at once.
#include "parse/grammar_actions.h"

#include <cstring>
#include <string>

#include "declare/decl_context.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

TreeNode* tree(void* node)
{
    return static_cast<TreeNode*>(node);
}

}  // namespace

void* tree_primary(CompileRun& run, int kind, const char* text)
{
    ExprNode* node = static_cast<ExprNode*>(expr_primary(run, kind, text));
    if (!node && kind == 1 && text && *text)
        return tree_name_leaf(run, text);
    return tree_leaf(run, node);
}

void* tree_string_primary(CompileRun& run, void* token)
{
    return tree_leaf(run, static_cast<ExprNode*>(expr_string_primary(run, token)));
}

void* tree_value(CompileRun& run, void* node)
{
    return tree_eval_value(run, tree(node));
}

long constant_tree_value(CompileRun& run, void* node)
{
    return constant_value(run, tree_value(run, node));
}

long attribute_tree_value(CompileRun& run, void* node)
{
    return attribute_value(run, tree_value(run, node));
}

void* init_tree_item(CompileRun& run, void* node)
{
    return init_item(run, tree_value(run, node));
}

void* tree_node(CompileRun& run, long code, void* left, void* right)
{
    return tree_build(run, static_cast<int>(code), tree(left), tree(right));
}

void* tree_conditional_node(CompileRun& run, void* condition, void* when_true, void* when_false)
{
    return tree_build_conditional(run, tree(condition), tree(when_true), tree(when_false));
}

void* tree_check_name(CompileRun& run, void* node)
{
    return tree_checked_name(run, tree(node));
}

void* tree_member_node(CompileRun& run, long code, void* node, const char* member)
{
    return tree_build_member(run, static_cast<int>(code), tree(node), member);
}

void* tree_arg_list(CompileRun& run, void* list, void* argument)
{
    return tree_build_arg_list(run, tree(list), tree(argument));
}

void* tree_cast_node(CompileRun& run, void* operand)
{
    TreeNode* node = nullptr;
    if (operand) {
        node = tree_new_node(run, tree_op::kCast, tree(operand), nullptr);
        node->castType = tree_cast_target(run);
    }
    decl_context_pop(run);
    return node;
}

void* sizeof_type(CompileRun& run)
{
    TreeNode* leaf = tree_leaf(run, expr_sizeof_type(run));
    decl_context_pop(run);
    return leaf;
}

void* cast_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    decl_context_pop(run);
    return nullptr;
}

// A string token's text may hold a NUL written as an escape: its length is the token
// text's, read from the parser's slot that holds it.
void* string_token_from_text(CompileRun& run, const char* text)
{
    for (const std::string& slot : run.parse.token_texts)
        if (slot.c_str() == text)
            return string_token_new(run, text, static_cast<long>(slot.size()));
    return string_token_new(run, text ? text : "", text ? static_cast<long>(std::strlen(text)) : 0);
}

void parenthesised_begin(CompileRun& run)
{
    run.scanner.context.no_bit_address_context = true;
}

void* parenthesised_end(CompileRun& run, void* node)
{
    run.scanner.context.no_bit_address_context = false;
    return node;
}

void* expression_error_first(CompileRun& run, int site, void* node)
{
    report_syntax_error(run, site);
    return node;
}

// What was read before the error is dropped with its tree.
void* expression_error(CompileRun& run, int site, void* node)
{
    report_syntax_error(run, site);
    tree_free(run, tree(node));
    return nullptr;
}

void* operand_error(CompileRun& run, int site, long, void* node)
{
    report_syntax_error(run, site);
    return node;
}
