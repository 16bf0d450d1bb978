; lmul.asm - 32-bit multiplication, signed and unsigned.
;
; ?c_lmul, ?c_ulmul: R3:R2 times R1:R0; the low 32 bits of the product in R3:R2 (the same
; bits for signed and unsigned operands). R0, R1 and R4 to R6 are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_LMUL
                PUBLIC  ?c_lmul, ?c_ulmul

                LIB_CODE
?c_lmul:
?c_ulmul:
                PUSH    R4,R5,R6
                MOV     R4,R2
                MULU.w  R4,R1                   ; low word times high word
                MOV     R6,R4
                MOV     R4,R3
                MULU.w  R4,R0                   ; high word times low word
                ADD     R6,R4                   ; the cross terms, modulo 2^16
                MULU.w  R2,R0                   ; low words: the whole 32 bits
                ADD     R3,R6
                POP     R4,R5,R6
                RET
                ENDS
                END
