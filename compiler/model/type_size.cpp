// Sizes of base types from a table by base code and size modifier; derived types by their
// first derivation node. Array products are taken in 64 bits, so that a huge array is
// reported as too big instead of wrapping to a small size.
#include "model/type_size.h"

#include "diagnostics/diagnostics.h"
#include "model/enum_types.h"
#include "model/memory_spaces.h"
#include "run.h"

namespace {

// The place numbers go into the internal-error messages, so that a report tells an unusable base
// code (1) from a bad first derivation node (2) or a bad memory model (3).
constexpr long kPlaceBaseCode = 1;
constexpr long kPlaceDerivation = 2;
constexpr long kPlaceModel = 3;

// Rows by base code 1-6, columns short, none, long.
constexpr long kBasicSizes[6][3] = {
    {0, 0, 0},   // void
    {1, 1, 1},   // char
    {2, 2, 2},   // two-byte integer
    {2, 2, 4},   // int
    {4, 4, 4},   // float
    {8, 8, 8},   // double
};

// The limit is tested on the 64-bit value before the cast, because long can be 32 bits wide and
// would cut a large product. Exactly 65,536 passes, and so does the -1 of a bit, since only the
// upper bound is tested.
long checked_size(CompileRun& run, long long size)
{
    if (size > kMaxTypeSize)
        report_diagnostic(run, msg::kTypeTooBig, DiagnosticKind::kFatal);
    return static_cast<long>(size);
}

long basic_size(CompileRun& run, BaseTypeRec* base)
{
    auto* detail = static_cast<BasicTypeRec*>(base->detail);
    // A null detail and a zero base code both read as int; a zero modifier reads as plain in the
    // same way.
    int code = detail && detail->base ? detail->base : base_code::kInt;
    int modifier = detail && detail->modifier ? detail->modifier : size_modifier::kPlain;
    // These three are answered before the range check and whatever their modifier: a bit gives the
    // marker -1, a byte borrows the plain char entry, a word the plain int entry.
    switch (code) {
    case base_code::kBit:
        return -1;
    case base_code::kByte:
        return kBasicSizes[base_code::kChar - 1][1];
    case base_code::kWord:
        return kBasicSizes[base_code::kInt - 1][1];
    default:
        break;
    }
    // Codes and modifiers count from 1 but the table from 0, so both must be in range before the
    // subtraction. A long int reads column 3 - 1 = 2 and gives 4, a plain one column 1 and gives
    // 2.
    if (code < 1 || code > 6 || modifier < 1 || modifier > 3) {
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceBaseCode));
        return 0;
    }
    return kBasicSizes[code - 1][modifier - 1];
}

long complex_size(CompileRun& run, BaseTypeRec* base, int& type_class)
{
    switch (base->code) {
    case complex_code::kStruct:
    case complex_code::kUnion:
        return base->detail ? static_cast<TagInfo*>(base->detail)->size : 0;
    case complex_code::kEnum:
        return enumeration_size(run, static_cast<const EnumInfo*>(base->detail));
    case complex_code::kTypedefName: {
        auto* entry = static_cast<TypeNameEntry*>(base->detail);
        if (!entry)
            return 0;
        // A typedef name of a structure, union or enumeration stands for the tag itself, so a
        // structure completed after the typedef has its complete size through the name too.
        BaseTypeRec* named = entry->baseType;
        // Only a name without derivation is followed to its tag, through further typedef names if
        // need be. With a derivation the tag's size would be wrong, as for a pointer to a
        // structure, so the size stored in the entry is used.
        if (!entry->derivation && named && named->kind == base_kind::kComplex)
            return complex_size(run, named, type_class);
        return entry->size;
    }
    default:
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceBaseCode));
        type_class = type_class::kUnknown;
        return 0;
    }
}

}  // namespace

long base_type_size(CompileRun& run, BaseTypeRec* base, int& type_class)
{
    // A null base gives 0 and leaves type_class untouched, so the caller must have set it
    // beforehand, as type_size does.
    if (!base)
        return 0;
    // The record itself is changed, so later readers of the same base find a basic type too. The
    // detail is cleared because basic_size would otherwise read whatever it held as a
    // BasicTypeRec.
    if (base->kind == base_kind::kUnset) {
        base->kind = base_kind::kBasic;   // a null detail reads as int, none, signed
        base->detail = nullptr;
    }
    long long size = 0;
    if (base->kind == base_kind::kBasic) {
        type_class = type_class::kBasic;
        size = basic_size(run, base);
    } else {
        type_class = type_class::kAggregate;
        size = complex_size(run, base, type_class);
    }
    return checked_size(run, size);
}

long type_size(CompileRun& run, TypeAttr& attr)
{
    int base_class = type_class::kUnknown;
    // The base is sized even when a pointer follows, since this also settles an unset base and
    // shows whether it is a bit.
    long size = base_type_size(run, attr.baseType, base_class);
    const DerivNode* first = attr.derivation;
    // A negative size marks a bit, which takes no pointer, array or function derivation. Returning
    // here also keeps the -1 out of the array product.
    if (size < 0 && first) {
        report_diagnostic(run, msg::kBitModifiers, DiagnosticKind::kSyntaxError);
        attr.typeClass = base_class;
        return size;
    }
    if (!first) {
        attr.typeClass = base_class;
        return size;
    }
    switch (first->kind) {
    case deriv_kind::kPointer:
        attr.typeClass = type_class::kPointer;
        return pointer_size(run, pointee_distance(run, attr));
    case deriv_kind::kArray:
        attr.typeClass = type_class::kArray;
        return array_size(run, size, attr);
    case deriv_kind::kFunction:
        // While a typedef is being declared the function type itself is meant and has no size.
        // Elsewhere it counts as a near pointer, which is 2 bytes in every data model.
        if (run.declare.typedef_mode) {
            attr.typeClass = type_class::kFunction;
            return 0;
        }
        attr.typeClass = type_class::kPointer;
        return pointer_size(run, distance::kNear);
    default:
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceDerivation));
        attr.typeClass = type_class::kUnknown;
        return 0;
    }
}

// Walks the nodes from the outside in and multiplies the dimensions. For int a[3][4] the product
// is 12 and the result 12 x 2 = 24; for three near pointers it is 3 x 2 = 6, whatever they point
// to.
long array_size(CompileRun& run, long element_size, const TypeAttr& attr)
{
    long long product = 1;
    for (const DerivNode* node = attr.derivation; node; node = node->next) {
        if (node->kind == deriv_kind::kPointer) {
            // A zero dimension makes the whole product zero, and the array then has size 0 without
            // the pointer being sized.
            if (product < 1)
                return 0;
            return checked_size(run, pointer_size(run, pointee_distance(run, attr)) * product);
        }
        if (node->kind == deriv_kind::kFunction) {
            report_diagnostic(run, msg::kFunctionModifierHere, DiagnosticKind::kSyntaxError);
            return 0;
        }
        // A dimension is at most 65,536 when it counts, so the product of the ones met
        // so far cannot overflow 64 bits before it is found too big.
        product *= node->arg;
        // Testing inside the loop keeps the product at 65,536 or less before each multiplication.
        // Dimensions of 300 and 300 give 90,000 and are refused here, before the element size is
        // looked at.
        if (product > kMaxTypeSize)
            return checked_size(run, product);
    }
    if (product < 1)
        return 0;
    return checked_size(run, element_size * product);
}

bool far_in_data_model(const CompileRun& run, int distance)
{
    int data_model = run.params.genDataModel;
    // The parameter does not get in the way of distance::kFar: before a :: the language looks up
    // only namespaces, types and templates.
    if (distance == distance::kFar)
        return data_model > 2;
    if (distance == distance::kNone)
        return data_model > 3;
    return false;
}

long pointer_size(CompileRun& run, int pointer_distance)
{
    return far_in_data_model(run, pointer_distance) ? 4 : 2;
}

int effective_distance(CompileRun& run, int given, ObjectKind kind)
{
    int code_model = run.params.genCodeModel;
    int data_model = run.params.genDataModel;
    // Only the model that belongs to the kind has to be valid: data objects need a data model from
    // 1 to 5, code objects and functions a code model of 2, 4 or 5.
    bool data_known = data_model >= 1 && data_model <= 5;
    bool code_known = code_model == 2 || code_model == 4 || code_model == 5;
    if ((kind == ObjectKind::kData && !data_known) || (kind != ObjectKind::kData && !code_known)) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceModel));
        return distance::kNone;
    }
    // A written distance wins over the model's default, except for a far that the model cannot
    // keep. Data loses it with a warning in data models 1 and 2, code silently in code model 2.
    if (given != distance::kNone) {
        if (given != distance::kFar)
            return given;
        if (kind == ObjectKind::kData && data_model <= 2) {
            report_diagnostic(run, msg::kFarTruncated, DiagnosticKind::kWarning);
            return distance::kNear;
        }
        if (kind != ObjectKind::kData && code_model == 2)
            return distance::kNear;
        return given;
    }
    // Without a written distance the kinds differ: in code model 4 a function is far while a code
    // object stays near, and in model 5 both are far.
    switch (kind) {
    case ObjectKind::kData:
        return data_model <= 3 ? distance::kNear : distance::kFar;
    case ObjectKind::kCodeObject:
        return code_model == 5 ? distance::kFar : distance::kNear;
    case ObjectKind::kFunction:
        return code_model == 2 ? distance::kNear : distance::kFar;
    }
    return distance::kNone;
}

int default_data_space(const CompileRun& run)
{
    return run.params.genDataModel == 1 ? space::kDataDirect : space::kData;
}

namespace {

// The basic type of a parameter without derivation (typedef names looked through), or null.
const BasicTypeRec* basic_parameter_type(const SymbolRec& parameter)
{
    TypeAttr type = type_attr_resolve(symbol_type_attr(parameter));
    // Null stands both for a type that is not basic and for a basic one without a detail record.
    // Callers need not tell them apart, as a missing detail means int.
    if (type.derivation || !type.baseType || type.baseType->kind != base_kind::kBasic)
        return nullptr;
    return static_cast<const BasicTypeRec*>(type.baseType->detail);
}

}  // namespace

bool parameter_comes_as_double(const ParamList& list, const SymbolRec& parameter)
{
    // The type is resolved first, so a typedef name for float counts as well, while a pointer to
    // float has a derivation and does not.
    const BasicTypeRec* basic = basic_parameter_type(parameter);
    return list.style == param_list::kIdentifierList && basic && basic->base == base_code::kFloat;
}
