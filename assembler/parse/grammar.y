/* The assembler's grammar: the frame of a module (module lines, segment blocks, END), body
   lines with labels, instructions and directives, the lines of compiled input, and operand
   expressions with their operator precedence. Rules only: every action is one call into the
   action files, and every marker (an empty rule) carries one action. The actions read names,
   numbers and strings from the scanner's value buffer, so the markers stand right behind the
   tokens they need; the parser reduces a state that has nothing else to do without reading
   ahead, which keeps that buffer (and the scanner's modes) in step with the rules. What a
   rule's last marker would do is done by the rule's own action instead where the rule is
   reduced right after it anyway (the end of a line, of an expression, of a data list): the
   same calls in the same order, with fewer steps for the parser on the lines that are most
   of a source. */

%define api.pure full
%define api.prefix {asm_}
%define api.token.prefix {TOK_}
%define api.value.type {int}
%parse-param {AsmRun& run}
%lex-param {AsmRun& run}

%code requires {
#include "parse/parser.h"
}

%code {
#include "parse/data_directives.h"
#include "evaluate/evaluator.h"
#include "parse/instructions.h"
#include "parse/line_actions.h"
#include "parse/location_directives.h"
#include "run.h"
#include "scan/scanner.h"
#include "parse/segment_directives.h"
#include "spaces.h"
#include "encode/special_encoders.h"
#include "parse/statement_forms.h"
#include "parse/statement_markers.h"
#include "parse/symbol_directives.h"
#include "scan/token_source.h"
#include "scan/tokens.h"

// The token numbers declared below are the shared ones.
#define ASM_CHECK_TOKEN(name, number) static_assert(TOK_##name == number, #name);
ASM_TOKEN_LIST(ASM_CHECK_TOKEN)
#undef ASM_CHECK_TOKEN

// Both parser stacks hold 500 entries; a deeper parse is "Parser stack overflow".
#define YYINITDEPTH 500
#define YYMAXDEPTH 500

static int asm_lex(ASM_STYPE* value, AsmRun& run)
{
    int token = next_token(run);
    *value = token;
    return token;
}

static void asm_error(AsmRun& run, const char* message)
{
    asm_parse_error(run, std::string_view(message) == "syntax error" ? "Syntax error" : "Parser stack overflow");
}
}

%token AT_SIGN 257 "@" CGEN_MARK 258 CGEN_LATE 259 RAW 260 DEBUG_BLOCK 261 INLINE_START 262
%token INLINE_END 263 OPTIMIZE 264 NO_OPTIMIZE 265 HASHLINE 266 COMMA 267 "," COLON 268 ":"
%token DOT 269 "." LBRACKET 270 "[" RBRACKET 271 "]" LPAREN 272 "(" RPAREN 273 ")" NEWLINE 274
%token HASH 275 "#" FILE_WORD 276 DRIVE_FILE_WORD 277 NUM 278 BINNUM 279 OCTNUM 280 HEXNUM 281
%token DECNUM 282 DOLLAR 283 "$" STRING 284 CHARCONST 285 IDENT 286 R0 287 R1 288 R2 289 R3 290
%token R4 291 R5 292 R6 293 R7 294 R0L 295 R1L 296 R2L 297 R3L 298 R4L 299 R5L 300 R6L 301
%token R7L 302 R0H 303 R1H 304 R2H 305 R3H 306 R4H 307 R5H 308 R6H 309 R7H 310 R8 311 R9 312
%token R10 313 R11 314 R12 315 R13 316 R14 317 R15 318 REGNAME 319 DPTR 320 PC 321 USP 322
%token KW_C 323 KW_A 324 ADD 325 ADDC 326 ADDS 327 ASL 328 ASR 329 CMP 330 DA 331 DIV 332
%token DIVU 333 LEA 334 MUL 335 MULU 336 NEG 337 SEXT 338 SUB 339 SUBB 340 KW_AND 341 CPL 342
%token LSR 343 NORM 344 KW_OR 345 RL 346 RLC 347 RR 348 RRC 349 KW_XOR 350 MOV 351 MOVC 352
%token MOVS 353 MOVX 354 PUSH 355 PUSHU 356 POP 357 POPU 358 XCH 359 BCC 360 BCS 361 BEQ 362
%token BNE 363 BG 364 BGE 365 BGT 366 BL 367 BLE 368 BLT 369 BMI 370 BPL 371 BNV 372 BOV 373
%token BR 374 CALL 375 FCALL 376 CJNE 377 DJNZ 378 JB 379 JBC 380 JNB 381 JNZ 382 JZ 383
%token FJMP 384 JMP 385 NOP 386 RET 387 RETI 388 ANL 389 CLR 390 SETB 391 ORL 392 BKPT 393
%token RESET 394 TRAP 395 NAME 396 EXTRN 397 PUBLIC 398 GROUP 399 DBIT 400 DB 401 DW 402 DDW 403
%token DBW 404 SEGMENT 405 TEXTSEG 406 CODE0SEG 407 CODESEG 408 DATASEG 409 XDATASEG 410
%token DDATASEG 411 BDATASEG 412 BITSEG 413 BSSSEG 414 ENDS 415 CODE 416 DATA 417 XDATA 418
%token BIT 419 NUMBER 420 SFR 421 EQU 422 SET 423 ORG 424 ALIGN 425 END 426 PRIVATE 427
%token COMMON 428 BYTE 429 WORD 430 PARA 431 PAGE 432 MEMPAGE 433 SEGPAGE 434 AT 435 INPARA 436
%token INPAGE 437 INMEMPAGE 438 INSEGPAGE 439 INHUGEPAGE 440 PAGEZERO 441 BITA 442 DIRECTA 443
%token INDIRECTA 444 FIRST 445 LAST 446 STACK 447 CTL_RADIX 448 CTL_DATE 449 DATE_WORD 450
%token CTL_DEBUG 451 CTL_EJECT 452 CTL_ERRORPRINT 453 CTL_NOERRORPRINT 454 CTL_INCLUDE 455
%token CTL_LIST 456 CTL_NOLIST 457 CTL_OBJECT 458 CTL_NOOBJECT 459 CTL_PAGING 460
%token CTL_NOPAGING 461 CTL_PAGELENGTH 462 CTL_PAGEWIDTH 463 CTL_PRINT 464 CTL_NOPRINT 465
%token CTL_SAVE 466 CTL_RESTORE 467 CTL_SYMBOLS 468 CTL_NOSYMBOLS 469 CTL_TITLE 470 CTL_XREF 471
%token CTL_NOXREF 472 OP_OR 473 OP_XOR 474 OP_AND 475 OP_NOT 476 OP_EQ 477 OP_NE 478 OP_LT 479
%token OP_LE 480 OP_GT 481 OP_GE 482 PLUS 483 "+" MINUS 484 "-" STAR 485 "*" SLASH 486 "/"
%token OP_MOD 487 OP_SHR 488 OP_SHL 489 OP_HIGH 490 OP_LOW 491 OP_SEG 492 OP_OFFSET 493
%token OP_SIZE 494 OP_BYTE_TO_BIT 495 END_OF_INPUT 496 OP_HIGHW 504 OP_LOWW 505

%left DOT
%left OP_OR OP_XOR
%left OP_AND
%precedence OP_NOT
%left OP_EQ OP_NE OP_LT OP_LE OP_GT OP_GE
%left PLUS MINUS
%left STAR SLASH OP_MOD OP_SHR OP_SHL
%precedence OP_HIGH OP_LOW OP_SEG OP_OFFSET OP_SIZE OP_HIGHW OP_LOWW

%expect 0

%%

module
    : pass_start module_body end_statement trailing_newlines END_OF_INPUT last_line_done
    ;

pass_start
    : %empty                                  { start_pass(run); }
    ;

/* Module-level lines and segment blocks in any alternation. Written left-recursive so that
   a module of many segment blocks does not deepen the parser stack. */
module_body
    : module_lines
    | segment_blocks module_lines
    ;

segment_blocks
    : module_lines segment_block
    | segment_blocks module_lines segment_block
    ;

module_lines
    : %empty                                  { start_module_lines(run); }
    | module_lines CGEN_MARK                  { c_mode_on(run); }
    | module_lines symbol_definition NEWLINE line_done
    | module_lines name_directive NEWLINE line_done
    | module_lines NEWLINE line_done
    | module_lines c_directive_line
    | module_lines group_directive NEWLINE line_done
    ;

end_statement
    : END_OF_INPUT                            { missing_end(run); }
    | END                                     { end_directive(run); }
    ;

/* The lines after END are read as empty lines, each ended (and listed) on its own. */
trailing_newlines
    : %empty
    | trailing_newlines NEWLINE line_done
    ;

last_line_done
    : %empty                                  { last_line_done(run); }
    ;

line_done
    : %empty                                  { line_done(run); }
    ;

/* Segment blocks. */

segment_block
    : segment_header segment_open line_done segment_lines ends_line segment_close line_done
    ;

segment_header
    : IDENT SEGMENT segment_named segment_space segment_attributes NEWLINE
    | default_segment_keyword segment_attributes NEWLINE
    ;

segment_named
    : %empty                                  { segment_named(run); }
    ;

default_segment_keyword
    : TEXTSEG                                 { default_segment_named(run, T_TEXTSEG); }
    | CODESEG                                 { default_segment_named(run, T_CODESEG); }
    | CODE0SEG                                { default_segment_named(run, T_CODE0SEG); }
    | DATASEG                                 { default_segment_named(run, T_DATASEG); }
    | XDATASEG                                { default_segment_named(run, T_XDATASEG); }
    | DDATASEG                                { default_segment_named(run, T_DDATASEG); }
    | BDATASEG                                { default_segment_named(run, T_BDATASEG); }
    | BITSEG                                  { default_segment_named(run, T_BITSEG); }
    | BSSSEG                                  { default_segment_named(run, T_BSSSEG); }
    ;

segment_space
    : %empty
    | CODE                                    { set_segment_space(run, MEM_CODE); }
    | DATA                                    { set_segment_space(run, MEM_DATA); }
    | XDATA                                   { set_segment_space(run, MEM_XDATA); }
    ;

segment_attributes
    : %empty
    | segment_attributes segment_attribute
    ;

segment_attribute
    : PUBLIC                                  { set_segment_attribute(run, T_PUBLIC); }
    | PRIVATE                                 { set_segment_attribute(run, T_PRIVATE); }
    | COMMON                                  { set_segment_attribute(run, T_COMMON); }
    | BIT                                     { set_segment_attribute(run, T_BIT); }
    | BYTE                                    { set_segment_attribute(run, T_BYTE); }
    | WORD                                    { set_segment_attribute(run, T_WORD); }
    | PARA                                    { set_segment_attribute(run, T_PARA); }
    | PAGE                                    { set_segment_attribute(run, T_PAGE); }
    | MEMPAGE                                 { set_segment_attribute(run, T_MEMPAGE); }
    | SEGPAGE                                 { set_segment_attribute(run, T_SEGPAGE); }
    | INDIRECTA                               { set_segment_attribute(run, T_INDIRECTA); }
    | DIRECTA                                 { set_segment_attribute(run, T_DIRECTA); }
    | BITA                                    { set_segment_attribute(run, T_BITA); }
    | PAGEZERO                                { set_segment_attribute(run, T_PAGEZERO); }
    | INHUGEPAGE                              { set_segment_attribute(run, T_INHUGEPAGE); }
    | INPARA                                  { set_segment_attribute(run, T_INPARA); }
    | INPAGE                                  { set_segment_attribute(run, T_INPAGE); }
    | INMEMPAGE                               { set_segment_attribute(run, T_INMEMPAGE); }
    | INSEGPAGE                               { set_segment_attribute(run, T_INSEGPAGE); }
    | AT expr                                 { segment_at(run); }
    | ALIGN expr                              { segment_align(run); }
    | FIRST                                   { set_segment_attribute(run, T_FIRST); }
    | LAST                                    { set_segment_attribute(run, T_LAST); }
    | STACK                                   { set_segment_attribute(run, T_STACK); }
    ;

segment_open
    : %empty                                  { segment_open(run); }
    ;

segment_close
    : %empty                                  { segment_close(run); }
    ;

ends_line
    : ENDS NEWLINE                            { ends_line(run, false); }
    | ENDS IDENT NEWLINE                      { ends_line(run, true); }
    ;

/* Lines inside a segment block, each followed by the body-line step (the segment's size and
   the statement's state), which the calls named for the kind of line end with. The complete
   lines end an error recovery. */
segment_lines
    : %empty                                          { body_line_done(run); }
    | segment_lines instruction NEWLINE               { instruction_line_done(run); yyerrok; }
    | segment_lines label instruction NEWLINE         { instruction_line_done(run); yyerrok; }
    | segment_lines directive_line                    { body_line_done(run); yyerrok; }
    | segment_lines label NEWLINE                     { plain_line_done(run); yyerrok; }
    | segment_lines NEWLINE                           { plain_line_done(run); yyerrok; }
    | segment_lines c_directive_line                  { body_line_done(run); }
    | segment_lines error                             { error_line(run); }
    ;

/* The optional label of a data, reservation or compiled-input line. Where the statement began
   (mark_line_start) matters only to a bit reservation, which reads it on its own line, so an
   instruction line takes its label directly and saves the parser this step. */
label_opt
    : %empty                                  { mark_line_start(run); }
    | label
    ;

label
    : IDENT ":"                               { define_label(run); }
    ;

directive_line
    : name_directive NEWLINE                  { line_done(run); }
    | reserve_directive NEWLINE               { line_done(run); }
    | symbol_definition NEWLINE               { line_done(run); }
    | org_directive NEWLINE                   { line_done(run); }
    | data_directive data_check NEWLINE
    ;

/* Instructions: the forms without operands, the two-operand patterns, the bit instructions
   and the control transfers. Each form ends in the one call that encodes it; the markers in
   between set the kind the next expression is classified with. All are alternatives of the
   instruction itself, so that a statement takes no step of its own to become one. */

instruction
    : RETI                                    { encode_no_operand(run, T_RETI); }
    | RET                                     { encode_no_operand(run, T_RET); }
    | RESET                                   { encode_no_operand(run, T_RESET); }
    | NOP                                     { encode_no_operand(run, T_NOP); }
    | BKPT                                    { encode_no_operand(run, T_BKPT); }
    /* The two-operand patterns. A first expression whose position is only known behind the
       comma is classified again (reclassify) once the form is: as a direct address, or as a
       bit before C. */
    | two_operand_mnemonic register "," register
                                              { reg_reg_form(run, $2, $4); }
    | two_operand_mnemonic register "," "[" register "]"
                                              { reg_indirect_form(run, $2, $5); }
    | two_operand_mnemonic register "," "[" expr "]"
                                              { reg_indirect_alias_form(run, $2); }
    | two_operand_mnemonic register "," "[" register offset_sign expr "]"
                                              { reg_offset_form(run, $2, $5); }
    | two_operand_mnemonic register "," "[" register "+" "]"
                                              { reg_postinc_form(run, $2, $5); }
    | two_operand_mnemonic register "," direct_kind expr
                                              { reg_direct_form(run, $2); }
    | two_operand_mnemonic register "," register_imm_kind "#" expr
                                              { reg_imm_form(run, $2); }
    | two_operand_mnemonic register "," USP   { reg_usp_form(run, $2); }
    | two_operand_mnemonic "[" register "]" "," register
                                              { indirect_reg_form(run, $3, $6); }
    | two_operand_mnemonic "[" expr "]" "," register
                                              { indirect_alias_reg_form(run, $6); }
    | two_operand_mnemonic "[" register offset_sign expr "]" "," register
                                              { offset_reg_form(run, $3, $8); }
    | two_operand_mnemonic "[" register "+" "]" "," register
                                              { postinc_reg_form(run, $3, $7); }
    | two_operand_mnemonic "[" register "+" "]" "," "[" register "+" "]"
                                              { postinc_postinc_form(run, $3, $8); }
    | two_operand_mnemonic "[" register "]" "," direct_kind expr
                                              { indirect_direct_form(run, $3); }
    | two_operand_mnemonic "[" register "]" "," memory_imm_kind "#" expr
                                              { indirect_imm_form(run, $3); }
    | two_operand_mnemonic "[" register "+" "]" "," memory_imm_kind "#" expr
                                              { postinc_imm_form(run, $3); }
    | two_operand_mnemonic "[" register offset_sign expr "]" "," save_first_operand memory_imm_kind "#" expr
                                              { offset_imm_form(run, $3); }
    | two_operand_mnemonic expr "," register direct_kind reclassify
                                              { direct_reg_form(run, $4); }
    | two_operand_mnemonic expr "," "[" register "]" direct_kind reclassify
                                              { direct_indirect_form(run, $5); }
    | two_operand_mnemonic expr "," direct_kind reclassify "#" save_first_operand direct_imm_kind expr
                                              { direct_imm_form(run); }
    | two_operand_mnemonic expr "," direct_kind reclassify save_first_operand direct_kind expr
                                              { direct_direct_form(run); }
    | two_operand_mnemonic expr "," direct_kind reclassify USP
                                              { direct_usp_form(run); }
    | two_operand_mnemonic USP "," expr       { usp_direct_form(run); }
    | two_operand_mnemonic USP "," register    { usp_reg_form(run, $4); }
    | two_operand_mnemonic KW_A "," "[" KW_A "+" DPTR "]"
                                              { movc_accumulator_form(run, T_DPTR); }
    | two_operand_mnemonic KW_A "," "[" KW_A "+" PC "]"
                                              { movc_accumulator_form(run, T_PC); }
    /* The bit instructions. */
    | two_operand_mnemonic register_bit "," KW_C          { register_bit_from_carry_form(run); }
    | two_operand_mnemonic expr "," KW_C bit_expr_start reclassify  { bit_from_carry_form(run); }
    | MOV KW_C "," bit_operand                { bit_form(run, BIT_MOV_TO_C); }
    | SETB bit_operand                        { bit_form(run, BIT_SETB); }
    | CLR bit_operand                         { bit_form(run, BIT_CLR); }
    | ANL KW_C "," "/" bit_operand            { bit_form(run, BIT_ANL_NOT); }
    | ANL KW_C "," bit_operand                { bit_form(run, BIT_ANL); }
    | ORL KW_C "," "/" bit_operand            { bit_form(run, BIT_ORL_NOT); }
    | ORL KW_C "," bit_operand                { bit_form(run, BIT_ORL); }
    /* The control transfers. */
    | branch_mnemonic expr                    { branch_form(run); }
    | jump_mnemonic expr                      { jump_form(run); }
    | jump_mnemonic "[" register "]"          { jump_indirect_form(run, $3); }
    | jump_mnemonic "[" "[" register "+" "]" "]"  { jump_double_indirect_form(run, $4); }
    | jump_mnemonic "[" KW_A "+" DPTR "]"     { jump_accumulator_form(run); }
    | bit_branch_mnemonic bit_expr_start expr save_first_operand "," target_kind expr
                                              { bit_branch_form(run, false); }
    | bit_branch_mnemonic register_bit save_first_operand "," target_kind expr
                                              { bit_branch_form(run, true); }
    | DJNZ register "," djnz_register_length target_kind expr
                                              { djnz_register_form(run, $2); }
    | DJNZ direct_kind expr "," save_first_operand djnz_direct_length target_kind expr
                                              { djnz_direct_form(run); }
    | CJNE cjne_register "," direct_kind expr "," save_first_operand cjne_direct_length target_kind expr
                                              { cjne_direct_form(run, $2); }
    | CJNE cjne_register "," "#" register_imm_kind expr "," save_first_operand cjne_immediate_length target_kind expr
                                              { cjne_immediate_form(run, $2); }
    | CJNE "[" cjne_register "]" "," "#" memory_imm_kind expr "," save_first_operand cjne_indirect_length target_kind expr
                                              { cjne_indirect_form(run, $3); }
    /* The other forms. */
    | LEA register "," register offset_sign expr  { lea_form(run, $2, $4); }
    | TRAP trap_start "#" memory_imm_kind expr                        { trap_form(run); }
    | one_register_mnemonic register_position register                { one_register_form(run, $3); }
    | stack_mnemonic direct_kind expr                                  { stack_direct_form(run); }
    | stack_mnemonic list_start register_list                          { stack_list_form(run); }
    ;


two_operand_mnemonic
    : MOV    { set_mnemonic(run, T_MOV); }    | MOVC   { set_mnemonic(run, T_MOVC); }
    | MOVS   { set_mnemonic(run, T_MOVS); }   | MOVX   { set_mnemonic(run, T_MOVX); }
    | XCH    { set_mnemonic(run, T_XCH); }    | ADD    { set_mnemonic(run, T_ADD); }
    | ADDS   { set_mnemonic(run, T_ADDS); }   | ADDC   { set_mnemonic(run, T_ADDC); }
    | SUB    { set_mnemonic(run, T_SUB); }    | SUBB   { set_mnemonic(run, T_SUBB); }
    | MUL    { set_mnemonic(run, T_MUL); }    | MULU   { set_mnemonic(run, T_MULU); }
    | DIV    { set_mnemonic(run, T_DIV); }    | DIVU   { set_mnemonic(run, T_DIVU); }
    | KW_AND { set_mnemonic(run, T_KW_AND); } | KW_OR  { set_mnemonic(run, T_KW_OR); }
    | KW_XOR { set_mnemonic(run, T_KW_XOR); } | CMP    { set_mnemonic(run, T_CMP); }
    | NORM   { set_mnemonic(run, T_NORM); }   | ASL    { set_mnemonic(run, T_ASL); }
    | ASR    { set_mnemonic(run, T_ASR); }    | LSR    { set_mnemonic(run, T_LSR); }
    | RL     { set_mnemonic(run, T_RL); }     | RLC    { set_mnemonic(run, T_RLC); }
    | RR     { set_mnemonic(run, T_RR); }     | RRC    { set_mnemonic(run, T_RRC); }
    ;



branch_mnemonic
    : JZ  { set_transfer_mnemonic(run, T_JZ); }  | JNZ { set_transfer_mnemonic(run, T_JNZ); }
    | BMI { set_transfer_mnemonic(run, T_BMI); } | BLT { set_transfer_mnemonic(run, T_BLT); }
    | BLE { set_transfer_mnemonic(run, T_BLE); } | BL  { set_transfer_mnemonic(run, T_BL); }
    | BGT { set_transfer_mnemonic(run, T_BGT); } | BGE { set_transfer_mnemonic(run, T_BGE); }
    | BG  { set_transfer_mnemonic(run, T_BG); }  | BNE { set_transfer_mnemonic(run, T_BNE); }
    | BEQ { set_transfer_mnemonic(run, T_BEQ); } | BCS { set_transfer_mnemonic(run, T_BCS); }
    | BCC { set_transfer_mnemonic(run, T_BCC); } | BPL { set_transfer_mnemonic(run, T_BPL); }
    | BNV { set_transfer_mnemonic(run, T_BNV); } | BOV { set_transfer_mnemonic(run, T_BOV); }
    ;

/* The mnemonics of branches and jumps: their operand, if an expression, is the target. */
jump_mnemonic
    : BR    { set_transfer_mnemonic(run, T_BR); }    | FCALL { set_transfer_mnemonic(run, T_FCALL); }
    | CALL  { set_transfer_mnemonic(run, T_CALL); }  | FJMP  { set_transfer_mnemonic(run, T_FJMP); }
    | JMP   { set_transfer_mnemonic(run, T_JMP); }
    ;

bit_branch_mnemonic
    : JNB { set_branch_mnemonic(run, T_JNB); } | JBC { set_branch_mnemonic(run, T_JBC); }
    | JB  { set_branch_mnemonic(run, T_JB); }
    ;

stack_mnemonic
    : POPU  { set_mnemonic(run, T_POPU); }  | POP   { set_mnemonic(run, T_POP); }
    | PUSHU { set_mnemonic(run, T_PUSHU); } | PUSH  { set_mnemonic(run, T_PUSH); }
    ;

one_register_mnemonic
    : NEG  { set_mnemonic(run, T_NEG); }  | CPL  { set_mnemonic(run, T_CPL); }
    | SEXT { set_mnemonic(run, T_SEXT); } | DA   { set_mnemonic(run, T_DA); }
    ;

/* The register of CJNE: a register, or a name that must be a register alias. */
cjne_register
    : register                                { $$ = $1; }
    | IDENT cjne_symbol                       { $$ = $2; }
    ;

cjne_symbol
    : %empty                                  { $$ = cjne_symbol(run); }
    ;

register_list
    : list_register
    | register_list "," list_register
    ;

list_register
    : register                                { list_register(run, $1, run.instruction.byte_register); }
    ;

offset_sign
    : "+"                                     { set_offset_sign(run, false); }
    | "-"                                     { set_offset_sign(run, true); }
    ;

/* Markers of the instruction statements. */
direct_kind            : %empty { direct_kind(run); } ;
target_kind            : %empty { target_kind(run); } ;
register_imm_kind      : %empty { register_imm_kind(run); } ;
memory_imm_kind        : %empty { memory_imm_kind(run); } ;
direct_imm_kind        : %empty { direct_imm_kind(run); } ;
reclassify             : %empty { reclassify(run); } ;
save_first_operand     : %empty { save_first_operand(run); } ;
trap_start             : %empty { trap_start(run); } ;
register_position      : %empty { register_position(run); } ;
list_start             : %empty { list_start(run); } ;
djnz_register_length   : %empty { djnz_register_length(run); } ;
djnz_direct_length     : %empty { djnz_direct_length(run); } ;
cjne_direct_length     : %empty { cjne_direct_length(run); } ;
cjne_indirect_length   : %empty { cjne_indirect_length(run); } ;
cjne_immediate_length  : %empty { cjne_immediate_length(run); } ;

register
    : R0 { $$ = read_register(run, T_R0); }   | R1 { $$ = read_register(run, T_R1); }
    | R2 { $$ = read_register(run, T_R2); }   | R3 { $$ = read_register(run, T_R3); }
    | R4 { $$ = read_register(run, T_R4); }   | R5 { $$ = read_register(run, T_R5); }
    | R6 { $$ = read_register(run, T_R6); }   | R7 { $$ = read_register(run, T_R7); }
    | R8 { $$ = read_register(run, T_R8); }   | R9 { $$ = read_register(run, T_R9); }
    | R10 { $$ = read_register(run, T_R10); } | R11 { $$ = read_register(run, T_R11); }
    | R12 { $$ = read_register(run, T_R12); } | R13 { $$ = read_register(run, T_R13); }
    | R14 { $$ = read_register(run, T_R14); } | R15 { $$ = read_register(run, T_R15); }
    | R0L { $$ = read_register(run, T_R0L); } | R1L { $$ = read_register(run, T_R1L); }
    | R2L { $$ = read_register(run, T_R2L); } | R3L { $$ = read_register(run, T_R3L); }
    | R4L { $$ = read_register(run, T_R4L); } | R5L { $$ = read_register(run, T_R5L); }
    | R6L { $$ = read_register(run, T_R6L); } | R7L { $$ = read_register(run, T_R7L); }
    | R0H { $$ = read_register(run, T_R0H); } | R1H { $$ = read_register(run, T_R1H); }
    | R2H { $$ = read_register(run, T_R2H); } | R3H { $$ = read_register(run, T_R3H); }
    | R4H { $$ = read_register(run, T_R4H); } | R5H { $$ = read_register(run, T_R5H); }
    | R6H { $$ = read_register(run, T_R6H); } | R7H { $$ = read_register(run, T_R7H); }
    | REGNAME                                 { $$ = read_register(run, T_REGNAME); }
    ;

register_bit
    : register "." expr                       { register_bit(run); }
    ;

/* Directives. */

symbol_definition
    : IDENT definition_name EQU register      { define_equate(run, false, EquateForm::Register); }
    | IDENT definition_name EQU register_bit  { define_equate(run, false, EquateForm::RegisterBit); }
    | IDENT definition_name EQU expr          { define_equate(run, false, EquateForm::Expression); }
    | IDENT definition_name SET register      { define_equate(run, true, EquateForm::Register); }
    | IDENT definition_name SET register_bit  { define_equate(run, true, EquateForm::RegisterBit); }
    | IDENT definition_name SET expr          { define_equate(run, true, EquateForm::Expression); }
    | IDENT definition_name CODE expr         { define_address_equate(run, T_CODE); }
    | IDENT definition_name DATA expr         { define_address_equate(run, T_DATA); }
    | IDENT definition_name XDATA expr        { define_address_equate(run, T_XDATA); }
    | IDENT definition_name SFR expr          { define_address_equate(run, T_SFR); }
    | IDENT definition_name BIT bit_definition_start bit_operand  { define_bit(run); }
    | extrn_directive
    | public_directive
    ;

definition_name
    : %empty                                  { definition_name(run); }
    ;

bit_definition_start
    : %empty                                  { bit_definition_start(run); }
    ;

bit_operand
    : bit_expr_start expr                     { bit_expression_done(run); }
    | register_bit
    ;

bit_expr_start
    : %empty                                  { bit_expression_start(run); }
    ;

extrn_directive
    : EXTRN extrn_start extrn_groups
    ;

extrn_start
    : %empty                                  { extrn_start(run); }
    ;

extrn_groups
    : extrn_group
    | extrn_groups "," extrn_group
    ;

extrn_group
    : extrn_space "(" name_list ")"
    ;

extrn_space
    : SFR                                     { extrn_space(run, MEM_SFR); }
    | BIT                                     { extrn_space(run, MEM_BIT); }
    | XDATA                                   { extrn_space(run, MEM_XDATA); }
    | DATA                                    { extrn_space(run, MEM_DATA); }
    | CODE                                    { extrn_space(run, MEM_CODE); }
    | NUMBER                                  { extrn_space(run, MEM_NUMBER); }
    ;

public_directive
    : PUBLIC public_start name_list
    ;

public_start
    : %empty                                  { public_start(run); }
    ;

name_list
    : IDENT                                   { list_name(run); }
    | name_list "," IDENT                     { list_name(run); }
    ;

name_directive
    : NAME name_start IDENT                   { name_directive(run); }
    ;

name_start
    : %empty                                  { name_start(run); }
    ;

group_directive
    : IDENT definition_name GROUP group_start "(" group_members ")"
    | IDENT definition_name GROUP group_start group_members
    ;

group_start
    : %empty                                  { group_start(run); }
    ;

group_members
    : IDENT                                   { group_member(run); }
    | group_members "," IDENT                 { group_member(run); }
    ;

org_directive
    : ORG expr                                { org_directive(run); }
    ;

reserve_directive
    : ALIGN expr                              { align_directive(run); end_reserving_line(run); }
    | label_opt DB '?' reserve_start reserve_count    { reserve_bytes(run, T_DB); end_reserving_line(run); }
    | label_opt DW '?' reserve_start reserve_count    { reserve_bytes(run, T_DW); end_reserving_line(run); }
    | label_opt DBW '?' reserve_start reserve_count   { reserve_bytes(run, T_DBW); end_reserving_line(run); }
    | label_opt DDW '?' reserve_start reserve_count   { reserve_bytes(run, T_DDW); end_reserving_line(run); }
    | label_opt DBIT '?' reserve_start reserve_count  { reserve_bits(run); end_reserving_line(run); }
    ;

reserve_start
    : %empty                                  { reserve_start(run); }
    ;

reserve_count
    : %empty                                  { default_reserve_count(run); }
    | expr
    ;

data_directive
    : label_opt DB                            { data_start(run, T_DB); } byte_values
    | label_opt DW                            { data_start(run, T_DW); } word_values
    | label_opt DBW                           { data_start(run, T_DBW); } word_values
    | label_opt DDW                           { data_start(run, T_DDW); } word_values
    ;

byte_values
    : byte_value_list                         { data_values_done(run); }
    ;

byte_value_list
    : STRING                                  { data_string(run); }
    | expr                                    { data_value(run); }
    | byte_value_list "," STRING              { data_string(run); }
    | byte_value_list "," expr                { data_value(run); }
    ;

word_values
    : word_value_list                         { data_values_done(run); }
    ;

word_value_list
    : expr                                    { data_value(run); }
    | word_value_list "," expr                { data_value(run); }
    ;

data_check
    : %empty                                  { data_check(run); }
    ;

/* Lines of compiled input: "@" lines and "#line" lines. */

c_directive_line
    : hashline NEWLINE                        { yyerrok; }
    | c_keyword_directive NEWLINE             { c_directive_line_done(run); yyerrok; }
    | c_named_directive NEWLINE               { c_directive_line_done(run); yyerrok; }
    ;

c_named_directive
    : label_opt "@" IDENT c_directive_kind raw_words  { c_named_directive(run); }
    | label_opt "@" NUM                       { c_line_marker(run); }
    ;

c_directive_kind
    : %empty                                  { c_directive_kind(run); }
    ;

raw_words
    : RAW                                     { append_directive_word(run); }
    | raw_words RAW                           { append_directive_word(run); }
    ;

c_keyword_directive
    : label_opt "@" INLINE_END                { inline_section(run, false); }
    | label_opt "@" INLINE_START              { inline_section(run, true); }
    | label_opt "@" DEBUG_BLOCK NUM           { debug_block(run); }
    | label_opt "@" OPTIMIZE
    | label_opt "@" NO_OPTIMIZE
    ;

hashline
    : HASHLINE NUM hashline_start hashline_words hashline_end line_done  { hashline_done(run); }
    ;

hashline_start
    : %empty                                  { hashline_start(run); }
    ;

hashline_words
    : RAW                                     { append_hashline_word(run); }
    | hashline_words RAW                      { append_hashline_word(run); }
    ;

hashline_end
    : %empty                                  { hashline_end(run); }
    ;

/* Operand expressions. Every leaf is pushed onto the operand stack; every operator pops its
   operands and pushes the result. */

expr
    : expr_start expression                   { expression_end(run); }
    ;

expr_start
    : %empty                                  { expression_start(run); }
    ;

/* The leaves are alternatives of the expression itself, so that a leaf takes one step. */
expression
    : IDENT                                   { push_identifier_leaf(run); }
    | "$"                                     { push_dollar_leaf(run); }
    | NUM                                     { push_number_leaf(run, number_token_value(run, T_NUM)); }
    | BINNUM                                  { push_number_leaf(run, number_token_value(run, T_BINNUM)); }
    | OCTNUM                                  { push_number_leaf(run, number_token_value(run, T_OCTNUM)); }
    | HEXNUM                                  { push_number_leaf(run, number_token_value(run, T_HEXNUM)); }
    | DECNUM                                  { push_number_leaf(run, number_token_value(run, T_DECNUM)); }
    | CHARCONST                               { push_number_leaf(run, number_token_value(run, T_CHARCONST)); }
    | "(" expression ")"
    | expression "." expression               { apply_binary(run, T_DOT); }
    | expression OP_OR expression             { apply_binary(run, T_OP_OR); }
    | expression OP_XOR expression            { apply_binary(run, T_OP_XOR); }
    | expression OP_AND expression            { apply_binary(run, T_OP_AND); }
    | OP_NOT expression                       { apply_unary(run, T_OP_NOT); }
    | expression OP_EQ expression             { apply_binary(run, T_OP_EQ); }
    | expression OP_NE expression             { apply_binary(run, T_OP_NE); }
    | expression OP_LT expression             { apply_binary(run, T_OP_LT); }
    | expression OP_LE expression             { apply_binary(run, T_OP_LE); }
    | expression OP_GT expression             { apply_binary(run, T_OP_GT); }
    | expression OP_GE expression             { apply_binary(run, T_OP_GE); }
    | expression "+" expression               { apply_binary(run, T_PLUS); }
    | expression "-" expression               { apply_binary(run, T_MINUS); }
    | "-" expression %prec MINUS              { apply_unary(run, T_MINUS); }
    | "+" expression %prec PLUS
    | expression "*" expression               { apply_binary(run, T_STAR); }
    | expression "/" expression               { apply_binary(run, T_SLASH); }
    | expression OP_MOD expression            { apply_binary(run, T_OP_MOD); }
    | expression OP_SHR expression            { apply_binary(run, T_OP_SHR); }
    | expression OP_SHL expression            { apply_binary(run, T_OP_SHL); }
    | OP_HIGH expression                      { apply_unary(run, T_OP_HIGH); }
    | OP_LOW expression                       { apply_unary(run, T_OP_LOW); }
    | OP_SEG expression                       { apply_unary(run, T_OP_SEG); }
    | OP_OFFSET expression                    { apply_unary(run, T_OP_OFFSET); }
    | OP_SIZE expression                      { apply_unary(run, T_OP_SIZE); }
    | OP_HIGHW expression                     { apply_unary(run, T_OP_HIGHW); }
    | OP_LOWW expression                      { apply_unary(run, T_OP_LOWW); }
    ;

%%
