// Descriptors of named functions and variables. Objects with static storage are reached by
// their assembler names and live in the operand space of their memory space; automatic
// objects and parameters are reached through their place in the frame.
#include <string>

#include "codegen/gen_error.h"
#include "codegen/operand_builders.h"
#include "memory/tracked_heap.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "output/module_output.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr std::size_t kNameCut = 254;

std::string cut_name(const char* name)
{
    return std::string(name).substr(0, kNameCut);
}

bool has_static_storage(const SymbolRec& sym)
{
    return sym.level < 1 || sym.storageClass == storage::kStatic || sym.storageClass == storage::kExtern;
}

// The space an array's elements are kept in. For an array of pointers that is the space named
// after their '*', not the one they point into.
int element_space(CompileRun& run, const TypeAttr& type)
{
    TypeAttr attr = type_attr_resolve(type);
    int found = first_array_space(attr.derivation, attr.memSpace);
    return found != space::kNone ? found : pointee_space(run, type);
}

void place_static_object(CompileRun& run, OperandDesc& d, const SymbolRec& sym, const TypeAttr& type)
{
    int cls = type_class_of(run, type);
    int object = space::kNone;
    // A bit has no operand space of its own; it is a bit variable below.
    if (d.typeCode != ot::kBit) {
        object = type_space(run, type);
        d.addrKind = space_to_operand_space(run, object);
        if (cls == type_class::kPointer)
            d.space = space_to_operand_space(run, pointee_space(run, type));
        if (cls == type_class::kArray) {
            d.addrKind = addr_kind::kAddressOfName;
            d.space = space_to_operand_space(run, element_space(run, type));
        }
    }
    d.fixedPlace = sym.absolute != 0 || object == space::kSfr || sym.memSpace == space::kSfr ? 1 : 0;
}

std::string static_object_name(const CompileRun& run, const SymbolRec& sym, const FunctionRec* function)
{
    // A static local carries its function's name and its number, so that locals of the same
    // name in different blocks and functions stay apart.
    if (sym.storageClass == storage::kStatic && sym.level > 1 && function && function->name)
        return static_local_name(run, sym, *function);
    return run.name_prefix + cut_name(sym.name);
}

void place_frame_object(CompileRun& run, OperandDesc& d, const SymbolRec& sym, const TypeAttr& type)
{
    bool in_block = sym.level > 1;
    d.frameOffset = static_cast<int32_t>(sym.endOffset - sym.size);
    d.addrKind = in_block ? addr_kind::kLocal : addr_kind::kParameter;
    int cls = type_class_of(run, type);
    if (cls == type_class::kPointer)
        d.space = space_to_operand_space(run, pointee_space(run, type));
    if (cls == type_class::kArray)
        d.space = space_to_operand_space(run, element_space(run, type));
    if (cls == type_class::kArray && in_block)
        d.addrKind = addr_kind::kAddressOfLocal;
}

}  // namespace

OperandDesc* function_operand(CompileRun& run, const FunctionRec& function)
{
    // As wide as a pointer to the function (type_size): a far function's address is one word
    // in the tiny and small data models, though a call of it by name is a far call.
    bool far = far_in_data_model(run, function.distance);
    OperandDesc* d = new_operand(run);
    d->typeCode = far ? ot::kFarPointer : ot::kNearPointer;
    d->size = far ? 4 : 2;
    d->pointeeType = ot::kFunction;
    d->addrKind = addr_kind::kAddressOfName;
    d->space = operand_space::kCode;
    if (function.name)
        d->name = tracked_strdup(run, run.name_prefix + cut_name(function.name));
    return d;
}

OperandDesc* variable_operand(CompileRun& run, const SymbolRec& sym, const TypeAttr& type,
                              const FunctionRec* function)
{
    OperandDesc* d = new_operand(run);
    operand_type_from(run, *d, type);
    if (has_static_storage(sym)) {
        place_static_object(run, *d, sym, type);
        if (sym.name)
            d->name = tracked_strdup(run, static_object_name(run, sym, function));
    } else {
        place_frame_object(run, *d, sym, type);
    }
    // A bit, and a structure of bits (negative size), is reached as a bit variable.
    if (d->typeCode == ot::kBit || (d->typeCode == ot::kStruct && sym.size < 0))
        d->addrKind = addr_kind::kBitVariable;
    return d;
}
