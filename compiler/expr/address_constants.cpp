// The address part of a declaration placed with AT: a byte address with an optional bit
// number, or another variable. "32.3" arrives as one token; "0x20" and ".3" as an
// expression and a bit number.
#include <cstring>
#include <string>

#include "diagnostics/declaration_messages.h"
#include "expr/expression_actions.h"
#include "expr/expressions.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

// Builds an AbsAddress from parsed constants or from the text of one token. address_from_tree
// makes the record from the byte part or a variable and turns the scanner's bit-number context on;
// address_bit_from_tree has to follow, since it turns that context off again and fills in the bit.
// expr_bit_address_constant splits a single token at its point and runs both in that order. The
// two tree functions free the node they are given, on errors too.
AbsAddress* new_address(CompileRun& run)
{
    auto* address = static_cast<AbsAddress*>(tracked_calloc(run, 1, sizeof(AbsAddress)));
    address->address = -1;
    address->bit = -1;
    return address;
}

bool integer_literal(const ExprNode* node, long& value)
{
    const LiteralValue* lit = node ? node_literal(*node) : nullptr;
    if (!lit || lit->kind == literal_kind::kString || lit->kind == literal_kind::kFloating)
        return false;
    const auto* basic = static_cast<const BasicTypeRec*>(lit->baseType ? lit->baseType->detail : nullptr);
    // An unsigned long literal has its value read from real; the other accepted literals, also one
    // without a base type, from integer.
    value = basic && basic->modifier == size_modifier::kLong && basic->sign == signedness::kUnsigned
                ? static_cast<long>(lit->real)
                : lit->integer;
    return true;
}

}  // namespace

// A constant leaf gives the address, a variable leaf the name of the object it shares.
AbsAddress* address_from_tree(CompileRun& run, ExprNode* node)
{
    // Set even for a null node, so the context is on whatever became of the byte part;
    // address_bit_from_tree clears it.
    run.scanner.context.bit_number_context = true;
    if (!node)
        return nullptr;
    AbsAddress* address = nullptr;
    long value = 0;
    if (node->kind == expr_kind::kVariable) {
        const SymbolRec* sym = static_cast<VarRef*>(node->payload)->symbol;
        address = new_address(run);
        // The numeric address stays -1 here: the name alone tells which object is shared. It is
        // duplicated before the node is freed below.
        address->name = tracked_strdup(run, sym->name ? sym->name : "");
    } else if (node->kind != expr_kind::kConstant) {
        report_diagnostic(run, msg::kIllegalExpression, DiagnosticKind::kError);
    } else if (!integer_literal(node, value)) {
        report_diagnostic(run, msg::kIntegerConstantRequired, DiagnosticKind::kError);
    } else {
        address = new_address(run);
        address->address = value;
    }
    expr_free(run, node);
    return address;
}

// Returns the address it was given, null included. A bad bit number is reported, but the byte
// address survives with its bit still -1.
AbsAddress* address_bit_from_tree(CompileRun& run, AbsAddress* address, ExprNode* bit)
{
    run.scanner.context.bit_number_context = false;
    if (!bit)
        return address;
    long value = 0;
    if (!integer_literal(bit, value))
        report_diagnostic(run, msg::kConstantRequired, DiagnosticKind::kError);
    else if (address)
        address->bit = static_cast<int>(value);
    expr_free(run, bit);
    return address;
}

AbsAddress* expr_bit_address_constant(CompileRun& run, const char* text)
{
    std::string spelling = text ? text : "";
    std::size_t point = spelling.find('.');
    // For "32.3" the point is at 2, which gives byte part "32" and bit part "3". Without a point,
    // npos makes this the whole text and the bit part stays empty, so the bit remains -1.
    std::string byte_part = spelling.substr(0, point);
    std::string bit_part = point == std::string::npos ? std::string() : spelling.substr(point + 1);
    AbsAddress* address = address_from_tree(run, integer_constant(run, literal_kind::kDecimal, byte_part));
    ExprNode* bit = bit_part.empty() ? nullptr : integer_constant(run, literal_kind::kDecimal, bit_part);
    return address_bit_from_tree(run, address, bit);
}
