// Initial values of declared objects. Objects with static storage get a block of initial
// values that the module output prints as data lines; automatic objects are initialized by
// code: a store of the value, or a block copy from a constant image in the code area.
#pragma once

#include <vector>

#include "codegen/operand_desc.h"
#include "model/records.h"
#include "output/init_records.h"

struct CompileRun;
struct ExprNode;

// The lists a block goes to.
namespace init_list {
inline constexpr int kGlobal = 0;   // file-level objects
inline constexpr int kStatic = 1;   // objects of storage class static
inline constexpr int kImage = 2;    // constant images of automatic aggregates
}  // namespace init_list

inline constexpr int kImageLabelKind = 13;   // "?LI"

// A value of an automatic aggregate that is known only when the code runs: the image holds
// zero in its place, and the value is stored there after the image is copied.
struct DeferredStore {
    long offset;              // of the scalar's place (its unit for a bit field) in the object
    ExprNode* value;          // the item, owned by the initializer list
    TypeAttr type;            // the scalar's type
    const MemberRec* field;   // the member when the place is a bit field, else null
};

// What one initializer translation knows; one per declarator.
struct InitContext {
    CompileRun& run;
    int list;
    bool is_static;           // values must be known when the module is written
    bool incomplete = false;  // fewer items than the type has places
    bool full = false;        // the block refused an entry (reported once)
    std::vector<DeferredStore>* deferred = nullptr;   // a code image's values left to code
    long used = 0;            // the bytes the block's entries take: where the next one starts
    long last_entry = 0;      // where the last entry starts
};

// A new block for an object of `type` (a constant image when `target` is null), filled from
// `init`; null when nothing could be built. `in_function` marks a static local. For a code
// image, the values that are not constants go to `deferred` in the order of their places.
InitBlock* build_init_block(CompileRun& run, const OperandDesc* target, const TypeAttr& type, InitNode* init,
                            int storage_class, bool in_function, std::vector<DeferredStore>* deferred = nullptr);
// The walk over one object's type: `at` is the current item and moves past what it used.
void init_walk(InitContext& c, int context, int depth, const TypeAttr& type, InitNode*& at, int pad_after,
               bool merge, long slot);
// The elements an initializer list fills in an array of `array`'s element type, counted as the
// walk takes the items: a braced element takes one item, one without braces as many as its
// scalars and strings need (brace elision).
long initializer_elements(CompileRun& run, const TypeAttr& array, InitNode* items);

void static_initializer(CompileRun& run, SymbolRec& sym, InitNode* init);
void automatic_initializer(CompileRun& run, SymbolRec& sym, InitNode* init);

// A constant whose literal is a string; the bytes of its characters without the quotes; their
// number (a wide string's wchar_t count).
bool is_string_constant(const ExprNode* node);
// A string constant whose address is taken (&"..."): the address of the whole array.
bool is_string_address(const InitNode& item);
long string_characters(const ExprNode* node);
long string_elements(const ExprNode& node);
// Whether a string gives the elements of an array of `element` (or what a pointer to it points
// to): a narrow string chars of either sign, a wide one wchar_t, an int of either sign.
bool string_fits_element(const ExprNode& string, const TypeAttr& element);
// An item that is a single string constant: an expression or a brace list of exactly one.
ExprNode* single_string_item(const InitNode* init);

// The type behind typedef names; its size filled in.
TypeAttr resolved_type(CompileRun& run, const TypeAttr& type);
// The element type of an array type (the first derivation node dropped), resolved.
TypeAttr element_type(CompileRun& run, const TypeAttr& array);
// The base code of a basic type without derivation, 0 for any other (typedef names looked
// through).
int basic_base(const TypeAttr& type);
// True for char of either sign (typedef names looked through).
bool is_char_type(const TypeAttr& type);

void init_free(CompileRun& run, InitNode*& init);
