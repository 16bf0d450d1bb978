; fcmp.asm - single-precision comparison.
;
; ?c_fcmp: compares R3:R2 (left) with R1:R0 (right). R0L gets the result code: 0 left less,
; 1 equal, 2 left greater; the flags are then those of CMP.b R0L,#1, that is those of an
; unsigned comparison of left with right (C set for less, Z for equal). The two zeros are
; equal; a NaN on either side compares as greater and unequal. R1 to R6 are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FCMP
                PUBLIC  ?c_fcmp

EXPONENT_BITS   EQU     7F80H
LESS            EQU     0
EQUAL           EQU     1
GREATER         EQU     2

                LIB_CODE
?c_fcmp:
                PUSH    R4,R5
                MOV     R4,R3                   ; a NaN on either side: unordered
                AND     R4,#7FFFH
                CMP     R4,#EXPONENT_BITS
                BG      unordered
                BNE     left_number
                CMP     R2,#0
                BNE     unordered
left_number:    MOV     R5,R1
                AND     R5,#7FFFH
                CMP     R5,#EXPONENT_BITS
                BG      unordered
                BNE     right_number
                CMP     R0,#0
                BNE     unordered
right_number:   OR      R4,R2                   ; two zeros of any signs are equal
                BNE     ordered
                MOV     R4,R5
                OR      R4,R0
                BEQ     equal
ordered:        MOV     R4,R3                   ; signs differ: the negative one is less
                XOR     R4,R1
                AND     R4,#8000H
                BEQ     same_sign
                CMP     R3,#0
                BLT     less
                BR      greater
same_sign:      CMP     R3,R1                   ; magnitudes, the other way round when negative
                BNE     magnitude_known
                CMP     R2,R0
                BEQ     equal
magnitude_known:
                BCS     left_smaller
                CMP     R3,#0
                BLT     less
                BR      greater
left_smaller:   CMP     R3,#0
                BLT     greater
less:           MOVS    R0,#LESS
                BR      done
equal:          MOVS    R0,#EQUAL
                BR      done
unordered:
greater:        MOVS    R0,#GREATER
done:           POP     R4,R5
                CMP.b   R0L,#EQUAL
                RET
                ENDS
                END
