// Typed expression nodes: what an expression is (a constant, a function designator, a
// variable reference or a computed value), its C type, and the operand descriptor through
// which the code generator reaches its value. The records hanging from a node are owned by
// it, except a string constant's literal, which the unit's string list owns.
#pragma once

#include <cstdint>
#include <vector>

#include "codegen/literal_value.h"
#include "codegen/operand_desc.h"
#include "model/records.h"

namespace expr_kind {
inline constexpr int kConstant = 1;
inline constexpr int kFunction = 2;
inline constexpr int kVariable = 3;
inline constexpr int kValue = 4;
}  // namespace expr_kind

// A string constant as the scanner read it: the characters with both quotes, escapes
// resolved; `length` counts the quotes. A wide string's characters are wchar_t values (int),
// two bytes each, the low one first.
struct StringToken {
    long length;
    char* text;
    bool wide;
};

struct ExprNode;

struct SubscriptEntry {
    int count;                  // 1 for the first subscript of the list
    ExprNode* index;
    DerivNode* derivationNode;  // the node of the type being indexed
    SubscriptEntry* back;       // from the previous entry to this one
    SubscriptEntry* next;       // the previous entry
};

struct MemberAccess {
    MemberRec* member;
    DerivNode* derivation;
    BaseTypeRec* baseType;
    SubscriptEntry* subscripts;
    MemberAccess* next;         // the previous member access
};

struct VarRef {
    int subscriptCount;
    MemberAccess* members;      // newest first
    SymbolRec* symbol;
    DerivNode* derivation;      // of the variable as declared
    BaseTypeRec* baseType;
    SubscriptEntry* subscripts;
};

struct ExprNode {
    int kind;                   // expr_kind
    int pendingLoad;            // 1: the operand addresses the value, still to be fetched
    TypeAttr* castType;         // a conversion waiting to be applied, owned
    void* payload;              // LiteralValue*, FuncRef*, VarRef*, or a value's own type
    TypeAttr* type;             // owned; null for constants
    OperandDesc* operand;       // owned with its name
    // A member or element of a call's structure result that the operand reaches by its
    // address: the bytes of that result's room on the stack top, given back once the value
    // is taken (expr_load); 0 for any other value.
    long resultRoom;
};

// A list of nodes, newest first.
struct ExprList {
    int count;                  // 1 for the first entry
    ExprNode* node;
    ExprList* next;
};

// What the expression builders keep for one unit.
struct ExprState {
    ExprList* string_constants = nullptr;   // every string constant, newest first
    bool address_context = false;           // an absolute-address expression is being read
    // Above 0 while the operand of sizeof is read or walked: it is not evaluated, so what it
    // names (a function, an extern object, a string) is not referenced by the module.
    int unevaluated = 0;
    // Above 0 while a constant expression is walked: an array size, a bit-field width, an
    // enumeration value, a case label, an attribute's value or a static object's initializer.
    // A division by a zero constant there is an error; elsewhere it may never be evaluated.
    int constant_expression = 0;
    // Above 0 while a node of constants is folded as the tree is built, before it is known
    // where its value stands: the messages that depend on that are carried to the leaf the
    // fold makes (expr/fold_messages.h).
    int folding_as_built = 0;
    unsigned char carried_fold_messages = 0;
    // The derivation nodes and base types the typing of the trees made (expr/made_types.h).
    std::vector<void*> made_types;
    std::vector<TypeAttr*> cast_targets;   // of the cast nodes of those trees
};

inline LiteralValue* node_literal(const ExprNode& node)
{
    return node.kind == expr_kind::kConstant ? static_cast<LiteralValue*>(node.payload) : nullptr;
}
