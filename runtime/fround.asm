; fround.asm - the single-precision work form shared by the float routines.
;
; A finite float is worked on as a sign (bit 15 of a word), an exponent (a signed word) and a
; 32-bit mantissa M whose value is M * 2^(exponent - 156): a normal number of exponent field e
; has its hidden bit at bit 29 of M and six guard bits below its last bit.
;
; ?c_funpack: the float in R3:R2 (not infinite, not NaN) into M in R3:R2, the exponent in R4
;             and the sign in R5; a denormal is normalized (its exponent falls below 1), so
;             that every non-zero M has its hidden bit at bit 29.
; ?c_fround:  M in R3:R2, the exponent in R4 and the sign in R5 into the float in R3:R2,
;             normalized, rounded to nearest with ties to even, infinite on overflow and
;             denormal or zero on underflow. R0, R1, R4 and R5 are changed (?c_funpack only R2 to R5).

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FROUND
                PUBLIC  ?c_funpack, ?c_fround

HIDDEN_BIT_HIGH EQU     2000H           ; bit 29 of M
CARRY_BIT_HIGH  EQU     4000H           ; bit 30 of M
GUARD_BITS      EQU     3FH
HALF_GUARD      EQU     20H
LAST_BIT        EQU     40H

                LIB_CODE
?c_funpack:
                MOV     R5,R3
                AND     R5,#8000H
                MOV     R4,R3
                LSR.w   R4,#7
                AND     R4,#0FFH
                AND     R3,#007FH
                CMP     R4,#0
                BEQ     unpack_denormal
                OR      R3,#0080H
                BR      unpack_shift
unpack_denormal:
                MOVS    R4,#1
                ASL.d   R2,#6
                CMP     R3,#0
                BNE     normalize
                CMP     R2,#0
                BEQ     unpacked
normalize:      CMP     R3,#HIDDEN_BIT_HIGH
                BCC     unpacked
                ASL.d   R2,#1
                ADDS    R4,#-1
                BR      normalize
unpack_shift:   ASL.d   R2,#6
unpacked:       RET

?c_fround:
                MOV     R0,R2
                OR      R0,R3
                BNE     too_large
                AND     R5,#8000H               ; a zero keeps its sign
                MOV     R3,R5
                RET
too_large:      CMP     R3,#CARRY_BIT_HIGH      ; M of 2^30 or more: to the right
                BCS     too_small
                LSR.d   R2,#1
                BCC     too_large_next
                OR      R2,#1                   ; what falls out stays as the sticky bit
too_large_next: ADDS    R4,#1
                BR      too_large
too_small:      CMP     R3,#HIDDEN_BIT_HIGH     ; below 2^29 with room in the exponent
                BCC     underflow
                CMP     R4,#1
                BLE     underflow
                ASL.d   R2,#1
                ADDS    R4,#-1
                BR      too_small
underflow:      CMP     R4,#1                   ; exponents below 1: a denormal result
                BGE     round
                LSR.d   R2,#1
                BCC     underflow_next
                OR      R2,#1
underflow_next: ADDS    R4,#1
                BR      underflow

round:          MOV     R0,R2
                AND     R0,#GUARD_BITS
                CMP     R0,#HALF_GUARD
                BCS     pack
                BNE     round_up
                MOV     R0,R2                   ; a tie: to the even neighbour
                AND     R0,#LAST_BIT
                BEQ     pack
round_up:       ADD     R2,#LAST_BIT
                ADDC    R3,#0
                CMP     R3,#CARRY_BIT_HIGH
                BCS     pack
                LSR.d   R2,#1
                ADDS    R4,#1

pack:           CMP     R4,#0FFH
                BGE     overflow
                CMP     R3,#HIDDEN_BIT_HIGH
                BCC     pack_fields
                MOVS    R4,#0                   ; no hidden bit: a denormal or zero
pack_fields:    LSR.d   R2,#6
                AND     R3,#007FH
                ASL.w   R4,#7
                OR      R3,R4
                AND     R5,#8000H
                OR      R3,R5
                RET
overflow:       AND     R5,#8000H
                MOV     R3,R5
                OR      R3,#7F80H
                MOVS    R2,#0
                RET
                ENDS
                END
