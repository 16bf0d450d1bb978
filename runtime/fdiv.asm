; fdiv.asm - single-precision division.
;
; ?c_fdiv: R3:R2 divided by R1:R0, the quotient in R3:R2, rounded to nearest with ties to even.
; A non-zero number divided by zero is an infinity of the quotient's sign; zero by zero,
; infinity by infinity and a NaN operand give the quiet NaN 7FC00000h. R0 and R1 are changed;
; R4 to R6 are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FDIV
                PUBLIC  ?c_fdiv
                EXTRN   CODE (?c_funpack, ?c_fround)

EXPONENT_BITS   EQU     7F80H
QUIET_NAN_HIGH  EQU     7FC0H
HIDDEN_BIT_HIGH EQU     2000H
QUOTIENT_BITS   EQU     31

                LIB_CODE
?c_fdiv:
                PUSH    R4,R5,R6
                MOV     R6,R3
                XOR     R6,R1
                AND     R6,#8000H               ; the sign of the quotient
                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,R1
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special
                MOV     R4,R1
                AND     R4,#7FFFH
                OR      R4,R0
                BEQ     by_zero
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                BEQ     zero

                PUSH    R6
                XCH     R0,R2
                XCH     R1,R3
                XCALL   ?c_funpack              ; b
                CALL    normalize
                XCH     R0,R2
                XCH     R1,R3
                MOV     R6,R4
                XCALL   ?c_funpack              ; a
                CALL    normalize
                SUB     R4,R6
                ADD     R4,#126                 ; the exponent of a quotient of 30 fraction bits
                PUSH    R4
                LSR.d   R0,#6                   ; 24-bit mantissas with the top bit set: the
                LSR.d   R2,#6                   ; divisor in R1:R0, the remainder in R3:R2

                MOVS    R4,#0                   ; the quotient, one bit per step
                MOVS    R5,#0
                MOV     R6,#QUOTIENT_BITS
divide_step:    ASL.d   R4,#1
                CMP     R3,R1
                BCS     next_bit
                BNE     subtract
                CMP     R2,R0
                BCS     next_bit
subtract:       SUB     R2,R0
                SUBB    R3,R1
                OR      R4,#1
next_bit:       ASL.d   R2,#1
                SUB     R6,#1
                BNE     divide_step
                OR      R2,R3
                BEQ     exact
                OR      R4,#1                   ; a remainder left: the sticky bit
exact:          MOV     R2,R4
                MOV     R3,R5
                POP     R4
                POP     R5
                XCALL   ?c_fround
                BR      done

; M in R3:R2 with its hidden bit at bit 29, the exponent in R4 lowered to match.
normalize:      CMP     R3,#HIDDEN_BIT_HIGH
                BCC     normalized
                ASL.d   R2,#1
                ADDS    R4,#-1
                BR      normalize
normalized:     RET

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#007FH
                OR      R4,R2
                BNE     nan
                MOV     R4,R1
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     nan                     ; infinity by infinity or NaN
                BR      infinite
b_special:      MOV     R4,R1                   ; b infinite or NaN, a finite
                AND     R4,#007FH
                OR      R4,R0
                BNE     nan
                BR      zero
by_zero:        MOV     R4,R3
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
