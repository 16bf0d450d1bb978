; ldiv.asm - 32-bit division and remainder, signed and unsigned.
;
; ?c_uldiv: R3:R2 divided by R1:R0, unsigned: the quotient in R3:R2, the remainder in R1:R0.
; ?c_ldiv: the same for signed operands; the quotient is truncated toward zero and the
; remainder takes the sign of the dividend. INT32_MIN / -1 gives INT32_MIN, remainder 0.
; R4 to R6 are kept.
;
; A zero divisor raises the divide-by-zero exception, as a DIV instruction does; when its
; handler returns, the quotient is all ones (unsigned; signed: -1 for a dividend of zero or
; more, 1 for a negative one) and the remainder is the dividend.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_LDIV
                PUBLIC  ?c_ldiv, ?c_uldiv

NEGATE_QUOTIENT EQU     1
NEGATE_REMAINDER EQU    2

                LIB_CODE
?c_uldiv:
                PUSH    R4,R5,R6
                CALL    divide_unsigned
                MOV     R0,R4
                MOV     R1,R5
                POP     R4,R5,R6
                RET

?c_ldiv:
                PUSH    R4,R5,R6
                MOVS    R4,#0
                CMP     R3,#0
                BGE     dividend_positive
                CPL     R2
                CPL     R3
                ADD     R2,#1
                ADDC    R3,#0
                MOV     R4,#NEGATE_QUOTIENT + NEGATE_REMAINDER
dividend_positive:
                CMP     R1,#0
                BGE     divisor_positive
                CPL     R0
                CPL     R1
                ADD     R0,#1
                ADDC    R1,#0
                XOR     R4,#NEGATE_QUOTIENT
divisor_positive:
                PUSH    R4
                CALL    divide_unsigned
                POP     R6
                MOV     R0,R4
                MOV     R1,R5
                MOV     R4,R6
                AND     R4,#NEGATE_QUOTIENT
                BEQ     quotient_done
                CPL     R2
                CPL     R3
                ADD     R2,#1
                ADDC    R3,#0
quotient_done:
                AND     R6,#NEGATE_REMAINDER
                BEQ     remainder_done
                CPL     R0
                CPL     R1
                ADD     R0,#1
                ADDC    R1,#0
remainder_done:
                POP     R4,R5,R6
                RET

; R3:R2 divided by R1:R0, unsigned: the quotient in R3:R2, the remainder in R5:R4. A divisor
; of one word takes two hardware divisions; a wider one (or zero, once the exception was
; raised) one quotient bit per step, R6 counting the steps.
divide_unsigned:
                CMP     R1,#0
                BNE     divisor_known
                CMP     R0,#0
                BNE     word_divisor
                MOVS    R4,#0
                DIVU.w  R4,R4L                  ; raises the divide-by-zero exception
                BR      divisor_known
word_divisor:   MOV     R4,R3                   ; the high word first: 0:R3 / R0
                MOVS    R5,#0
                DIVU.d  R4,R0
                MOV     R6,R4                   ; the quotient's high word
                MOV     R4,R2                   ; then remainder:R2 / R0; as the remainder is
                DIVU.d  R4,R0                   ; below R0 the quotient fits one word
                MOV     R2,R4
                MOV     R3,R6
                MOV     R4,R5
                MOVS    R5,#0
                RET
divisor_known:
                MOVS    R4,#0
                MOVS    R5,#0
                MOV     R6,#32
divide_step:
                ADD     R2,R2                   ; remainder:quotient one bit to the left
                ADDC    R3,R3
                ADDC    R4,R4
                ADDC    R5,R5
                BCS     subtract                ; past 32 bits: larger than any divisor
                SUB     R4,R0
                SUBB    R5,R1
                BCC     quotient_bit
                ADD     R4,R0                   ; too small: take the subtraction back
                ADDC    R5,R1
                BR      next_step
subtract:       SUB     R4,R0
                SUBB    R5,R1
quotient_bit:   ADDS    R2,#1
next_step:      SUB     R6,#1
                BNE     divide_step
                RET
                ENDS
                END
