// A function definition from its head to its closing brace: the record declared, the head's
// code requested, the old-style parameters settled, and at the end the unused parameters,
// the missing return value and the tail's code.
#include <utility>

#include "codegen/function_frame.h"
#include "codegen/operand_builders.h"
#include "debug_info/debug_info.h"
#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/functions.h"
#include "declare/prototype_scope.h"
#include "declare/tags.h"
#include "expr/made_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "parse/function_body.h"
#include "parse/grammar_actions.h"
#include "run.h"

namespace {

// Carries a definition through three calls that must come in order: function_head declares the
// function and requests its prologue, parameters_end completes the parameters, and
// function_definition_end checks the labels and requests the epilogue. Between them the state
// lives in the run: the defining flag, the block and local levels, and the current definition,
// without which the steps skip their work. The block level function_head returns has to reach
// function_definition_end, which puts it back.
constexpr int kNoReturnValue = 5;
constexpr long kParameterFrameStart = 16;

// The function's own model wins over the run's setting: 1, 2 and 3 become 2, 4 and 5, and a value
// outside these, such as 0, leaves the choice to genCodeModel.
int32_t head_code_model(const CompileRun& run, const FunctionRec& f)
{
    switch (f.model) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 5;
    default: return run.params.genCodeModel;
    }
}

int32_t head_kind(const FunctionRec& f)
{
    // Tested before the vector, so main is given a main kind even if a vector is set; mode 0 makes
    // it the user one.
    if (is_main(f))
        return f.mode == 0 ? function_kind::kMainUser : function_kind::kMainSystem;
    // Vector 0 counts as an interrupt, so an ordinary function has to carry a negative number
    // here.
    return f.interruptVector >= 0 ? function_kind::kInterrupt : function_kind::kOrdinary;
}

// The name is a fresh tracked copy with the run's prefix in front, so the caller has to release
// head.name once the generator is done with it.
FunctionHead function_head_record(CompileRun& run, const FunctionRec& f)
{
    FunctionHead head{};
    head.name = tracked_strdup(run, run.name_prefix + f.name);
    head.kind = head_kind(f);
    head.vector = f.interruptVector;
    head.bank = f.registerBank;
    head.priority = f.priority;
    head.callModel = head_code_model(run, f);
    // Only bit 0 of each field is looked at, and the two flags are independent: saveRegs 1 with
    // saveRegBank 0 gives kSaveAll alone.
    head.flags = ((f.saveRegs & 1) ? function_head_flags::kSaveAll : 0u) |
                 ((f.saveRegBank & 1) ? function_head_flags::kSaveLow : 0u);
    return head;
}

// The float parameters of an identifier list came as doubles: each is narrowed in its slot.
void narrow_promoted_parameters(CompileRun& run, const FunctionRec& f)
{
    if (!f.params)
        return;
    for (const SymbolRec* p = f.params->first; p; p = p->next) {
        if (!parameter_comes_as_double(*f.params, *p))
            continue;
        TypeAttr type = type_attr_resolve(symbol_type_attr(*p));
        type.size = type_size(run, type);
        OperandDesc* parameter = variable_operand(run, *p, type, &f);
        gen_narrow_parameter(run, *parameter);
        operand_free(run, parameter);
    }
}

// The call result the function returns, typed by its return type.
OperandDesc return_operand(CompileRun& run, const FunctionRec& f)
{
    TypeAttr attr{};
    attr.distance = f.returnDistance;
    attr.size = f.returnSize;
    attr.typeClass = f.returnClass;
    attr.baseType = f.returnBase;
    attr.derivation = f.returnDerivation;
    OperandDesc ret{};
    ret.addrKind = addr_kind::kCallResult;
    ret.space = space_to_operand_space(run, pointee_space(run, attr));
    ret.size = static_cast<int32_t>(f.returnSize);
    ret.typeCode = type_code_of(run, attr);
    return ret;
}

void warn_unused_parameters(CompileRun& run, FunctionRec& f)
{
    if (!f.params)
        return;
    for (SymbolRec* p = f.params->first; p; p = p->next) {
        if (p->name && p->useCount == 0)
            report_diagnostic(run, msg::kUnusedName, DiagnosticKind::kWarning, MessageArgs("parameter", p->name));
        if (!f.viaTypedef && p->name)
            tracked_free(run, p->name);
    }
}

}  // namespace

long function_head(CompileRun& run)
{
    long saved = run.parse.block_level;
    if (run.declare.typedef_mode) {   // "int typedef f(void) { ... }": a type has no body
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
        run.declare.typedef_mode = false;   // it is taken for the function it would be
    }
    // With any result other than 1 the levels still go up and the declarator state is still
    // cleared, but no parameters are declared and no prologue is requested.
    bool declared = function_declaration(run, function_kind::kDefinition) == 1;
    run.parse.function.defining = declared;
    ++run.parse.block_level;
    // Level 1 is the parameters' level; function_body_start, parameters_end and param_frame_start
    // test for it, so it is set before they run.
    run.declare.local_level = 1;
    enum_list_clear(run);
    declarator_reset(run);
    decl_reset(run);
    run.declare.typedef_mode = false;
    run.source.brackets.semicolon_seen = true;
    if (declared) {
        if (FunctionRec* f = current_function_definition(run))
            declare_parameters(run, *f);
        parameter_tags_enter_body(run);
        function_body_start(run);
    }
    return saved;
}

void parameters_end(CompileRun& run)
{
    // Undeclared parameters become int and offsets are assigned here, before the narrowing reads
    // the types and builds operands on them.
    old_style_params_end(run);
    FunctionRec* f = current_function_definition(run);
    if (f && f->name && run.declare.local_level == 1)
        narrow_promoted_parameters(run, *f);   // the head's code is out: the body's comes next
    enum_list_clear(run);
    param_frame_start(run);
}

void function_definition_end(CompileRun& run, long saved_level, long frame_size)
{
    if (FunctionRec* f = current_function_definition(run)) {
        labels_check(run);
        // The frame keeps R7 even, so that every word in it, and every parameter above it,
        // stays on a word boundary.
        long even_frame = round_up_even(frame_size);
        // Debug output and epilogue get the same rounded size, 6 for a frame of 5. The debug
        // output comes before function_body_end, which can free the parameter names.
        dbg_write_function(run, even_frame);
        function_body_end(run, even_frame);
        if (f->locals)
            free_labels(run, f->locals->labels);
    }
    release_made_types(run);   // the body's expression trees are gone
    end_block_names(run, 1);   // the parameters' scope ends with the body
    run.parse.function.defining = false;
    run.parse.block_level = static_cast<int>(saved_level);
    run.declare.local_level = 0;
}

void function_body_start(CompileRun& run)
{
    FunctionBodyState& state = run.parse.function;
    FunctionRec* f = current_function_definition(run);
    if (!f)
        return;
    state.return_seen = false;
    run.parse.statements.return_state = 0;
    state.in_function_head = true;
    // Comes before the head record is built, since that copies the vector, bank and priority out
    // of the function.
    interrupt_defaults(run, *f);
    if (run.declare.local_level == 1 && f->name) {
        FunctionHead head = function_head_record(run, *f);
        OperandDesc ret = return_operand(run, *f);
        gen_function_prologue(run, head, ret);
        tracked_free(run, head.name);
    }
    state.in_interrupt_function = f->interruptVector >= 0;
    run.diagnostics.function_name = f->name ? f->name : "";
    state.in_function_head = false;
}

void function_body_end(CompileRun& run, long arg)
{
    FunctionBodyState& state = run.parse.function;
    FunctionRec* f = current_function_definition(run);
    if (!f)
        return;
    warn_unused_parameters(run, *f);
    // A size of 0 means no value is expected. function_body_start cleared return_seen, so a return
    // in an earlier function does not count.
    if (f->returnSize > 0 && !state.return_seen)
        report_diagnostic(run, kNoReturnValue, DiagnosticKind::kWarning);
    if (f->name) {
        FunctionHead head = function_head_record(run, *f);
        gen_function_epilogue(run, head, arg);
        tracked_free(run, head.name);
    }
    state.in_interrupt_function = false;
    run.diagnostics.function_name.clear();
}

void old_style_params_end(CompileRun& run)
{
    FunctionRec* f = current_function_definition(run);
    if (!f)
        return;
    if (f->params) {
        for (SymbolRec* p = f->params->first; p; p = p->next) {
            // A base type means the parameter has been declared. In "f(a, b) char b;" only a gets
            // past this test and becomes a plain int.
            if (p->baseType)
                continue;
            // Set first, so that the attributes read next, and the size computed from them, are
            // those of int.
            p->baseType = run.declare.shared.plain_int();
            TypeAttr attr = symbol_type_attr(*p);
            p->size = type_size(run, attr);
            p->typeClass = type_class::kBasic;
            p->level = 1;
            p->storageClass = storage::kAuto;
            p->staticNumber = 0;
        }
        param_offsets(run, *f);
    }
    function_redeclared(run, *f);
}

void param_frame_start(CompileRun& run)
{
    if (run.declare.local_level == 1 && current_function_definition(run))
        run.declare.frame_offset = kParameterFrameStart;
}
