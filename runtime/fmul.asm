; fmul.asm - single-precision multiplication.
;
; ?c_fmul: R3:R2 times R1:R0, the product in R3:R2, rounded to nearest with ties to even. R0
; and R1 are changed; R4 to R6 are kept. A NaN operand or zero times infinity gives the quiet
; NaN 7FC00000h.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FMUL
                PUBLIC  ?c_fmul
                EXTRN   CODE (?c_funpack, ?c_fround)

EXPONENT_BITS   EQU     7F80H
QUIET_NAN_HIGH  EQU     7FC0H

                LIB_CODE
?c_fmul:
                PUSH    R4,R5,R6
                MOV     R6,R3
                XOR     R6,R1
                AND     R6,#8000H               ; the sign of the product
                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,R1
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                BEQ     zero
                MOV     R4,R1
                AND     R4,#7FFFH
                OR      R4,R0
                BEQ     zero

                PUSH    R6
                XCH     R0,R2
                XCH     R1,R3
                XCALL   ?c_funpack              ; b
                XCH     R0,R2
                XCH     R1,R3
                MOV     R6,R4
                XCALL   ?c_funpack              ; a
                ADD     R4,R6
                SUB     R4,#128                 ; the exponent of the upper 32 product bits
                PUSH    R4
                LSR.d   R0,#6                   ; the 24-bit mantissas: bh:bl in R1:R0,
                LSR.d   R2,#6                   ; ah:al in R3:R2

; The 48-bit product; its upper 32 bits become M in R6:R1, the lower 16 the sticky bit.
                MOV     R4,R3
                MULU.w  R4,R1                   ; ah * bh
                MOV     R6,R4
                MOV     R4,R2
                MULU.w  R4,R1                   ; al * bh
                MOV     R1,R4
                ADD     R6,R5
                MOV     R4,R3
                MULU.w  R4,R0                   ; ah * bl
                ADD     R1,R4
                ADDC    R6,R5
                MOV     R4,R2
                MULU.w  R4,R0                   ; al * bl
                ADD     R1,R5
                ADDC    R6,#0
                CMP     R4,#0
                BEQ     exact
                OR      R1,#1
exact:          MOV     R2,R1
                MOV     R3,R6
                POP     R4
                POP     R5
                XCALL   ?c_fround
                BR      done

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#007FH
                OR      R4,R2
                BNE     nan
                MOV     R4,R1                   ; infinity times NaN, zero or a number
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BNE     a_times_finite
                MOV     R4,R1
                AND     R4,#007FH
                OR      R4,R0
                BNE     nan
                BR      infinite
a_times_finite: MOV     R4,R1
                AND     R4,#7FFFH
                OR      R4,R0
                BEQ     nan
                BR      infinite
b_special:      MOV     R4,R1                   ; b infinite or NaN, a finite
                AND     R4,#007FH
                OR      R4,R0
                BNE     nan
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                BEQ     nan
infinite:       MOV     R3,R6
                OR      R3,#EXPONENT_BITS
                MOVS    R2,#0
                BR      done
zero:           MOV     R3,R6
                MOVS    R2,#0
                BR      done
nan:            MOV     R3,#QUIET_NAN_HIGH
                MOVS    R2,#0
done:           POP     R4,R5,R6
                RET
                ENDS
                END
