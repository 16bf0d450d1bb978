// String constants. Every string of the unit is listed once, and the list's count names its
// object: the first string of a unit is "?CS_1". The node handed to the expression shares
// the listed literal, which only the list frees.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "expr/expression_actions.h"
#include "expr/expression_messages.h"
#include "expr/expressions.h"
#include "output/init_records.h"
#include "run.h"
#include "source/utf8_characters.h"

namespace {

constexpr long kStringLimit = 65537;
constexpr long kPlaceEmptyToken = 211;
constexpr long kPlaceJoin = 212;

ExprNode* string_node(CompileRun& run, LiteralValue* literal)
{
    long number = run.parse.expressions.string_constants ? run.parse.expressions.string_constants->count : 0;
    OperandDesc* operand = constant_operand(run, literal, true, number);
    if (!operand)
        return nullptr;
    auto* node = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    node->kind = expr_kind::kConstant;
    node->payload = literal;
    node->operand = operand;
    return node;
}

}  // namespace

void string_token_free(CompileRun& run, StringToken*& token)
{
    if (!token)
        return;
    if (token->text)
        tracked_free(run, token->text);
    tracked_free(run, token);
}

StringToken* string_token_new(CompileRun& run, const char* text, long length)
{
    auto* token = static_cast<StringToken*>(tracked_calloc(run, 1, sizeof(StringToken)));
    token->length = length;
    token->text = static_cast<char*>(tracked_calloc(run, static_cast<std::size_t>(length) + 1, 1));
    std::memcpy(token->text, text, static_cast<std::size_t>(length));
    return token;
}

long string_object_size(const StringToken& token)
{
    long characters = token.length >= 2 ? token.length - 2 : 0;
    return characters + (token.wide ? 2 : 1);
}

BaseTypeRec* wide_character_type(CompileRun& run)
{
    return shared_basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kSigned);
}

ExprNode* string_constant(CompileRun& run, StringToken* token)
{
    ExprState& state = run.parse.expressions;
    if (state.address_context) {
        report_diagnostic(run, msg::kBadAddressExpression, DiagnosticKind::kError);
        string_token_free(run, token);
        return nullptr;
    }
    if (!token || token->length == 0 || !token->text) {
        report_diagnostic(run, msg::kScannerInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceEmptyToken));
        string_token_free(run, token);
        return nullptr;
    }
    if (token->length >= kStringLimit) {
        report_diagnostic(run, msg::kStringConstantTooLong, DiagnosticKind::kError);
        string_token_free(run, token);
        return nullptr;
    }
    auto* literal = static_cast<LiteralValue*>(tracked_calloc(run, 1, sizeof(LiteralValue)));
    literal->kind = literal_kind::kString;
    literal->baseType = token->wide ? wide_character_type(run)
                                    : shared_basic_type(run, base_code::kChar, size_modifier::kPlain, signedness::kNone);
    literal->string = token;
    // The listed node is pushed first, so that its count names the string.
    auto* listed = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    listed->kind = expr_kind::kConstant;
    listed->payload = literal;
    expr_list_push(run, state.string_constants, listed);
    long number = state.string_constants->count;
    // A string in the operand of sizeof is never evaluated: the module needs no object of it.
    if (state.unevaluated)
        state.string_constants->count = -state.string_constants->count;
    listed->operand = constant_operand(run, literal, true, number);
    if (!listed->operand)
        return nullptr;
    return string_node(run, literal);
}

namespace {

// A narrow string's characters made wide: its bytes are read as UTF-8, as a wide literal's
// are, and each character becomes the wchar_t of its code (two bytes, the low one first). A
// code beyond a wide character's range is error 108.
void widen_string(CompileRun& run, StringToken& token)
{
    std::string_view bytes(token.text + 1, static_cast<std::size_t>(token.length - 2));
    std::string wide = "\"";
    for (std::size_t at = 0; at < bytes.size();) {
        std::array<int, 4> next = {-1, -1, -1, -1};
        for (std::size_t i = 0; i < next.size() && at + i < bytes.size(); ++i)
            next[i] = static_cast<unsigned char>(bytes[at + i]);
        Utf8Character character = utf8_character(next);
        at += character.length;
        if (character.code > kWideCharacterMax) {
            report_diagnostic(run, msg::kIllegalCharacter, DiagnosticKind::kError);
            continue;
        }
        wide += static_cast<char>(character.code & 0xFF);
        wide += static_cast<char>((character.code >> 8) & 0xFF);
    }
    wide += '"';
    auto* text = static_cast<char*>(tracked_calloc(run, wide.size() + 1, 1));
    std::memcpy(text, wide.data(), wide.size());
    tracked_free(run, token.text);
    token.text = text;
    token.length = static_cast<long>(wide.size());
    token.wide = true;
}

}  // namespace

StringToken* string_literal_join(CompileRun& run, StringToken* first, StringToken* second)
{
    if (!first || !second || !first->text || !second->text || first->length < 2 || second->length < 2) {
        report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceJoin));
        if (second != first)
            string_token_free(run, second);
        return first;
    }
    // A narrow string beside a wide one is joined as a wide one.
    if (first->wide != second->wide)
        widen_string(run, first->wide ? *second : *first);
    long length = first->length + second->length - 2;
    if (length >= kStringLimit) {
        report_diagnostic(run, msg::kStringConstantTooLong, DiagnosticKind::kError);
        string_token_free(run, first);
        string_token_free(run, second);
        return nullptr;
    }
    auto* text = static_cast<char*>(tracked_calloc(run, static_cast<std::size_t>(length) + 1, 1));
    auto first_part = static_cast<std::size_t>(first->length - 1);
    std::memcpy(text, first->text, first_part);
    std::memcpy(text + first_part, second->text + 1, static_cast<std::size_t>(second->length - 1));
    tracked_free(run, first->text);
    first->text = text;
    first->length = length;
    string_token_free(run, second);
    return first;
}

void collect_string_constants(CompileRun& run)
{
    std::vector<StringConstant> listed;
    for (const ExprList* e = run.parse.expressions.string_constants; e; e = e->next) {
        const ExprNode* node = e->node;
        const LiteralValue* lit = node ? node_literal(*node) : nullptr;
        if (!lit || !lit->string || !node->operand)
            continue;
        const StringToken& token = *lit->string;
        std::string text = token.length >= 2 ? std::string(token.text + 1, static_cast<std::size_t>(token.length - 2))
                                             : std::string();
        if (token.wide)
            text += '\0';   // a wide terminator's first byte: the module adds the zero after the text
        listed.push_back({e->count > 0 ? e->count : -e->count, operand_space_to_space(node->operand->space),
                          e->count, text});
    }
    run.initializers.strings.insert(run.initializers.strings.end(), listed.rbegin(), listed.rend());
}
