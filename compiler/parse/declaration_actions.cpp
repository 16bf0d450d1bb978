// The declaration productions' own work: the scanner's context flags that tell typedef names
// from identifiers and bit addresses from numbers, the ends of declarations, and the entry
// points of the function stage, which hold a function declarator's parameters until the
// function record takes them.
#include "parse/grammar_actions.h"

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "declare/functions.h"
#include "declare/prototype_scope.h"
#include "declare/tags.h"
#include "diagnostics/message_table.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

void clear_semicolon_flag(CompileRun& run)
{
    run.source.brackets.semicolon_seen = false;
}

// The declaration declares type names from here on.
void enter_typedef_mode(CompileRun& run)
{
    run.declare.typedef_mode = true;
}

// What only the dialect declares at file level: C wants declaration specifiers and a
// declarator or a tag. The dialect keeps the form and warns of it; strict ANSI refuses it.
void report_dialect_declaration(CompileRun& run)
{
    report_diagnostic(run, msg::kDeclarationSyntax, dialect_form_kind(run));
}

}  // namespace

void declaration_without_specifiers(CompileRun& run)
{
    report_dialect_declaration(run);
    function_declaration(run, 1);
    declaration_end(run);
}

// A ';' alone at file level declares nothing. C asks for a diagnostic, which a warning is, in
// every mode: strict compilers warn of it too, and sources write it after function bodies and
// after macros that define functions.
void empty_external_declaration(CompileRun& run)
{
    report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kWarning);
}

void declaration_end(CompileRun& run)
{
    declarator_reset(run);
    decl_reset(run);
    run.declare.typedef_mode = false;
}

void declaration_without_declarators(CompileRun& run)
{
    decl_require_identifier(run);
    declaration_end(run);
}

void absolute_declaration_end(CompileRun& run, AbsAddress* address)
{
    if (run.declare.typedef_mode)   // a type name has no address
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
    else
        absolute_address(run, address);
    declaration_end(run);
    run.scanner.context.at_address_context = false;
    run.parse.expressions.address_context = false;
}

void at_address_begin(CompileRun& run)
{
    run.scanner.context.at_address_context = true;
    run.parse.expressions.address_context = true;
}

void typedef_begin(CompileRun& run)
{
    ScanContext& s = run.scanner.context;
    s.type_name_off_once = false;
    s.declarator_context = false;
    clear_semicolon_flag(run);
    enter_typedef_mode(run);
}

void typedef_after_specifiers(CompileRun& run)
{
    if (decl_typedef_after_specifiers(run))
        enter_typedef_mode(run);
}

long type_specifier_seen(CompileRun& run, long code)
{
    run.scanner.context.declarator_context = true;
    return code;
}

long typedef_name_specifier(CompileRun& run, const char* name)
{
    long code = decl_typedef_name(run, name);
    return code != 0 ? type_specifier_seen(run, code) : 0;
}

long struct_keyword(CompileRun& run, long code)
{
    run.scanner.context.type_name_off_once = true;
    return code;
}

void struct_body_open(CompileRun& run)
{
    run.scanner.context.type_name_off_once = false;
    run.scanner.context.declarator_context = false;
}

long enum_keyword(CompileRun& run)
{
    run.scanner.context.type_name_off_once = true;
    return complex_code::kEnum;
}

void enum_body_open(CompileRun& run)
{
    run.scanner.context.type_name_off_once = false;
}

EnumConst* enumerator_error(CompileRun& run, int site, EnumConst* list, EnumConst*)
{
    report_syntax_error(run, site);
    return list;
}

// A declarator's '*': what follows is the rest of the declarator, never a parameter list, so
// a name there is the declarator's even where a typedef name of its spelling is visible
// (`int (*x)` after `typedef int x;`, in a parameter list, a block or a structure).
void declarator_pointer_star(CompileRun& run)
{
    run.scanner.context.declarator_context = true;
    pointer_star(run);
}

// The function record of a declarator's "( ... )", with the parameters the list collected
// in the enclosing context. Its model is the one the specifiers gave, 0 when none was given:
// such a function follows the compile's code model.
void function_declarator(CompileRun& run, long form)
{
    DeclContext& c = current_context(run);
    DerivNode* tail = c.arrayFnTail;
    bool pointer_to_function = tail && tail->kind == deriv_kind::kPointer;
    DerivNode* node = deriv_append(run);
    node->kind = deriv_kind::kFunction;
    auto* f = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    f->interruptVector = f->registerBank = f->priority = f->mode = -1;
    f->level = run.declare.local_level;
    f->model = c.functionModel;
    int given = c.pointerTail ? c.pointerTail->distance : c.distance;
    f->distance = effective_distance(run, given, ObjectKind::kFunction);
    if (pointer_to_function)
        node->distance = f->distance;
    node->function = f;
    run.scanner.context.function_attributes = true;
    f->params = param_list_build(run, static_cast<int>(form), f->prototype);
}

void function_parameters_close(CompileRun& run, long form)
{
    decl_context_pop(run);
    parameter_list_close(run);
    function_declarator(run, form);
}

void function_attributes_end(CompileRun& run)
{
    run.scanner.context.function_attributes = false;
}


void parameter_open_paren(CompileRun& run)
{
    parameter_list_open(run);
    decl_context_push(run);
    clear_semicolon_flag(run);
}

void parameter_comma(CompileRun& run)
{
    run.source.brackets.semicolon_seen = true;
    run.scanner.context.declarator_context = false;
}

long parameter_type_list_end(CompileRun& run, long form)
{
    run.scanner.context.declarator_context = false;
    return form;
}

void parameter_list_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    run.scanner.context.declarator_context = false;
    run.source.brackets.semicolon_seen = true;
}

void declarator_context_clear(CompileRun& run)
{
    run.scanner.context.declarator_context = false;
}

void identifier_list_error(CompileRun& run, int site, const char* name)
{
    report_syntax_error(run, site);
    identifier_list_name(run, name);
}

void declarator_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    declare_identifier_done(run);
}

InitNode* initializer_list_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    return nullptr;
}
