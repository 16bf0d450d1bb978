// String constants as initial values. A char array initialized by a string (a wchar_t array by
// a wide string) takes its characters in place, and the string is then no object of its own; a
// pointer keeps the string's address, and the string is stored in the space the pointer
// points into.
#include "declare/initializers.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/type_helpers.h"
#include "model/type_size.h"
#include "run.h"

bool is_string_constant(const ExprNode* node)
{
    const LiteralValue* literal = node ? node_literal(*node) : nullptr;
    return literal && literal->kind == literal_kind::kString && literal->string && node->operand &&
           node->operand->addrKind == addr_kind::kAddressOfName;
}

bool is_string_address(const InitNode& item)
{
    return item.stringAddress && is_string_constant(item.expr);
}

long string_characters(const ExprNode* node)
{
    const LiteralValue* literal = node_literal(*node);
    return literal->string->length >= 2 ? literal->string->length - 2 : 0;
}

long string_elements(const ExprNode& node)
{
    return node_literal(node)->string->wide ? string_characters(&node) / 2 : string_characters(&node);
}

bool string_fits_element(const ExprNode& string, const TypeAttr& element)
{
    return is_string_element_type(element, node_literal(string)->string->wide);
}

ExprNode* single_string_item(const InitNode* init)
{
    if (!init || init->next)
        return nullptr;
    if (init->children && !init->children->next && !init->children->children)
        init = init->children;
    return is_string_constant(init->expr) ? init->expr : nullptr;
}
