// Stores into one-byte enumeration objects: the assignment and initializer stages call the
// check with the target's type and the value's node.
#include "expr/enum_store.h"

#include "diagnostics/declaration_messages.h"
#include "model/enum_types.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

bool is_byte_enumeration(CompileRun& run, const TypeAttr& target)
{
    if (target.derivation)
        return false;
    TypeAttr resolved = type_attr_resolve(target);
    const BaseTypeRec* base = resolved.baseType;
    return !resolved.derivation && base && base->kind == base_kind::kComplex &&
           base->code == complex_code::kEnum &&
           !enumeration_is_int(run, static_cast<const EnumInfo*>(base->detail));
}

}  // namespace

void check_enum_store(CompileRun& run, const TypeAttr& target, const ExprNode& value)
{
    const LiteralValue* lit = node_literal(value);
    if (!lit || lit->kind == literal_kind::kString || lit->kind == literal_kind::kFloating)
        return;
    if (is_byte_enumeration(run, target) && !fits_byte_enumeration(lit->integer))
        report_diagnostic(run, msg::kConversionMayLoseDigits, DiagnosticKind::kWarning);
}
