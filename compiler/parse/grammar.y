/* The C grammar with the XA extensions: memory spaces, distances, models and nonvolatile
   among the specifiers, function attributes after a function declarator, AT placements, bit
   variables and asm blocks. Rules only: every action is one call into the action files. The
   error productions carry the site number that tells a declaration syntax error (102) from
   an expression syntax error (103). Markers (empty rules) run their action before the
   parser reads on, which keeps the scanner's context flags in step with the rules. */

%define api.pure full
%define api.prefix {c_}
%define api.value.type {ParseValue}
%parse-param {CompileRun& run}
%lex-param {CompileRun& run}

%code requires {
#include "parse/grammar_actions.h"
}

%code {
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "declare/declaration_actions.h"
#include "expr/expression_actions.h"
#include "parse/parser.h"
#include "parse/tokens.h"
#include "run.h"

static_assert(IDENTIFIER == tok::kIdentifier && TYPE_NAME == tok::kTypeName);
static_assert(INTERRUPT == tok::kInterrupt && ASM == tok::kAsm && RETURN == tok::kReturn);
static_assert(ELLIPSIS == tok::kEllipsis && MUL_ASSIGN == tok::kMulAssign);
static_assert(RIGHT_ASSIGN == tok::kShiftRightAssign && PTR_OP == tok::kArrow);
static_assert(OR_OP == tok::kOrOr && AT == tok::kAt && USING == tok::kUsing);
static_assert(SAVEREGS == tok::kSaveRegs && LINE_START == tok::kLineStart);

// Both stacks start in the parser's own arrays and then grow, held by the run, up to
// kParserStackDepth entries; a deeper parse is "Parser stack overflow".
#define YYINITDEPTH kParserFirstStackDepth
// The generated "memory exhausted" label is left unused once the stacks grow here.
#pragma GCC diagnostic ignored "-Wunused-label"
#define yyoverflow(message, states, states_bytes, values, values_bytes, size) \
    grow_parser_stacks(run, message, states, states_bytes, values, values_bytes, size)

// The entries in use, copied into a new storage of `entries` entries that replaces the old.
template <typename Entry>
static Entry* regrown(std::vector<std::byte>& storage, const Entry* used, std::size_t used_bytes,
                      std::size_t entries)
{
    std::vector<std::byte> grown(entries * sizeof(Entry));
    std::memcpy(grown.data(), used, used_bytes);
    storage = std::move(grown);
    return reinterpret_cast<Entry*>(storage.data());
}

template <typename State, typename Size>
static void grow_parser_stacks(CompileRun& run, const char* message, State** states, Size states_bytes,
                               ParseValue** values, Size values_bytes, Size* size)
{
    if (*size >= kParserStackDepth) {
        parser_error(run, message);
        return;
    }
    Size entries = std::min<Size>(*size * 2, kParserStackDepth);
    ParserStacks& stacks = run.parse.stacks;
    *states = regrown(stacks.states, *states, static_cast<std::size_t>(states_bytes),
                      static_cast<std::size_t>(entries));
    *values = regrown(stacks.values, *values, static_cast<std::size_t>(values_bytes),
                      static_cast<std::size_t>(entries));
    *size = entries;
}

static int c_lex(ParseValue* value, CompileRun& run)
{
    *value = {};
    int token = parser_token(run, value->text);
    value->line = current_source_line(run);
    return token;
}

static void c_error(CompileRun& run, const char* message)
{
    parser_error(run, message);
}
}

%token IDENTIFIER 257 TYPE_NAME 258 DEC_CONSTANT 259 HEX_CONSTANT 260 OCT_CONSTANT 261
%token CHAR_CONSTANT 262 FLOAT_CONSTANT 263 STRING_LITERAL 264 BIT_ADDRESS 265
%token INTERRUPT 266 SFR 267 DDATA 268 DATA 269 XDATA 270 CODE 271 BDATA 272 ASM 273
%token AUTO 274 REGISTER 275 STATIC 276 EXTERN 277 TYPEDEF 278 CONST 279 VOLATILE 280
%token FAR 281 NEAR 282 SMALL 283 LARGE 284 NONVOLATILE 285 BIT 286 VOID 287 CHAR 288
%token SHORT 289 INT 290 LONG 291 FLOAT 292 DOUBLE 293 SIGNED 294 UNSIGNED 295 STRUCT 296
%token UNION 297 ENUM 298 SIZEOF 299 ELLIPSIS 300 CASE 301 DEFAULT 302 IF 303 ELSE 304
%token SWITCH 305 WHILE 306 DO 307 FOR 308 GOTO 309 BREAK 310 CONTINUE 311 RETURN 312
%token MUL_ASSIGN 313 DIV_ASSIGN 314 MOD_ASSIGN 315 ADD_ASSIGN 316 SUB_ASSIGN 317
%token LEFT_ASSIGN 318 RIGHT_ASSIGN 319 AND_ASSIGN 320 XOR_ASSIGN 321 OR_ASSIGN 322
%token PTR_OP 323 INC_OP 324 DEC_OP 325 LEFT_OP 326 RIGHT_OP 327 LE_OP 328 GE_OP 329
%token EQ_OP 330 NE_OP 331 AND_OP 332 OR_OP 333 AT 334 USING 335 PRIORITY 336
%token SAVEREGBANK 337 SYSTEM 338 USER 339 SAVEREGS 340 LINE_START 341

%precedence LOWER_THAN_ELSE
%precedence ELSE
%precedence BELOW_TYPE_NAME
%precedence TYPE_NAME

%expect 29


%start compilation

%%

compilation
    : reset first_line external_declarations_opt   { end_of_unit(run); }
    ;
reset
    : %empty                                       { reset_parse_state(run); }
    ;
first_line
    : LINE_START                                   { first_line(run); }
    | %empty                                       { first_line(run); }
    ;
external_declarations_opt
    : external_declaration_list
    | %empty
    ;
external_declaration_list
    : external_declaration_list external_declaration   { external_declaration_done(run); }
    | external_declaration                             { external_declaration_done(run); }
    | external_declaration_list error                  { external_declaration_error(run, 2); }
    | error                                            { external_declaration_error(run, 1); }
    ;
external_declaration
    : declarator semicolon                         { declaration_without_specifiers(run); }
    | typedef_declaration
    | semicolon                                    { empty_external_declaration(run); }
    | function_definition
    | declaration
    ;
function_definition
    : declaration_specifiers declarator function_head local_declarations parameters_end
      compound_statement                           { function_definition_end(run, $3.code, $6.code); }
    | declarator function_head local_declarations parameters_end
      compound_statement                           { function_definition_end(run, $2.code, $5.code); }
    ;
function_head
    : %empty                                       { $$.code = function_head(run); }
    ;
parameters_end
    : %empty                                       { parameters_end(run); }
    ;
declaration
    : declaration_specifiers init_declarator_list semicolon   { declaration_end(run); }
    | declaration_specifiers init_declarator AT at_address_begin absolute_address semicolon
                                                   { absolute_declaration_end(run, $5.address); }
    | declaration_specifiers semicolon             { declaration_without_declarators(run); }
    ;
at_address_begin
    : %empty                                       { at_address_begin(run); }
    ;
typedef_declaration
    : TYPEDEF typedef_begin typedef_specifiers typedef_declarators semicolon
                                                   { declaration_end(run); }
    ;
typedef_begin
    : %empty                                       { typedef_begin(run); }
    ;
typedef_declarators
    : %empty                                       { decl_require_identifier(run); }
    | init_declarator_list
    ;
local_declarations
    : %empty                                       { $$.code = 0; }
    | local_declarations declaration               { $$.code = 1; }
    | local_declarations error                     { $$.code = local_declarations_error(run, 3); }
    ;
block_declarations
    : %empty                                       { $$.code = 0; }
    | block_declarations declaration               { $$.code = 1; }
    | block_declarations block_typedef             { $$.code = 1; }
    | block_declarations error                     { $$.code = local_declarations_error(run, 3); }
    ;
block_typedef
    : typedef_declaration
    ;
absolute_address
    : BIT_ADDRESS                                  { $$.address = expr_bit_address_constant(run, $1.text); }
    | primary_expression address_from_tree bit_number_opt
                                                   { $$.address = address_bit_from_tree(run, $2.address, $3.expr); }
    ;
address_from_tree
    : %empty                                       { $$.address = address_from_expression(run, $0.tree); }
    ;
bit_number_opt
    : %empty                                       { $$.expr = nullptr; }
    | DEC_CONSTANT                                 { $$.expr = expr_primary(run, 2, $1.text); }
    ;

declaration_specifiers
    : storage_class                                { decl_storage_class(run, $1.code); }
    | type_qualifier                               { decl_type_qualifier(run, $1.code); }
    | type_specifier                               { decl_type_specifier(run, $1.code); }
    | memory_space                                 { decl_memory_space(run, $1.code); }
    | function_model                               { decl_function_model(run, $1.code); }
    | nonvolatile_specifier                        { decl_nonvolatile(run, $1.code); }
    | distance                                     { decl_distance(run, $1.code); }
    | storage_class { decl_storage_class(run, $1.code); } later_specifiers
    | type_qualifier { decl_type_qualifier(run, $1.code); } later_specifiers
    | type_specifier { decl_type_specifier(run, $1.code); } later_specifiers
    | memory_space { decl_memory_space(run, $1.code); } later_specifiers
    | function_model { decl_function_model(run, $1.code); } later_specifiers
    | nonvolatile_specifier { decl_nonvolatile(run, $1.code); } later_specifiers
    | distance { decl_distance(run, $1.code); } later_specifiers
    ;
/* The specifiers after the first one. "typedef" is a storage class and may stand among them
   as "static" may ("int typedef T;"); a declaration that begins with it is a
   typedef_declaration. */
later_specifiers
    : declaration_specifiers
    | later_typedef
    | later_typedef later_specifiers
    ;
later_typedef
    : TYPEDEF                                      { typedef_after_specifiers(run); }
    ;
typedef_specifiers
    : type_specifier                               { decl_type_specifier(run, $1.code); }
    | type_qualifier                               { decl_type_qualifier(run, $1.code); }
    | memory_space                                 { decl_memory_space(run, $1.code); }
    | distance                                     { decl_distance(run, $1.code); }
    | type_specifier { decl_type_specifier(run, $1.code); } typedef_specifiers
    | type_qualifier { decl_type_qualifier(run, $1.code); } typedef_specifiers
    | memory_space { decl_memory_space(run, $1.code); } typedef_specifiers
    | distance { decl_distance(run, $1.code); } typedef_specifiers
    ;
specifier_qualifier_list
    : type_specifier                               { decl_type_specifier(run, $1.code); }
    | type_qualifier                               { decl_type_qualifier(run, $1.code); }
    | memory_space                                 { decl_memory_space(run, $1.code); }
    | distance                                     { decl_distance(run, $1.code); }
    | type_specifier { decl_type_specifier(run, $1.code); } specifier_qualifier_list
    | type_qualifier { decl_type_qualifier(run, $1.code); } specifier_qualifier_list
    | memory_space { decl_memory_space(run, $1.code); } specifier_qualifier_list
    | distance { decl_distance(run, $1.code); } specifier_qualifier_list
    ;
storage_class
    : EXTERN { $$.code = 5; } | STATIC { $$.code = 4; } | REGISTER { $$.code = 2; } | AUTO { $$.code = 1; }
    ;
type_qualifier
    : VOLATILE { $$.code = 2; } | CONST { $$.code = 1; }
    ;
memory_space
    : BDATA { $$.code = 6; } | CODE { $$.code = 5; } | XDATA { $$.code = 4; }
    | DATA { $$.code = 3; } | DDATA { $$.code = 2; } | SFR { $$.code = 1; }
    ;
function_model
    : LARGE { $$.code = 2; } | SMALL { $$.code = 1; }
    ;
nonvolatile_specifier
    : NONVOLATILE { $$.code = 1; }
    ;
distance
    : FAR { $$.code = 2; } | NEAR { $$.code = 1; }
    ;
type_specifier
    : TYPE_NAME                  { $$.code = typedef_name_specifier(run, $1.text); }
    | enum_specifier             { $$.code = type_specifier_seen(run, $1.code); }
    | struct_or_union_specifier  { $$.code = type_specifier_seen(run, $1.code); }
    | BIT                        { $$.code = type_specifier_seen(run, 2); }
    | UNSIGNED                   { $$.code = type_specifier_seen(run, 16); }
    | SIGNED                     { $$.code = type_specifier_seen(run, 15); }
    | DOUBLE                     { $$.code = type_specifier_seen(run, 14); }
    | FLOAT                      { $$.code = type_specifier_seen(run, 13); }
    | LONG                       { $$.code = type_specifier_seen(run, 12); }
    | INT                        { $$.code = type_specifier_seen(run, 11); }
    | SHORT                      { $$.code = type_specifier_seen(run, 10); }
    | CHAR                       { $$.code = type_specifier_seen(run, 9); }
    | VOID                       { $$.code = type_specifier_seen(run, 1); }
    ;
struct_or_union_specifier
    : struct_or_union IDENTIFIER { $$.code = decl_struct_union(run, $1.code, $2.text, 0); }
    | struct_or_union IDENTIFIER struct_body_open
      { $$.code = decl_struct_union(run, $1.code, $2.text, 1); }
      member_declarations closing_brace    { $$.code = struct_body_end(run, $4.code); }
    | struct_or_union struct_body_open
      { $$.code = decl_struct_union(run, $1.code, nullptr, 1); }
      member_declarations closing_brace    { $$.code = struct_body_end(run, $3.code); }
    ;
struct_or_union
    : UNION   { $$.code = struct_keyword(run, 18); }
    | STRUCT  { $$.code = struct_keyword(run, 17); }
    ;
struct_body_open
    : '{'     { struct_body_open(run); }
    ;
member_declarations
    : member_declaration
    | member_declarations member_declaration
    | member_declarations error  { report_syntax_error(run, 5); }
    | error                      { report_syntax_error(run, 4); }
    ;
member_declaration
    : specifier_qualifier_list member_declarator_list semicolon   { member_declaration_end(run); }
    ;
member_declarator_list
    : member_declarator
    | member_declarator_list ',' member_declarator
    | member_declarator_list ',' error   { report_syntax_error(run, 11); }
    | member_declarator_list error       { report_syntax_error(run, 10); }
    | error                              { report_syntax_error(run, 9); }
    ;
member_declarator
    : declarator                          { declare_member(run, false, 0); }
    | ':' constant_expression             { declare_unnamed_bit_field(run, $2.code); }
    | declarator ':' constant_expression  { declare_member(run, true, $3.code); }
    ;
enum_specifier
    : enum_keyword enum_tag                                  { $$.code = decl_enum(run, 0, nullptr); }
    | enum_keyword enum_tag enum_body_open enumerator_list closing_brace
                                                             { $$.code = decl_enum(run, 1, $4.enumerators); }
    | enum_keyword enum_body_open enumerator_list ',' closing_brace
                                                             { $$.code = decl_enum(run, 1, $3.enumerators); }
    | enum_keyword enum_body_open enumerator_list closing_brace
                                                             { $$.code = decl_enum(run, 1, $3.enumerators); }
    ;
enum_keyword
    : ENUM        { $$.code = enum_keyword(run); }
    ;
enum_body_open
    : '{'         { enum_body_open(run); }
    ;
enum_tag
    : IDENTIFIER  { decl_set_name(run, $1.text); }
    ;
enumerator_list
    : enumerator                          { $$.enumerators = enum_constant_append(run, nullptr, $1.enumerators); }
    | enumerator_list ',' enumerator      { $$.enumerators = enum_constant_append(run, $1.enumerators, $3.enumerators); }
    | enumerator_list error enumerator    { $$.enumerators = enumerator_error(run, 13, $1.enumerators, $3.enumerators); }
    | enumerator_list ',' error           { report_syntax_error(run, 14); }
    | error                               { $$.enumerators = enumerator_error(run, 12, nullptr, nullptr); }
    ;
enumerator
    : enumerator_name                     { $$.enumerators = enum_constant_new(run, $1.text, 0, 0); }
    | enumerator_name { $$.text = decl_second_name(run, $1.text); } '=' constant_expression
                                          { $$.enumerators = enum_constant_new(run, $2.text, 1, $4.code); }
    ;
/* A constant declared in a block may hide a typedef name of an outer scope. */
enumerator_name
    : IDENTIFIER
    | TYPE_NAME
    ;

declarator
    : direct_declarator
    | pointer direct_declarator           { declarator_finish(run); }
    ;
pointer
    : pointer_item                        { pointer_apply_distance(run); }
    | pointer_item { pointer_apply_distance(run); } pointer
    | pointer_item error                  { report_syntax_error(run, 17); }
    ;
pointer_item
    : pointer_star
    | pointer_star pointer_qualifiers
    ;
pointer_star
    : '*'                                 { declarator_pointer_star(run); }
    ;
pointer_qualifiers
    : distance                            { pointer_distance(run, $1.code); }
    | memory_space                        { pointer_memory_space(run, $1.code); }
    | type_qualifier                      { pointer_qualifier(run, $1.code); }
    | pointer_qualifiers distance         { pointer_distance(run, $2.code); }
    | pointer_qualifiers memory_space     { pointer_memory_space(run, $2.code); }
    | pointer_qualifiers type_qualifier   { pointer_qualifier(run, $2.code); }
    | pointer_qualifiers error            { report_syntax_error(run, 18); }
    ;
direct_declarator
    : IDENTIFIER                          { decl_name(run, $1.text, $1.line); }
    | declarator_open_paren declarator declarator_close_paren
    | direct_declarator '[' constant_expression close_bracket   { array_declarator(run, $3.code, 1); }
    | direct_declarator '[' close_bracket                       { array_declarator(run, 0, 0); }
    | direct_declarator '(' ')' { function_declarator(run, 1); } function_attributes_opt
                                          { function_attributes_end(run); }
    | direct_declarator parameter_open_paren identifier_list ')' { function_parameters_close(run, 2); }
      function_attributes_opt             { function_attributes_end(run); }
    | direct_declarator parameter_open_paren parameter_type_list ')'
      { function_parameters_close(run, $3.code); }
      function_attributes_opt             { function_attributes_end(run); }
    | direct_declarator '(' error         { report_syntax_error(run, 16); }
    | direct_declarator '[' error         { report_syntax_error(run, 16); }
    | '(' error close_paren               { report_syntax_error(run, 15); }
    ;
declarator_open_paren
    : '('                                 { decl_context_push(run); }
    ;
declarator_close_paren
    : ')'                                 { declarator_close_paren(run); }
    ;
parameter_open_paren
    : '('                                 { parameter_open_paren(run); }
    ;
close_paren
    : ')'
    ;
close_bracket
    : ']'
    ;
function_attributes_opt
    : %empty
    | function_attribute_list             { function_default_mode(run); }
    ;
function_attribute_list
    : INTERRUPT attribute_value           { function_attribute(run, $2.code, 0); }
    | USING attribute_value               { function_attribute(run, $2.code, 1); }
    | PRIORITY attribute_value            { function_attribute(run, $2.code, 2); }
    | SAVEREGBANK                         { function_attribute(run, 0, 4); }
    | SAVEREGS                            { function_attribute(run, 0, 3); }
    | function_mode                       { function_attribute(run, 0, static_cast<int>($1.code)); }
    | INTERRUPT attribute_value function_attribute_list   { function_attribute(run, $2.code, 0); }
    | USING attribute_value function_attribute_list       { function_attribute(run, $2.code, 1); }
    | PRIORITY attribute_value function_attribute_list    { function_attribute(run, $2.code, 2); }
    | SAVEREGBANK function_attribute_list                 { function_attribute(run, 0, 4); }
    | SAVEREGS function_attribute_list                    { function_attribute(run, 0, 3); }
    | function_mode function_attribute_list               { function_attribute(run, 0, static_cast<int>($1.code)); }
    | error function_attribute_list       { report_syntax_error(run, 16); }
    ;
function_mode
    : USER    { $$.code = 6; }
    | SYSTEM  { $$.code = 5; }
    ;
attribute_value
    : primary_expression                  { $$.code = attribute_tree_value(run, $1.tree); }
    ;
parameter_type_list
    : parameter_list                               { $$.code = parameter_type_list_end(run, 3); }
    | parameter_list parameter_comma ELLIPSIS      { $$.code = parameter_type_list_end(run, 4); }
    ;
parameter_list
    : parameter_declaration
    | parameter_list parameter_comma parameter_declaration   { declarator_context_clear(run); }
    | parameter_list error parameter_declaration             { report_syntax_error(run, 20); }
    | parameter_list error                                   { parameter_list_error(run, 19); }
    ;
parameter_comma
    : ','                                          { parameter_comma(run); }
    ;
parameter_declaration
    : declaration_specifiers                       { declare_list_parameter(run, false); }
    | declaration_specifiers abstract_declarator   { declare_list_parameter(run, false); }
    | declaration_specifiers declarator            { declare_list_parameter(run, true); }
    | declaration_specifiers error                 { report_syntax_error(run, 21); }
    ;
identifier_list
    : IDENTIFIER                                   { identifier_list_name(run, $1.text); }
    | identifier_list ',' IDENTIFIER               { identifier_list_name(run, $3.text); }
    | identifier_list error IDENTIFIER             { identifier_list_error(run, 22, $3.text); }
    | identifier_list ',' error                    { report_syntax_error(run, 23); }
    ;
abstract_declarator
    : direct_abstract_declarator
    | pointer                                      { declarator_finish(run); }
    | pointer direct_abstract_declarator           { declarator_finish(run); }
    ;
direct_abstract_declarator
    : declarator_open_paren abstract_declarator declarator_close_paren
    | '[' constant_expression close_bracket                              { array_declarator(run, $2.code, 1); }
    | direct_abstract_declarator '[' constant_expression close_bracket   { array_declarator(run, $3.code, 1); }
    | '[' close_bracket                                                  { array_declarator(run, 0, 0); }
    | direct_abstract_declarator '[' close_bracket                       { array_declarator(run, 0, 0); }
    | parameter_open_paren parameter_type_list ')' { function_parameters_close(run, $2.code); }
      function_attributes_opt                      { function_attributes_end(run); }
    | direct_abstract_declarator parameter_open_paren parameter_type_list ')'
      { function_parameters_close(run, $3.code); }
      function_attributes_opt                      { function_attributes_end(run); }
    | '(' close_paren { function_declarator(run, 1); } function_attributes_opt
                                                   { function_attributes_end(run); }
    | direct_abstract_declarator '(' close_paren { function_declarator(run, 1); }
      function_attributes_opt                      { function_attributes_end(run); }
    | direct_abstract_declarator '[' error                 { report_syntax_error(run, 29); }
    | direct_abstract_declarator '[' error close_bracket   { report_syntax_error(run, 30); }
    | direct_abstract_declarator '(' error                 { report_syntax_error(run, 28); }
    | direct_abstract_declarator error                     { report_syntax_error(run, 27); }
    ;
type_name
    : specifier_qualifier_list
    | specifier_qualifier_list abstract_declarator
    ;

init_declarator_list
    : init_declarator                                      { check_sfr_needs_address(run); }
    | init_declarator_list list_comma init_declarator      { check_sfr_needs_address(run); }
    | init_declarator_list list_comma error                { report_syntax_error(run, 7); }
    | error                                                { report_syntax_error(run, 6); }
    ;
init_declarator
    : declarator                                           { declare_identifier_done(run); }
    | declarator { declare_with_initializer(run); } '=' initializer
                                                           { initialized_declaration(run, $4.initializer); }
    | declarator error                                     { declarator_error(run, 8); }
    ;
initializer
    : assignment_expression                                { $$.initializer = init_tree_item(run, $1.tree); }
    | initializer_open_brace initializer_list closing_brace            { $$.initializer = init_list_close(run, $2.initializer); }
    | initializer_open_brace initializer_list list_comma closing_brace { $$.initializer = init_list_close(run, $2.initializer); }
    | error initializer_list list_comma closing_brace      { $$.initializer = nullptr; }
    ;
initializer_open_brace
    : '{'                                                  { init_list_new(run); }
    ;
initializer_list
    : initializer                                          { $$.initializer = init_list_prepend(run, nullptr, $1.initializer); }
    | initializer_list comma initializer                   { $$.initializer = init_list_prepend(run, $1.initializer, $3.initializer); }
    | initializer_list ',' error                           { report_syntax_error(run, 26); }
    | error                                                { $$.initializer = initializer_list_error(run, 24); }
    ;
list_comma
    : ','
    ;
comma
    : ','
    ;
closing_brace
    : '}'                                                  { closing_brace(run); yyerrok; }
    ;
semicolon
    : ';'                                                  { semicolon(run); }
    ;

compound_statement
    : '{' block_begin block_head statement_list closing_brace
                                                           { $$.code = block_end(run, $2.code, $3.code); }
    | '{' block_begin block_head statement_list label closing_brace
                                                           { $$.code = block_end(run, $2.code, $3.code); }
    | '{' error closing_brace                              { report_syntax_error(run, 31); $$.code = 0; }
    ;
/* The declarations of a block; its statements follow. A typedef name followed by ':' right
   after them is the label of the first statement, not the start of another declaration:
   shifting the name keeps both open until the ':' decides. */
block_head
    : block_declarations %prec BELOW_TYPE_NAME             { block_open(run, $1.code); $$.code = $1.code; }
    | block_declarations TYPE_NAME ':'                     { block_open(run, $1.code); label_define(run, $2.text);
                                                             $$.code = $1.code; }
    ;
block_begin
    : %empty                                               { $$.code = block_begin(run); }
    ;
statement_list
    : %empty
    | statement_list statement
    | statement_list error                                 { report_syntax_error(run, 32); }
    ;
statement
    : labeled_statement
    | expression_statement
    | compound_statement
    | selection_statement
    | iteration_statement
    | jump_statement
    | asm_statement
    ;
/* A label is placed before the statement it labels, which is part of the labeled statement: as
   the branch of an if or the body of a loop, the label stays inside that statement. A label
   may also end a block. */
labeled_statement
    : label statement
    | CASE case_value { stmt_case(run, $2.expr); } ':' statement
    | DEFAULT ':' { stmt_default(run); } statement
    ;
label
    : IDENTIFIER ':'                                       { label_define(run, $1.text); }
    | TYPE_NAME ':'                                        { label_define(run, $1.text); }
    ;
expression_statement
    : expression semicolon                                 { expression_statement(run, $1.tree); }
    | semicolon
    ;
selection_statement
    : IF '(' if_condition if_close_paren statement %prec LOWER_THAN_ELSE
                                                           { stmt_if_end(run, $3.tree); }
    | IF '(' if_condition if_close_paren statement ELSE { $$.label = stmt_else_start(run, $3.tree); }
      statement                                            { stmt_else_end(run, $7.label); }
    | SWITCH { switch_start(run); } '(' switch_expression ')' statement { switch_end(run, $4.tree); }
    | IF error                                             { report_syntax_error(run, 33); }
    | SWITCH error                                         { report_syntax_error(run, 34); }
    ;
if_condition
    : expression                                           { $$.tree = if_condition(run, $1.tree); }
    ;
switch_expression
    : expression                                           { $$.tree = switch_expression(run, $1.tree); }
    ;
if_close_paren
    : ')'
    ;
iteration_statement
    : WHILE { loop_start(run, 306); } '(' expression ')' statement     { while_end(run, $4.tree); }
    | DO { loop_start(run, 307); } statement WHILE '(' expression ')' semicolon
                                                           { do_end(run, $6.tree); }
    | FOR '(' expression_statement expression ';' expression ')' { loop_start(run, 308); } statement
                                                           { for_end(run, $4.tree, $6.tree); }
    | FOR '(' expression_statement ';' expression ')' { loop_start(run, 308); } statement
                                                           { for_end(run, nullptr, $5.tree); }
    | FOR '(' expression_statement expression ';' ')' { loop_start(run, 308); } statement
                                                           { for_end(run, $4.tree, nullptr); }
    | FOR '(' expression_statement ';' ')' { loop_start(run, 308); } statement
                                                           { for_end(run, nullptr, nullptr); }
    | FOR error                                            { report_syntax_error(run, 37); }
    | DO error                                             { report_syntax_error(run, 36); }
    | WHILE error                                          { report_syntax_error(run, 35); }
    ;
jump_statement
    : RETURN expression semicolon                          { return_statement(run, 1, $2.tree); }
    | RETURN semicolon                                     { return_statement(run, 0, nullptr); }
    | BREAK semicolon                                      { break_statement(run); }
    | CONTINUE semicolon                                   { continue_statement(run); }
    | GOTO own_space_name semicolon                        { goto_statement(run, $2.text); }
    ;
asm_statement
    : ASM                                                  { inline_asm_block(run); }
    ;

expression
    : assignment_expression
    | expression comma assignment_expression               { $$.tree = tree_node(run, 49, $1.tree, $3.tree); }
    | error ',' assignment_expression                      { $$.tree = expression_error_first(run, 38, $3.tree); }
    | expression error                                     { $$.tree = expression_error(run, 39, $1.tree); }
    | expression ',' error                                 { $$.tree = expression_error(run, 40, $1.tree); }
    ;
assignment_expression
    : conditional_expression
    | cast_expression assignment_operator {} assignment_expression
                                                           { $$.tree = tree_node(run, $2.code, $1.tree, $4.tree); }
    | cast_expression assignment_operator error            { $$.tree = operand_error(run, 43, $2.code, $1.tree); }
    | error assignment_operator assignment_expression      { $$.tree = operand_error(run, 42, $2.code, $3.tree); }
    ;
assignment_operator
    : '=' { $$.code = 1; } | MUL_ASSIGN { $$.code = 2; } | MOD_ASSIGN { $$.code = 3; }
    | DIV_ASSIGN { $$.code = 4; } | ADD_ASSIGN { $$.code = 5; } | SUB_ASSIGN { $$.code = 6; }
    | LEFT_ASSIGN { $$.code = 7; } | RIGHT_ASSIGN { $$.code = 8; } | AND_ASSIGN { $$.code = 9; }
    | XOR_ASSIGN { $$.code = 10; } | OR_ASSIGN { $$.code = 11; }
    ;
conditional_expression
    : logical_or_expression
    | logical_or_expression '?' {} expression ':' {} conditional_expression
                                                           { $$.tree = tree_conditional_node(run, $1.tree, $4.tree, $7.tree); }
    | logical_or_expression '?' error                      { $$.tree = operand_error(run, 45, 0, $1.tree); }
    ;
case_value
    : conditional_expression                               { $$.expr = case_expression_value(run, $1.tree); }
    ;
constant_expression
    : conditional_expression                               { $$.code = constant_tree_value(run, $1.tree); }
    ;
logical_or_expression
    : logical_and_expression
    | logical_or_expression OR_OP {} logical_and_expression { $$.tree = tree_node_at(run, 13, $1.tree, $4.tree, $2.line); }
    | logical_or_expression OR_OP error                    { $$.tree = operand_error(run, 46, 13, $1.tree); }
    ;
logical_and_expression
    : inclusive_or_expression
    | logical_and_expression AND_OP {} inclusive_or_expression { $$.tree = tree_node_at(run, 14, $1.tree, $4.tree, $2.line); }
    | logical_and_expression AND_OP error                  { $$.tree = operand_error(run, 47, 14, $1.tree); }
    ;
inclusive_or_expression
    : exclusive_or_expression
    | inclusive_or_expression '|' {} exclusive_or_expression { $$.tree = tree_node_at(run, 15, $1.tree, $4.tree, $2.line); }
    | inclusive_or_expression '|' error                    { $$.tree = operand_error(run, 48, 15, $1.tree); }
    ;
exclusive_or_expression
    : and_expression
    | exclusive_or_expression '^' {} and_expression        { $$.tree = tree_node_at(run, 16, $1.tree, $4.tree, $2.line); }
    | exclusive_or_expression '^' error                    { $$.tree = operand_error(run, 49, 16, $1.tree); }
    ;
and_expression
    : equality_expression
    | and_expression '&' {} equality_expression            { $$.tree = tree_node_at(run, 17, $1.tree, $4.tree, $2.line); }
    | and_expression '&' error                             { $$.tree = operand_error(run, 50, 17, $1.tree); }
    ;
equality_expression
    : relational_expression
    | equality_expression EQ_OP {} relational_expression   { $$.tree = tree_node_at(run, 18, $1.tree, $4.tree, $2.line); }
    | equality_expression NE_OP {} relational_expression   { $$.tree = tree_node_at(run, 19, $1.tree, $4.tree, $2.line); }
    | equality_expression EQ_OP error                      { $$.tree = operand_error(run, 51, 18, $1.tree); }
    | equality_expression NE_OP error                      { $$.tree = operand_error(run, 52, 19, $1.tree); }
    ;
relational_expression
    : shift_expression
    | relational_expression '<' {} shift_expression        { $$.tree = tree_node_at(run, 20, $1.tree, $4.tree, $2.line); }
    | relational_expression '>' {} shift_expression        { $$.tree = tree_node_at(run, 21, $1.tree, $4.tree, $2.line); }
    | relational_expression LE_OP {} shift_expression      { $$.tree = tree_node_at(run, 22, $1.tree, $4.tree, $2.line); }
    | relational_expression GE_OP {} shift_expression      { $$.tree = tree_node_at(run, 23, $1.tree, $4.tree, $2.line); }
    | relational_expression '<' error                      { $$.tree = operand_error(run, 53, 20, $1.tree); }
    | relational_expression '>' error                      { $$.tree = operand_error(run, 54, 21, $1.tree); }
    | relational_expression LE_OP error                    { $$.tree = operand_error(run, 55, 22, $1.tree); }
    | relational_expression GE_OP error                    { $$.tree = operand_error(run, 56, 23, $1.tree); }
    ;
shift_expression
    : additive_expression
    | shift_expression LEFT_OP {} additive_expression      { $$.tree = tree_node_at(run, 24, $1.tree, $4.tree, $2.line); }
    | shift_expression RIGHT_OP {} additive_expression     { $$.tree = tree_node_at(run, 25, $1.tree, $4.tree, $2.line); }
    | shift_expression LEFT_OP error                       { $$.tree = operand_error(run, 57, 24, $1.tree); }
    | shift_expression RIGHT_OP error                      { $$.tree = operand_error(run, 58, 25, $1.tree); }
    ;
additive_expression
    : multiplicative_expression
    | additive_expression '+' {} multiplicative_expression { $$.tree = tree_node_at(run, 26, $1.tree, $4.tree, $2.line); }
    | additive_expression '-' {} multiplicative_expression { $$.tree = tree_node_at(run, 27, $1.tree, $4.tree, $2.line); }
    | additive_expression '+' error                        { $$.tree = operand_error(run, 59, 26, $1.tree); }
    | additive_expression '-' error                        { $$.tree = operand_error(run, 60, 27, $1.tree); }
    ;
multiplicative_expression
    : cast_expression
    | multiplicative_expression '*' {} cast_expression     { $$.tree = tree_node_at(run, 28, $1.tree, $4.tree, $2.line); }
    | multiplicative_expression '/' {} cast_expression     { $$.tree = tree_node_at(run, 29, $1.tree, $4.tree, $2.line); }
    | multiplicative_expression '%' {} cast_expression     { $$.tree = tree_node_at(run, 30, $1.tree, $4.tree, $2.line); }
    | multiplicative_expression '*' error                  { $$.tree = operand_error(run, 61, 28, $1.tree); }
    | multiplicative_expression '/' error                  { $$.tree = operand_error(run, 62, 29, $1.tree); }
    | multiplicative_expression '%' error                  { $$.tree = operand_error(run, 63, 30, $1.tree); }
    ;
cast_expression
    : unary_expression
    | type_open_paren type_name type_close_paren cast_expression   { $$.tree = tree_cast_node(run, $4.tree); }
    | type_open_paren type_name type_close_paren error             { $$.tree = cast_error(run, 64); }
    ;
type_open_paren
    : '('                                                  { decl_context_push(run); }
    ;
type_close_paren
    : ')'
    ;
unary_expression
    : postfix_expression                                   { $$.tree = tree_check_name(run, $1.tree); }
    | INC_OP unary_expression                              { $$.tree = tree_node(run, 31, $2.tree, nullptr); }
    | DEC_OP unary_expression                              { $$.tree = tree_node(run, 32, $2.tree, nullptr); }
    | unary_operator cast_expression                       { $$.tree = tree_node(run, $1.code, $2.tree, nullptr); }
    | sizeof_keyword unary_expression                      { $$.tree = sizeof_expression_node(run, $2.tree); }
    | sizeof_keyword type_open_paren type_name close_paren { $$.tree = sizeof_type(run); }
    | INC_OP error                                         { $$.tree = operand_error(run, 65, 31, nullptr); }
    | DEC_OP error                                         { $$.tree = operand_error(run, 66, 32, nullptr); }
    | sizeof_keyword error                                 { $$.tree = sizeof_error(run); }
    | unary_operator error                                 { $$.tree = operand_error(run, 68, $1.code, nullptr); }
    ;
sizeof_keyword
    : SIZEOF                                               { sizeof_begin(run); }
    ;
unary_operator
    : '&' { $$.code = 33; } | '*' { $$.code = 34; } | '+' { $$.code = 35; }
    | '-' { $$.code = 36; } | '~' { $$.code = 37; } | '!' { $$.code = 38; }
    ;
postfix_expression
    : primary_expression
    | postfix_expression '[' {} expression close_bracket   { $$.tree = tree_node(run, 44, $1.tree, $4.tree); }
    | postfix_expression '(' {} argument_list close_paren  { $$.tree = tree_node(run, 43, $1.tree, $4.tree); }
    | postfix_expression '(' close_paren                   { $$.tree = tree_node(run, 43, $1.tree, nullptr); }
    | postfix_expression '.' own_space_name                { $$.tree = tree_member_node(run, 45, $1.tree, $3.text); }
    | postfix_expression PTR_OP own_space_name             { $$.tree = tree_member_node(run, 46, $1.tree, $3.text); }
    | postfix_expression INC_OP                            { $$.tree = tree_node(run, 39, $1.tree, nullptr); }
    | postfix_expression DEC_OP                            { $$.tree = tree_node(run, 40, $1.tree, nullptr); }
    | postfix_expression error                             { $$.tree = operand_error(run, 69, 0, $1.tree); }
    | postfix_expression '.' error                         { $$.tree = operand_error(run, 70, 45, $1.tree); }
    | postfix_expression PTR_OP error                      { $$.tree = operand_error(run, 71, 46, $1.tree); }
    ;
/* A member or label name: members and labels have name spaces of their own, so a typedef
   name of the same spelling stands for the member or label there. */
own_space_name
    : IDENTIFIER
    | TYPE_NAME
    ;
argument_list
    : assignment_expression                                { $$.tree = tree_arg_list(run, nullptr, $1.tree); }
    | argument_list comma assignment_expression            { $$.tree = tree_arg_list(run, $1.tree, $3.tree); }
    | error                                                { $$.tree = operand_error(run, 72, 0, nullptr); }
    | argument_list error                                  { $$.tree = operand_error(run, 73, 0, $1.tree); }
    | argument_list ',' error                              { $$.tree = operand_error(run, 74, 0, $1.tree); }
    ;
primary_expression
    : IDENTIFIER                                           { $$.tree = tree_primary(run, 1, $1.text, $1.line); }
    | DEC_CONSTANT                                         { $$.tree = tree_primary(run, 2, $1.text, $1.line); }
    | OCT_CONSTANT                                         { $$.tree = tree_primary(run, 3, $1.text, $1.line); }
    | HEX_CONSTANT                                         { $$.tree = tree_primary(run, 4, $1.text, $1.line); }
    | CHAR_CONSTANT                                        { $$.tree = tree_primary(run, 5, $1.text, $1.line); }
    | FLOAT_CONSTANT                                       { $$.tree = tree_primary(run, 6, $1.text, $1.line); }
    | string_literals                                      { $$.tree = tree_string_primary(run, $1.string); }
    | '(' { parenthesised_begin(run); } expression ')'     { $$.tree = parenthesised_end(run, $3.tree); }
    ;
string_literals
    : STRING_LITERAL                                       { $$.string = string_token_from_text(run, $1.text); }
    | string_literals STRING_LITERAL                       { $$.string = string_literal_join(run, $1.string, string_token_from_text(run, $2.text)); }
    | string_literals error                                { report_syntax_error(run, 74); }
    ;

%%
