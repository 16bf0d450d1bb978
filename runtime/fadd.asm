; fadd.asm - single-precision addition and subtraction.
;
; ?c_fadd: R3:R2 plus R1:R0; ?c_fsub: R3:R2 minus R1:R0. The sum in R3:R2, rounded to nearest
; with ties to even. R0 and R1 are changed; R4 to R6 are kept. A NaN operand, infinities of
; opposite signs and the like give the quiet NaN 7FC00000h.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FADD
                PUBLIC  ?c_fadd, ?c_fsub
                EXTRN   CODE (?c_funpack, ?c_fround)

EXPONENT_BITS   EQU     7F80H
QUIET_NAN_HIGH  EQU     7FC0H

                LIB_CODE
?c_fsub:
                XOR     R1,#8000H               ; a - b is a + (-b)
?c_fadd:
                PUSH    R4,R5,R6
                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,R1
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special

; The larger magnitude first.
                MOV     R4,R3
                AND     R4,#7FFFH
                MOV     R5,R1
                AND     R5,#7FFFH
                CMP     R4,R5
                BCS     swap
                BNE     ordered
                CMP     R2,R0
                BCC     ordered
swap:           XCH     R2,R0
                XCH     R3,R1
ordered:        MOV     R4,R1
                AND     R4,#7FFFH
                OR      R4,R0
                BNE     b_nonzero
                MOV     R4,R3                   ; b is a zero: the result is a, and for two
                AND     R4,#7FFFH               ; zeros -0 only when both are -0
                OR      R4,R2
                BNE     done
                AND     R3,R1
                BR      done

b_nonzero:      MOV     R6,R3
                XOR     R6,R1
                PUSH    R6                      ; bit 15: the signs differ
                XCH     R0,R2
                XCH     R1,R3
                XCALL   ?c_funpack              ; b
                XCH     R0,R2
                XCH     R1,R3
                MOV     R6,R4
                XCALL   ?c_funpack              ; a, whose sign the result takes
                NEG     R6
                ADD     R6,R4                   ; how far b lies below a
                CMP     R6,#31
                BCS     align_step
                MOVS    R0,#1                   ; all of b below the guard bits: sticky only
                MOVS    R1,#0
                BR      aligned
align_step:          CMP     R6,#0
                BEQ     aligned
                LSR.d   R0,#1
                BCC     align_step_next
                OR      R0,#1
align_step_next:     ADDS    R6,#-1
                BR      align_step
aligned:        POP     R6
                CMP     R6,#0
                BLT     subtract
                ADD     R2,R0
                ADDC    R3,R1
                BR      round
subtract:       SUB     R2,R0
                SUBB    R3,R1
                MOV     R0,R2
                OR      R0,R3
                BNE     round
                MOVS    R5,#0                   ; an exact zero difference is +0
round:          XCALL   ?c_fround
                BR      done

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#007FH
                OR      R4,R2
                BNE     nan
                MOV     R4,R1
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BNE     done                    ; infinity plus a finite number
                MOV     R4,R1
                AND     R4,#007FH
                OR      R4,R0
                BNE     nan
                MOV     R4,R3
                XOR     R4,R1
                AND     R4,#8000H
                BNE     nan                     ; infinities of opposite signs
                BR      done
b_special:      MOV     R2,R0                   ; b infinite or NaN, a finite
                MOV     R3,R1
                MOV     R4,R3
                AND     R4,#007FH
                OR      R4,R2
                BNE     nan
                BR      done
nan:            MOV     R3,#QUIET_NAN_HIGH
                MOVS    R2,#0
done:           POP     R4,R5,R6
                RET
                ENDS
                END
