; dmul.asm - double-precision multiplication.
;
; ?c_dmul: R3:R2:R1:R0 times the double at [R6] (lowest word first); the product in
; R3:R2:R1:R0, rounded to nearest with ties to even. A NaN operand or zero times infinity gives
; the quiet NaN 7FF8000000000000h. R4 to R6 and the operand in memory are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DMUL
                PUBLIC  ?c_dmul
                EXTRN   CODE (?c_dunpack2, ?c_dround, ?c_dshl1)

EXPONENT_BITS   EQU     7FF0H
QUIET_NAN_HIGH  EQU     7FF8H

; The frame below the saved registers.
A_WORDS         EQU     0               ; the left operand's 53-bit mantissa
B_WORDS         EQU     8               ; the right operand, later its 53-bit mantissa
PRODUCT         EQU     16              ; the 106-bit product in eight words
EXPONENT        EQU     32
SIGN            EQU     34
FRAME           EQU     36

                LIB_CODE
?c_dmul:
                PUSH    R4,R5,R6
                SUB     R7,#FRAME
                MOV     R4,[R6]
                MOV     [R7+B_WORDS],R4
                MOV     R4,[R6+2]
                MOV     [R7+B_WORDS+2],R4
                MOV     R4,[R6+4]
                MOV     [R7+B_WORDS+4],R4
                MOV     R4,[R6+6]
                MOV     [R7+B_WORDS+6],R4
                XOR     R4,R3
                AND     R4,#8000H
                MOV     [R7+SIGN],R4

                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,[R7+B_WORDS+6]
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BEQ     zero
                MOV     R4,[R7+B_WORDS+6]
                AND     R4,#7FFFH
                OR      R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BEQ     zero

                LEA     R6,R7+B_WORDS
                XCALL   ?c_dunpack2             ; b's mantissa in place, a's in the registers
                ADD     R4,R5
                SUB     R4,#1024                ; the exponent of the product shifted by 42
                MOV     [R7+EXPONENT],R4
                MOV     [R7+A_WORDS],R0
                MOV     [R7+A_WORDS+2],R1
                MOV     [R7+A_WORDS+4],R2
                MOV     [R7+A_WORDS+6],R3

; The product, word by word: each partial product goes into its place and its carry up.
                LEA     R0,R7+PRODUCT
                MOV     R6,#8
clear:          MOVS    [R0+],#0
                SUB     R6,#1
                BNE     clear
                LEA     R1,R7+A_WORDS           ; the word of a
                LEA     R3,R7+PRODUCT           ; where its products begin
next_a:         LEA     R2,R7+B_WORDS           ; the word of b
                MOV     R0,R3                   ; where this product goes
next_b:         MOV     R4,[R1]
                MOV     R5,[R2+]
                MULU.w  R4,R5
                LEA     R6,R0+4
                ADD     [R0],R4
                ADDC    [R0+2],R5
carry:          BCC     carried
                ADDC    [R6+],#0
                BR      carry
carried:        ADDS    R0,#2
                LEA     R4,R7+B_WORDS+8
                CMP     R2,R4
                BNE     next_b
                ADDS    R1,#2
                ADDS    R3,#2
                LEA     R4,R7+A_WORDS+8
                CMP     R1,R4
                BNE     next_a

; M is the product shifted right by 42: words 3 to 6 six bits to the left, the top of word 2
; below them, and the rest as the sticky bit.
                MOV     R0,[R7+PRODUCT+6]
                MOV     R1,[R7+PRODUCT+8]
                MOV     R2,[R7+PRODUCT+10]
                MOV     R3,[R7+PRODUCT+12]
                MOV     R6,#6
shift_up:       XCALL   ?c_dshl1
                SUB     R6,#1
                BNE     shift_up
                MOV     R4,[R7+PRODUCT+4]
                MOV     R5,R4
                LSR.w   R4,#10
                OR      R0,R4
                AND     R5,#03FFH
                OR      R5,[R7+PRODUCT+2]
                OR      R5,[R7+PRODUCT]
                BEQ     exact
                OR      R0,#1
exact:          MOV     R4,[R7+EXPONENT]
                MOV     R5,[R7+SIGN]
                XCALL   ?c_dround
                BR      done

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#000FH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     nan
                MOV     R4,[R7+B_WORDS+6]       ; infinity times NaN, zero or a number
                AND     R4,#7FFFH
                CMP     R4,#EXPONENT_BITS
                BG      nan
                BNE     a_times_number
                MOV     R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BNE     nan
                BR      infinite
a_times_number: OR      R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BEQ     nan
                BR      infinite
b_special:      MOV     R4,[R7+B_WORDS+6]       ; b infinite or NaN, a finite
                AND     R4,#000FH
                OR      R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BNE     nan
                MOV     R4,R3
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
