; dcmp.asm - double-precision comparison and negation.
;
; ?c_dcmp: compares R3:R2:R1:R0 (left) with the double at [R6] (right). R0L gets the result
; code: 0 left less, 1 equal, 2 left greater; the flags are then those of CMP.b R0L,#1, that is
; those of an unsigned comparison of left with right (C set for less, Z for equal). The two
; zeros are equal; a NaN on either side compares as greater and unequal. R1 to R6 and the
; operand in memory are kept.
; ?c_dcmpr: the same with the operands the other way round: the double at [R6] is the left
; one, R3:R2:R1:R0 the right one (a NaN on either side still makes the left one greater).
; ?c_neg: R3:R2:R1:R0 negated (its sign bit inverted).

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DCMP
                PUBLIC  ?c_dcmp, ?c_dcmpr, ?c_neg

EXPONENT_BITS   EQU     7FF0H
LESS            EQU     0
EQUAL           EQU     1
GREATER         EQU     2

                LIB_CODE
?c_neg:         XOR     R3,#8000H
                RET

?c_dcmpr:       PUSH    R4,R5
                MOVS    R5,#GREATER             ; the codes of less and greater exchange
                BR      compare
?c_dcmp:        PUSH    R4,R5
                MOVS    R5,#LESS                ; the codes stand as found
compare:        PUSH    R5
                MOV     R4,R3                   ; a NaN on either side: unordered
                AND     R4,#7FFFH
                CMP     R4,#EXPONENT_BITS
                BG      unordered
                BNE     left_number
                MOV     R5,R2
                OR      R5,R1
                OR      R5,R0
                BNE     unordered
left_number:    MOV     R5,[R6+6]
                AND     R5,#7FFFH
                CMP     R5,#EXPONENT_BITS
                BG      unordered
                BNE     right_number
                MOV     R5,[R6+4]
                OR      R5,[R6+2]
                OR      R5,[R6]
                BNE     unordered
right_number:   OR      R4,R2                   ; two zeros of any signs are equal
                OR      R4,R1
                OR      R4,R0
                BNE     ordered
                MOV     R4,[R6+6]
                AND     R4,#7FFFH
                OR      R4,[R6+4]
                OR      R4,[R6+2]
                OR      R4,[R6]
                BEQ     equal
ordered:        MOV     R4,R3                   ; signs differ: the negative one is less
                XOR     R4,[R6+6]
                AND     R4,#8000H
                BEQ     same_sign
                CMP     R3,#0
                BLT     less
                BR      greater
same_sign:      CMP     R3,[R6+6]               ; magnitudes, the other way round when negative
                BNE     magnitude_known
                CMP     R2,[R6+4]
                BNE     magnitude_known
                CMP     R1,[R6+2]
                BNE     magnitude_known
                CMP     R0,[R6]
                BEQ     equal
magnitude_known:
                BCS     left_smaller
                CMP     R3,#0
                BLT     less
                BR      greater
left_smaller:   CMP     R3,#0
                BLT     greater
less:           MOVS    R0,#LESS
                BR      code_found
greater:        MOVS    R0,#GREATER
code_found:     POP     R5
                XOR     R0,R5                   ; from R0-R3 against [R6] to the left against the right
                BR      done
equal:          MOVS    R0,#EQUAL
                BR      direction_dropped
unordered:      MOVS    R0,#GREATER             ; a NaN makes the left operand greater
direction_dropped:
                POP     R5
done:           POP     R4,R5
                CMP.b   R0L,#EQUAL
                RET
                ENDS
                END
