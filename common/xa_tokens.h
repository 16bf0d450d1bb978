// The token numbers of the XA assembly language: what the assembler's scanner hands to its
// grammar, and the codes by which the evaluator, the encoders and branch expansion name
// operators, mnemonics and directives. The word table gives each reserved word its number
// from this list, and the optimizer names its keywords by the same numbers, so every number
// here is fixed. The assembler's grammar declares the same numbers and checks them against
// this list when it is compiled.
#pragma once

// X(name, number) for every named token above 256, in number order.
#define ASM_TOKEN_LIST(X)                                                                     \
    X(AT_SIGN, 257) X(CGEN_MARK, 258) X(CGEN_LATE, 259) X(RAW, 260)                           \
    X(DEBUG_BLOCK, 261) X(INLINE_START, 262) X(INLINE_END, 263) X(OPTIMIZE, 264)              \
    X(NO_OPTIMIZE, 265) X(HASHLINE, 266) X(COMMA, 267) X(COLON, 268) X(DOT, 269)              \
    X(LBRACKET, 270) X(RBRACKET, 271) X(LPAREN, 272) X(RPAREN, 273) X(NEWLINE, 274)           \
    X(HASH, 275) X(FILE_WORD, 276) X(DRIVE_FILE_WORD, 277) X(NUM, 278) X(BINNUM, 279)         \
    X(OCTNUM, 280) X(HEXNUM, 281) X(DECNUM, 282) X(DOLLAR, 283) X(STRING, 284)                \
    X(CHARCONST, 285) X(IDENT, 286)                                                           \
    X(R0, 287) X(R1, 288) X(R2, 289) X(R3, 290) X(R4, 291) X(R5, 292) X(R6, 293) X(R7, 294)   \
    X(R0L, 295) X(R1L, 296) X(R2L, 297) X(R3L, 298) X(R4L, 299) X(R5L, 300) X(R6L, 301)       \
    X(R7L, 302) X(R0H, 303) X(R1H, 304) X(R2H, 305) X(R3H, 306) X(R4H, 307) X(R5H, 308)       \
    X(R6H, 309) X(R7H, 310) X(R8, 311) X(R9, 312) X(R10, 313) X(R11, 314) X(R12, 315)         \
    X(R13, 316) X(R14, 317) X(R15, 318) X(REGNAME, 319)                                       \
    X(DPTR, 320) X(PC, 321) X(USP, 322) X(KW_C, 323) X(KW_A, 324)                             \
    X(ADD, 325) X(ADDC, 326) X(ADDS, 327) X(ASL, 328) X(ASR, 329) X(CMP, 330) X(DA, 331)      \
    X(DIV, 332) X(DIVU, 333) X(LEA, 334) X(MUL, 335) X(MULU, 336) X(NEG, 337) X(SEXT, 338)    \
    X(SUB, 339) X(SUBB, 340) X(KW_AND, 341) X(CPL, 342) X(LSR, 343) X(NORM, 344)              \
    X(KW_OR, 345) X(RL, 346) X(RLC, 347) X(RR, 348) X(RRC, 349) X(KW_XOR, 350) X(MOV, 351)    \
    X(MOVC, 352) X(MOVS, 353) X(MOVX, 354) X(PUSH, 355) X(PUSHU, 356) X(POP, 357)             \
    X(POPU, 358) X(XCH, 359) X(BCC, 360) X(BCS, 361) X(BEQ, 362) X(BNE, 363) X(BG, 364)       \
    X(BGE, 365) X(BGT, 366) X(BL, 367) X(BLE, 368) X(BLT, 369) X(BMI, 370) X(BPL, 371)        \
    X(BNV, 372) X(BOV, 373) X(BR, 374) X(CALL, 375) X(FCALL, 376) X(CJNE, 377) X(DJNZ, 378)   \
    X(JB, 379) X(JBC, 380) X(JNB, 381) X(JNZ, 382) X(JZ, 383) X(FJMP, 384) X(JMP, 385)        \
    X(NOP, 386) X(RET, 387) X(RETI, 388) X(ANL, 389) X(CLR, 390) X(SETB, 391) X(ORL, 392)     \
    X(BKPT, 393) X(RESET, 394) X(TRAP, 395)                                                   \
    X(NAME, 396) X(EXTRN, 397) X(PUBLIC, 398) X(GROUP, 399) X(DBIT, 400) X(DB, 401)           \
    X(DW, 402) X(DDW, 403) X(DBW, 404) X(SEGMENT, 405) X(TEXTSEG, 406) X(CODE0SEG, 407)       \
    X(CODESEG, 408) X(DATASEG, 409) X(XDATASEG, 410) X(DDATASEG, 411) X(BDATASEG, 412)        \
    X(BITSEG, 413) X(BSSSEG, 414) X(ENDS, 415)                                                \
    X(CODE, 416) X(DATA, 417) X(XDATA, 418) X(BIT, 419) X(NUMBER, 420) X(SFR, 421)            \
    X(EQU, 422) X(SET, 423) X(ORG, 424) X(ALIGN, 425) X(END, 426)                             \
    X(PRIVATE, 427) X(COMMON, 428) X(BYTE, 429) X(WORD, 430) X(PARA, 431) X(PAGE, 432)        \
    X(MEMPAGE, 433) X(SEGPAGE, 434) X(AT, 435) X(INPARA, 436) X(INPAGE, 437)                  \
    X(INMEMPAGE, 438) X(INSEGPAGE, 439) X(INHUGEPAGE, 440) X(PAGEZERO, 441) X(BITA, 442)      \
    X(DIRECTA, 443) X(INDIRECTA, 444) X(FIRST, 445) X(LAST, 446) X(STACK, 447)                \
    X(CTL_RADIX, 448) X(CTL_DATE, 449) X(DATE_WORD, 450) X(CTL_DEBUG, 451)                    \
    X(CTL_EJECT, 452) X(CTL_ERRORPRINT, 453) X(CTL_NOERRORPRINT, 454) X(CTL_INCLUDE, 455)     \
    X(CTL_LIST, 456) X(CTL_NOLIST, 457) X(CTL_OBJECT, 458) X(CTL_NOOBJECT, 459)               \
    X(CTL_PAGING, 460) X(CTL_NOPAGING, 461) X(CTL_PAGELENGTH, 462) X(CTL_PAGEWIDTH, 463)      \
    X(CTL_PRINT, 464) X(CTL_NOPRINT, 465) X(CTL_SAVE, 466) X(CTL_RESTORE, 467)                \
    X(CTL_SYMBOLS, 468) X(CTL_NOSYMBOLS, 469) X(CTL_TITLE, 470) X(CTL_XREF, 471)              \
    X(CTL_NOXREF, 472)                                                                        \
    X(OP_OR, 473) X(OP_XOR, 474) X(OP_AND, 475) X(OP_NOT, 476) X(OP_EQ, 477) X(OP_NE, 478)    \
    X(OP_LT, 479) X(OP_LE, 480) X(OP_GT, 481) X(OP_GE, 482) X(PLUS, 483) X(MINUS, 484)        \
    X(STAR, 485) X(SLASH, 486) X(OP_MOD, 487) X(OP_SHR, 488) X(OP_SHL, 489) X(OP_HIGH, 490)   \
    X(OP_LOW, 491) X(OP_SEG, 492) X(OP_OFFSET, 493) X(OP_SIZE, 494) X(OP_BYTE_TO_BIT, 495)    \
    X(END_OF_INPUT, 496) X(OP_HIGHW, 504) X(OP_LOWW, 505)

enum AsmToken : int {
    T_EOF = 0,        // end of input from the scanner; the parser sees it only after 496
    T_QUESTION = 63,  // a word that is the single character "?"
#define ASM_TOKEN_ENUM(name, number) T_##name = number,
    ASM_TOKEN_LIST(ASM_TOKEN_ENUM)
#undef ASM_TOKEN_ENUM
};
