; dadd.asm - double-precision addition and subtraction.
;
; The left operand in R3:R2:R1:R0, the right one in memory at [R6] (lowest word first); the
; result in R3:R2:R1:R0, rounded to nearest with ties to even.
; ?c_dadd: left plus right; ?c_dsub: left minus right; ?c_dsubr: right minus left.
; A NaN operand or infinities of opposite signs give the quiet NaN 7FF8000000000000h. R4 to R6
; and the operand in memory are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DADD
                PUBLIC  ?c_dadd, ?c_dsub, ?c_dsubr
                EXTRN   CODE (?c_dunpack, ?c_dround, ?c_dshr1)

EXPONENT_BITS   EQU     7FF0H
QUIET_NAN_HIGH  EQU     7FF8H

; The frame below the saved registers.
B_WORDS         EQU     0               ; the right operand, later its M
A_WORDS         EQU     8               ; the left operand, later its M
B_EXPONENT      EQU     16
SIGNS_DIFFER    EQU     18
FRAME           EQU     20

                LIB_CODE
?c_dadd:        PUSH    R4,R5,R6
                MOVS    R4,#0
                MOVS    R5,#0
                BR      add_signed
?c_dsub:        PUSH    R4,R5,R6
                MOV     R4,#8000H               ; the right operand negated
                MOVS    R5,#0
                BR      add_signed
?c_dsubr:       PUSH    R4,R5,R6
                MOVS    R4,#0
                MOV     R5,#8000H               ; the left operand negated

add_signed:     SUB     R7,#FRAME
                XOR     R3,R5
                MOV     R5,[R6]
                MOV     [R7+B_WORDS],R5
                MOV     R5,[R6+2]
                MOV     [R7+B_WORDS+2],R5
                MOV     R5,[R6+4]
                MOV     [R7+B_WORDS+4],R5
                MOV     R5,[R6+6]
                XOR     R5,R4
                MOV     [R7+B_WORDS+6],R5

                MOV     R4,R3
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     a_special
                MOV     R4,[R7+B_WORDS+6]
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BEQ     b_special

; The larger magnitude in the registers.
                MOV     R4,R3
                AND     R4,#7FFFH
                MOV     R5,[R7+B_WORDS+6]
                AND     R5,#7FFFH
                CMP     R4,R5
                BNE     compared
                CMP     R2,[R7+B_WORDS+4]
                BNE     compared
                CMP     R1,[R7+B_WORDS+2]
                BNE     compared
                CMP     R0,[R7+B_WORDS]
compared:       BCC     ordered
                CALL    exchange
ordered:        MOV     R4,[R7+B_WORDS+6]
                AND     R4,#7FFFH
                OR      R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BNE     b_nonzero
                MOV     R4,R3                   ; b is a zero: the result is a, and for two
                AND     R4,#7FFFH               ; zeros -0 only when both are -0
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     done
                AND     R3,[R7+B_WORDS+6]
                BR      done

b_nonzero:      MOV     R4,R3
                XOR     R4,[R7+B_WORDS+6]
                MOV     [R7+SIGNS_DIFFER],R4
                CALL    exchange                ; b into the registers
                XCALL   ?c_dunpack
                MOV     [R7+B_EXPONENT],R4
                CALL    exchange                ; its M out, a in
                XCALL   ?c_dunpack              ; a, whose sign the result takes
                MOV     R6,R4
                SUB     R6,[R7+B_EXPONENT]      ; how far b lies below a
                CALL    exchange                ; M of a out, M of b in
                CMP     R6,#63
                BCS     align_step
                MOVS    R0,#1                   ; all of b below the guard bits: sticky only
                MOVS    R1,#0
                MOVS    R2,#0
                MOVS    R3,#0
                BR      aligned
align_step:     CMP     R6,#0
                BEQ     aligned
                XCALL   ?c_dshr1
                ADDS    R6,#-1
                BR      align_step
aligned:        MOV     R6,[R7+SIGNS_DIFFER]
                CMP     R6,#0
                BGE     add_words
                CPL     R0                      ; a - b as a + (-b)
                CPL     R1
                CPL     R2
                CPL     R3
                ADD     R0,#1
                ADDC    R1,#0
                ADDC    R2,#0
                ADDC    R3,#0
add_words:      ADD     R0,[R7+B_WORDS]
                ADDC    R1,[R7+B_WORDS+2]
                ADDC    R2,[R7+B_WORDS+4]
                ADDC    R3,[R7+B_WORDS+6]
                MOV     R6,R0
                OR      R6,R1
                OR      R6,R2
                OR      R6,R3
                BNE     round
                MOVS    R5,#0                   ; an exact zero difference is +0
round:          XCALL   ?c_dround
                BR      done

a_special:      MOV     R4,R3                   ; a infinite or NaN
                AND     R4,#000FH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     nan
                MOV     R4,[R7+B_WORDS+6]
                AND     R4,#EXPONENT_BITS
                CMP     R4,#EXPONENT_BITS
                BNE     done                    ; infinity plus a finite number
                MOV     R4,[R7+B_WORDS+6]
                AND     R4,#000FH
                OR      R4,[R7+B_WORDS+4]
                OR      R4,[R7+B_WORDS+2]
                OR      R4,[R7+B_WORDS]
                BNE     nan
                MOV     R4,R3
                XOR     R4,[R7+B_WORDS+6]
                AND     R4,#8000H
                BNE     nan                     ; infinities of opposite signs
                BR      done
b_special:      CALL    exchange                ; b infinite or NaN, a finite
                MOV     R4,R3
                AND     R4,#000FH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     nan
                BR      done
nan:            MOV     R3,#QUIET_NAN_HIGH
                MOVS    R2,#0
                MOVS    R1,#0
                MOVS    R0,#0
done:           ADD     R7,#FRAME
                POP     R4,R5,R6
                RET

; The registers and the words at B_WORDS change places; R4 to R6 are kept. Inside this
; subroutine the frame lies above its return address and the saved R6.
exchange:       PUSH    R6
                LEA     R6,R7+B_WORDS+RETURN_SIZE+2
                XCH     R0,[R6]
                ADDS    R6,#2
                XCH     R1,[R6]
                ADDS    R6,#2
                XCH     R2,[R6]
                ADDS    R6,#2
                XCH     R3,[R6]
                POP     R6
                RET
                ENDS
                END
