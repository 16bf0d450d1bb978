// The parser's expression actions: each builds a piece of the expression tree. Where a
// declaration needs a value (a dimension, an attribute, an initializer, a case label) the tree
// is evaluated at once.
#include "parse/grammar_actions.h"

#include <cstring>
#include <string>
#include <utility>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "diagnostics/diagnostics.h"
#include "expr/expression_actions.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_walk.h"
#include "run.h"

TreeNode* tree_primary(CompileRun& run, int kind, const char* text, long line)
{
    ReportsAt at(run, line);
    ExprNode* node = expr_primary(run, kind, text);
    TreeNode* leaf = !node && kind == 1 && text && *text ? tree_name_leaf(run, text) : tree_leaf(run, node);
    if (leaf)
        leaf->line = line;
    return leaf;
}

TreeNode* tree_string_primary(CompileRun& run, StringToken* token)
{
    return tree_leaf(run, expr_string_primary(run, token));
}

namespace {

// The tree's value, walked as a constant expression when `constant`.
ExprNode* tree_value_in(CompileRun& run, TreeNode* node, bool constant)
{
    int& depth = run.parse.expressions.constant_expression;
    depth += constant ? 1 : 0;
    ExprNode* value = tree_eval_value(run, node);
    depth -= constant ? 1 : 0;
    return value;
}

}  // namespace

ExprNode* constant_expression_value(CompileRun& run, TreeNode* node)
{
    return tree_value_in(run, node, true);
}

long constant_tree_value(CompileRun& run, TreeNode* node)
{
    bool floating = tree_refused_in_integral_constant(node);
    return constant_value(run, constant_expression_value(run, node), floating);
}

long attribute_tree_value(CompileRun& run, TreeNode* node)
{
    return attribute_value(run, constant_expression_value(run, node));
}

// &"..." is the address of the string's array, not of its first character, at the same
// address: the item is the string itself, and keeps which of the two it was written as, so
// that the initializer places the string as it places one given by its elements' address.
InitNode* init_tree_item(CompileRun& run, TreeNode* node)
{
    bool string_address = node && node->op == tree_op::kAddress && node->left &&
                          node->left->op == tree_op::kLeaf && node->left->expr &&
                          node_literal(*node->left->expr) &&
                          node_literal(*node->left->expr)->kind == literal_kind::kString;
    if (string_address) {
        TreeNode* string = std::exchange(node->left, nullptr);
        string->parent = nullptr;
        tree_free(run, node);
        node = string;
    }
    InitNode* item = init_item(run, tree_value_in(run, node, initializing_static_object(run)));
    if (item)
        item->stringAddress = string_address;
    return item;
}

TreeNode* tree_node(CompileRun& run, long code, TreeNode* left, TreeNode* right)
{
    return tree_build(run, static_cast<int>(code), left, right);
}

TreeNode* tree_node_at(CompileRun& run, long code, TreeNode* left, TreeNode* right, long line)
{
    TreeNode* node = tree_build(run, static_cast<int>(code), left, right);
    if (node)
        node->line = line;
    return node;
}

TreeNode* tree_conditional_node(CompileRun& run, TreeNode* condition, TreeNode* when_true, TreeNode* when_false)
{
    return tree_build_conditional(run, condition, when_true, when_false);
}

TreeNode* tree_check_name(CompileRun& run, TreeNode* node)
{
    return tree_checked_name(run, node);
}

TreeNode* tree_member_node(CompileRun& run, long code, TreeNode* node, const char* member)
{
    return tree_build_member(run, static_cast<int>(code), node, member);
}

TreeNode* tree_arg_list(CompileRun& run, TreeNode* list, TreeNode* argument)
{
    return tree_build_arg_list(run, list, argument);
}

TreeNode* tree_cast_node(CompileRun& run, TreeNode* operand)
{
    TreeNode* node = operand ? tree_build_cast(run, operand, tree_cast_target(run, take_type_name(run))) : nullptr;
    decl_context_pop(run);
    return node;
}

TreeNode* sizeof_type(CompileRun& run)
{
    unevaluated_end(run);
    TreeNode* leaf = tree_leaf(run, expr_sizeof_type(run, take_type_name(run)));
    decl_context_pop(run);
    return leaf;
}

void sizeof_begin(CompileRun& run)
{
    unevaluated_begin(run);
}

TreeNode* sizeof_expression_node(CompileRun& run, TreeNode* operand)
{
    unevaluated_end(run);
    return tree_build(run, tree_op::kSizeof, operand, nullptr);
}

TreeNode* sizeof_error(CompileRun& run)
{
    unevaluated_end(run);
    return operand_error(run, 67, tree_op::kSizeof, nullptr);
}

TreeNode* cast_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    decl_context_pop(run);
    return nullptr;
}

// A string token's text may hold a NUL written as an escape: its length is the token
// text's, read from the parser's slot that holds it. A wide string's text begins with L.
StringToken* string_token_from_text(CompileRun& run, const char* text)
{
    long length = text ? static_cast<long>(std::strlen(text)) : 0;
    for (const std::string& slot : run.parse.token_texts)
        if (slot.c_str() == text)
            length = static_cast<long>(slot.size());
    bool wide = length > 0 && text[0] == 'L';
    StringToken* token = wide ? string_token_new(run, text + 1, length - 1) : string_token_new(run, text ? text : "", length);
    token->wide = wide;
    return token;
}

void parenthesised_begin(CompileRun& run)
{
    run.scanner.context.no_bit_address_context = true;
}

TreeNode* parenthesised_end(CompileRun& run, TreeNode* node)
{
    run.scanner.context.no_bit_address_context = false;
    return node;
}

TreeNode* expression_error_first(CompileRun& run, int site, TreeNode* node)
{
    report_syntax_error(run, site);
    return node;
}

// What was read before the error is dropped with its tree.
TreeNode* expression_error(CompileRun& run, int site, TreeNode* node)
{
    report_syntax_error(run, site);
    tree_free(run, node);
    return nullptr;
}

TreeNode* operand_error(CompileRun& run, int site, long, TreeNode* node)
{
    report_syntax_error(run, site);
    return node;
}
