// Entry points of the declaration stage. The specifiers, declarators and initializers are
// read here as far as the parse needs: the declarator's name, its pointer nodes, the
// declaration contexts of parameter lists and type names, and the names declared in each
// scope, so that the scanner tells typedef names from identifiers. Building the full types
// of declared objects is the declaration stage's.
#include "parse/grammar_actions.h"

#include <cstring>

#include "declare/record_freeing.h"
#include "declare/symbol_table.h"
#include "run.h"

namespace {

DeclContext& context(CompileRun& run)
{
    abort_if_null(run, run.declare.decl_context);
    return *run.declare.decl_context;
}

void clear_semicolon_flag(CompileRun& run)
{
    run.source.brackets.semicolon_seen = false;
}

// A declarator is done with: its name and its nodes go.
void reset_declarator(CompileRun& run)
{
    DeclContext& c = context(run);
    c.name[0] = '\0';
    free_derivation(run, c.pointerHead);
    c.pointerTail = nullptr;
    free_derivation(run, c.arrayFnHead);
    c.arrayFnTail = nullptr;
    free_derivation(run, c.derivation);
}

void copy_name(char (&buffer)[kDeclNameSize], const char* name)
{
    std::size_t length = name ? strnlen(name, kDeclNameSize - 1) : 0;
    std::memcpy(buffer, name ? name : "", length);
    buffer[length] = '\0';
}

void decl_context_pop(CompileRun& run)
{
    DeclContext* inner = run.declare.decl_context;
    if (!inner || !inner->outer)
        return;
    run.declare.decl_context = inner->outer;
    inner->outer = nullptr;
    free_derivation(run, inner->pointerHead);
    free_derivation(run, inner->arrayFnHead);
    free_derivation(run, inner->derivation);
    free_symbol_list(run, inner->params);
    tracked_free(run, inner);
}

// The name of the declarator just read, declared in the current scope as a typedef name or
// a block's variable.
void declare_name(CompileRun& run)
{
    Declarations& d = run.declare;
    DeclContext& c = context(run);
    if (c.outer || c.name[0] == '\0')
        return;
    d.last_declared_name = c.name;
    if (d.typedef_mode) {
        auto* entry = static_cast<TypeNameEntry*>(tracked_calloc(run, 1, sizeof(TypeNameEntry)));
        entry->kind = tag_kind::kTypedef;
        entry->name = tracked_strdup(run, c.name);
        entry->level = d.local_level;
        entry->id = --d.type_id_counter;
        insert_symbol(run, entry, name_space::kTypedefName, d.local_level);
    } else if (d.local_level >= 2) {
        auto* sym = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
        sym->name = tracked_strdup(run, c.name);
        sym->level = d.local_level;
        sym->storageClass = storage::kAuto;
        insert_symbol(run, sym, name_space::kVariable, d.local_level);
    }
}

}  // namespace

void declaration_without_specifiers(CompileRun& run)
{
    declare_name(run);
    declaration_end(run);
}

void typedef_declaration_end(CompileRun& run)
{
    run.scanner.context.type_name_mode = 0;
}

void declaration_end(CompileRun& run)
{
    reset_declarator(run);
    DeclContext& c = context(run);
    c.storageClass = c.distance = c.functionModel = c.nonvolatile = 0;
    run.declare.typedef_mode = false;
}

void absolute_declaration_end(CompileRun& run, void*)
{
    declaration_end(run);
    run.scanner.context.at_address_context = false;
}

void at_address_begin(CompileRun& run)
{
    run.scanner.context.at_address_context = true;
}

void typedef_begin(CompileRun& run)
{
    ScanContext& s = run.scanner.context;
    s.type_name_off_once = false;
    s.declarator_context = false;
    s.type_name_mode = 1;
    clear_semicolon_flag(run);
    run.declare.typedef_mode = true;
}

void decl_require_identifier(CompileRun&) {}

void* expr_bit_address_constant(CompileRun&, const char*) { return nullptr; }

void* address_from_tree(CompileRun& run, void*)
{
    run.scanner.context.bit_number_context = true;
    return nullptr;
}

void* address_bit_from_tree(CompileRun& run, void*, void*)
{
    run.scanner.context.bit_number_context = false;
    return nullptr;
}

void decl_storage_class(CompileRun& run, long code)
{
    context(run).storageClass = static_cast<int>(code);
    clear_semicolon_flag(run);
}

void decl_type_qualifier(CompileRun& run, long) { clear_semicolon_flag(run); }
void decl_type_specifier(CompileRun& run, long) { clear_semicolon_flag(run); }
void decl_memory_space(CompileRun& run, long) { clear_semicolon_flag(run); }
void decl_function_model(CompileRun& run, long code)
{
    context(run).functionModel = static_cast<int>(code);
    clear_semicolon_flag(run);
}
void decl_nonvolatile(CompileRun& run, long code)
{
    context(run).nonvolatile = static_cast<int>(code);
    clear_semicolon_flag(run);
}
void decl_distance(CompileRun& run, long code)
{
    context(run).distance = static_cast<int>(code);
    clear_semicolon_flag(run);
}

long decl_typedef_name(CompileRun& run, const char*)
{
    return type_specifier_seen(run, complex_code::kTypedefName);
}

long type_specifier_seen(CompileRun& run, long code)
{
    run.scanner.context.declarator_context = true;
    return code;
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
    decl_context_push(run);
}

long decl_struct_union(CompileRun&, long code, const char*, int) { return code; }

long struct_body_end(CompileRun& run, long type)
{
    decl_context_pop(run);
    return type;
}

void member_declaration_end(CompileRun&) {}
void declare_member(CompileRun& run, bool, long) { reset_declarator(run); }
void declare_unnamed_bit_field(CompileRun&, long) {}

long enum_keyword(CompileRun& run)
{
    run.scanner.context.type_name_off_once = true;
    return complex_code::kEnum;
}

void enum_body_open(CompileRun& run)
{
    run.scanner.context.type_name_off_once = false;
}

void decl_set_name(CompileRun&, const char*) {}
long decl_enum(CompileRun&, int, void*) { return complex_code::kEnum; }
void* enum_constant_new(CompileRun&, const char*, int, long) { return nullptr; }
void* enum_constant_append(CompileRun&, void* list, void*) { return list; }

void* enumerator_error(CompileRun& run, int site, void* list, void*)
{
    report_syntax_error(run, site);
    return list;
}

void decl_second_name(CompileRun& run, const char* name)
{
    copy_name(context(run).nameBuffer, name);
}

void decl_name(CompileRun& run, const char* name)
{
    copy_name(context(run).name, name);
}

void declarator_finish(CompileRun&) {}

// One node per '*'; the qualifiers written after it act on that node.
void pointer_star(CompileRun& run)
{
    DeclContext& c = context(run);
    auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
    node->kind = deriv_kind::kPointer;
    if (c.pointerTail)
        c.pointerTail->next = node;
    else
        c.pointerHead = node;
    c.pointerTail = node;
}

void pointer_apply_distance(CompileRun&) {}

void pointer_distance(CompileRun& run, long code)
{
    if (DerivNode* node = context(run).pointerTail)
        node->distance = static_cast<int>(code);
}

void pointer_memory_space(CompileRun& run, long code)
{
    if (DerivNode* node = context(run).pointerTail)
        node->memSpace = static_cast<int>(code);
}

void pointer_qualifier(CompileRun& run, long code)
{
    DerivNode* node = context(run).pointerTail;
    if (!node)
        return;
    if (code == 1)
        node->arg = 1;
    else
        node->volatileFlag = 2;
}

void array_declarator(CompileRun&, long, int) {}

void function_declarator(CompileRun& run, long)
{
    run.scanner.context.function_attributes = true;
}

void function_parameters_close(CompileRun& run, long form)
{
    decl_context_pop(run);
    function_declarator(run, form);
}

void function_attributes_end(CompileRun& run)
{
    run.scanner.context.function_attributes = false;
}

void function_default_mode(CompileRun&) {}
void function_attribute(CompileRun&, long, int) {}
long attribute_value(CompileRun&, void*) { return 0; }

void decl_context_push(CompileRun& run)
{
    auto* inner = static_cast<DeclContext*>(tracked_calloc(run, 1, sizeof(DeclContext)));
    inner->outer = run.declare.decl_context;
    run.declare.decl_context = inner;
}

// The name read inside the parentheses belongs to the declarator around them.
void declarator_close_paren(CompileRun& run)
{
    DeclContext& inner = context(run);
    if (inner.outer && inner.name[0] != '\0')
        copy_name(inner.outer->name, inner.name);
    decl_context_pop(run);
}

void parameter_open_paren(CompileRun& run)
{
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

void declare_list_parameter(CompileRun& run, bool)
{
    reset_declarator(run);
}

void identifier_list_name(CompileRun&, const char*) {}

void identifier_list_error(CompileRun& run, int site, const char*)
{
    report_syntax_error(run, site);
}

void check_sfr_needs_address(CompileRun&) {}

void declare_identifier_done(CompileRun& run)
{
    declare_name(run);
    reset_declarator(run);
}

void declare_with_initializer(CompileRun& run)
{
    declare_name(run);
    reset_declarator(run);
    run.parse.in_initializer = true;
}

void initialized_declaration(CompileRun& run, void*)
{
    run.parse.in_initializer = false;
}

void declarator_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    declare_identifier_done(run);
}

void* init_item(CompileRun&, void* tree) { return tree; }
void init_list_new(CompileRun&) {}
void* init_list_prepend(CompileRun&, void* list, void*) { return list; }
void* init_list_close(CompileRun&, void* list) { return list; }

void* initializer_list_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    return nullptr;
}

void* tree_cast_node(CompileRun& run, void* operand)
{
    decl_context_pop(run);
    return operand;
}

void* sizeof_type(CompileRun& run)
{
    decl_context_pop(run);
    return nullptr;
}

void* cast_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    decl_context_pop(run);
    return nullptr;
}
