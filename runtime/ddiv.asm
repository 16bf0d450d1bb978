; ddiv.asm - double-precision division.
;
; The left operand in R3:R2:R1:R0, the right one in memory at [R6] (lowest word first); the
; quotient in R3:R2:R1:R0, rounded to nearest with ties to even.
; ?c_ddiv: left divided by right; ?c_divr: right divided by left.
; A non-zero number divided by zero is an infinity of the quotient's sign; zero by zero,
; infinity by infinity and a NaN operand give the quiet NaN 7FF8000000000000h. R4 to R6 and
; the operand in memory are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DDIV
                PUBLIC  ?c_ddiv, ?c_divr
                EXTRN   CODE (?c_dunpack2, ?c_dround, ?c_dshl1)

EXPONENT_BITS   EQU     7FF0H
QUIET_NAN_HIGH  EQU     7FF8H
QUOTIENT_BITS   EQU     63

; The frame below the saved registers.
DIVISOR         EQU     0               ; the divisor, later its 53-bit mantissa
QUOTIENT        EQU     8               ; the quotient
EXPONENT        EQU     16
SIGN            EQU     18
FRAME           EQU     20

                LIB_CODE
?c_ddiv:        PUSH    R4,R5,R6
                SUB     R7,#FRAME
                MOV     R4,[R6]                 ; the divisor from memory
                MOV     [R7+DIVISOR],R4
                MOV     R4,[R6+2]
                MOV     [R7+DIVISOR+2],R4
                MOV     R4,[R6+4]
                MOV     [R7+DIVISOR+4],R4
                MOV     R4,[R6+6]
                MOV     [R7+DIVISOR+6],R4
                BR      divide
?c_divr:        PUSH    R4,R5,R6
                SUB     R7,#FRAME
                MOV     [R7+DIVISOR],R0         ; the divisor from the registers
                MOV     [R7+DIVISOR+2],R1
                MOV     [R7+DIVISOR+4],R2
                MOV     [R7+DIVISOR+6],R3
                MOV     R0,[R6]
                MOV     R1,[R6+2]
                MOV     R2,[R6+4]
                MOV     R3,[R6+6]

divide:         MOV     R4,[R7+DIVISOR+6]
                XOR     R4,R3
                AND     R4,#8000H
                MOV     [R7+SIGN],R4
                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,[R7+DIVISOR+6]
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special
                MOV     R4,[R7+DIVISOR+6]
                AND     R4,#7FFFH
                OR      R4,[R7+DIVISOR+4]
                OR      R4,[R7+DIVISOR+2]
                OR      R4,[R7+DIVISOR]
                BEQ     by_zero
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BEQ     zero

                LEA     R6,R7+DIVISOR
                XCALL   ?c_dunpack2             ; the divisor's mantissa in place; the
                SUB     R4,R5                   ; remainder, first the dividend's mantissa
                ADD     R4,#1022                ; the exponent of a quotient of 62 fraction bits
                MOV     [R7+EXPONENT],R4
                MOVS    [R7+QUOTIENT],#0
                MOVS    [R7+QUOTIENT+2],#0
                MOVS    [R7+QUOTIENT+4],#0
                MOVS    [R7+QUOTIENT+6],#0

; One quotient bit per step; both mantissas have their top bit at bit 52.
                MOV     R6,#QUOTIENT_BITS
divide_step:    MOV     R4,[R7+QUOTIENT]
                ADD     R4,R4
                MOV     [R7+QUOTIENT],R4
                MOV     R4,[R7+QUOTIENT+2]
                ADDC    R4,R4
                MOV     [R7+QUOTIENT+2],R4
                MOV     R4,[R7+QUOTIENT+4]
                ADDC    R4,R4
                MOV     [R7+QUOTIENT+4],R4
                MOV     R4,[R7+QUOTIENT+6]
                ADDC    R4,R4
                MOV     [R7+QUOTIENT+6],R4
                CMP     R3,[R7+DIVISOR+6]
                BNE     compared
                CMP     R2,[R7+DIVISOR+4]
                BNE     compared
                CMP     R1,[R7+DIVISOR+2]
                BNE     compared
                CMP     R0,[R7+DIVISOR]
compared:       BCS     next_bit
                SUB     R0,[R7+DIVISOR]
                SUBB    R1,[R7+DIVISOR+2]
                SUBB    R2,[R7+DIVISOR+4]
                SUBB    R3,[R7+DIVISOR+6]
                OR      [R7+QUOTIENT],#1
next_bit:       XCALL   ?c_dshl1
                SUB     R6,#1
                BNE     divide_step
                MOV     R4,R0
                OR      R4,R1
                OR      R4,R2
                OR      R4,R3
                MOV     R0,[R7+QUOTIENT]
                CMP     R4,#0
                BEQ     exact
                OR      R0,#1                   ; a remainder left: the sticky bit
exact:          MOV     R1,[R7+QUOTIENT+2]
                MOV     R2,[R7+QUOTIENT+4]
                MOV     R3,[R7+QUOTIENT+6]
                MOV     R4,[R7+EXPONENT]
                MOV     R5,[R7+SIGN]
                XCALL   ?c_dround
                BR      done

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#000FH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     nan
                MOV     R4,[R7+DIVISOR+6]
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     nan                     ; infinity by infinity or NaN
                BR      infinite
b_special:      MOV     R4,[R7+DIVISOR+6]       ; b infinite or NaN, a finite
                AND     R4,#000FH
                OR      R4,[R7+DIVISOR+4]
                OR      R4,[R7+DIVISOR+2]
                OR      R4,[R7+DIVISOR]
                BNE     nan
                BR      zero
by_zero:        MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BEQ     nan
infinite:       MOV     R3,[R7+SIGN]
                OR      R3,#EXPONENT_BITS
                BR      clear_low
zero:           MOV     R3,[R7+SIGN]
                BR      clear_low
nan:            MOV     R3,#QUIET_NAN_HIGH
clear_low:      MOVS    R2,#0
                MOVS    R1,#0
                MOVS    R0,#0
done:           ADD     R7,#FRAME
                POP     R4,R5,R6
                RET
                ENDS
                END
