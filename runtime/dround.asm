; dround.asm - the double-precision work form shared by the double routines.
;
; A finite double is worked on as a sign (bit 15 of a word), an exponent (a signed word) and a
; 64-bit mantissa M in R3:R2:R1:R0 whose value is M * 2^(exponent - 1084): a normal number of
; exponent field e has its hidden bit at bit 61 of M and nine guard bits below its last bit.
;
; ?c_dunpack: the double in R3:R2:R1:R0 (not infinite, not NaN) into M, the exponent in R4
;             and the sign in R5; a denormal is normalized (its exponent falls below 1), so
;             that every non-zero M has its hidden bit at bit 61. Only R0 to R5 change.
; ?c_dround:  M, the exponent in R4 and the sign in R5 into the double in R3:R2:R1:R0,
;             normalized, rounded to nearest with ties to even, infinite on overflow and
;             denormal or zero on underflow. R4 and R5 are changed.
; ?c_dshl1:   M one bit to the left.
; ?c_dshr1:   M one bit to the right; a bit that falls out is kept in bit 0 (sticky).
; ?c_dshr9:   M nine bits to the right (the 53-bit mantissa of an unpacked M).

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DROUND
                PUBLIC  ?c_dunpack, ?c_dround, ?c_dshl1, ?c_dshr1, ?c_dshr9

HIDDEN_BIT_HIGH EQU     2000H           ; bit 61 of M
CARRY_BIT_HIGH  EQU     4000H           ; bit 62 of M
GUARD_BITS      EQU     1FFH
HALF_GUARD      EQU     100H
LAST_BIT        EQU     200H
LOWEST_EXPONENT EQU     -70             ; below this everything is sticky

                LIB_CODE
?c_dunpack:
                MOV     R5,R3
                AND     R5,#8000H
                MOV     R4,R3
                LSR.w   R4,#4
                AND     R4,#07FFH
                AND     R3,#000FH
                CMP     R4,#0
                BEQ     unpack_denormal
                OR      R3,#0010H
                CALL    shift_left_9
                RET
unpack_denormal:
                MOVS    R4,#1
                CALL    shift_left_9
                CMP     R3,#0
                BNE     normalize
                CMP     R2,#0
                BNE     normalize
                CMP     R1,#0
                BNE     normalize
                CMP     R0,#0
                BEQ     unpacked
normalize:      CMP     R3,#HIDDEN_BIT_HIGH
                BCC     unpacked
                CALL    ?c_dshl1
                ADDS    R4,#-1
                BR      normalize
unpacked:       RET

shift_left_9:   MOV.b   R3H,R3L
                MOV.b   R3L,R2H
                MOV.b   R2H,R2L
                MOV.b   R2L,R1H
                MOV.b   R1H,R1L
                MOV.b   R1L,R0H
                MOV.b   R0H,R0L
                MOV.b   R0L,#0
?c_dshl1:       ADD     R0,R0
                ADDC    R1,R1
                ADDC    R2,R2
                ADDC    R3,R3
                RET

?c_dshr9:       MOV.b   R0L,R0H
                MOV.b   R0H,R1L
                MOV.b   R1L,R1H
                MOV.b   R1H,R2L
                MOV.b   R2L,R2H
                MOV.b   R2H,R3L
                MOV.b   R3L,R3H
                MOV.b   R3H,#0
                LSR.w   R3,#1
                RRC     R2,#1
                RRC     R1,#1
                RRC     R0,#1
                RET

?c_dshr1:       LSR.w   R3,#1
                RRC     R2,#1
                RRC     R1,#1
                RRC     R0,#1
                BCC     shifted
                OR      R0,#1
shifted:        RET

?c_dround:
                CMP     R3,#0
                BNE     nonzero
                CMP     R2,#0
                BNE     nonzero
                CMP     R1,#0
                BNE     nonzero
                CMP     R0,#0
                BNE     nonzero
                AND     R5,#8000H               ; a zero keeps its sign
                MOV     R3,R5
                RET
nonzero:        CMP     R4,#LOWEST_EXPONENT
                BGE     too_large
                MOVS    R0,#1                   ; far below the denormals: sticky only
                MOVS    R1,#0
                MOVS    R2,#0
                MOVS    R3,#0
                MOVS    R4,#1
too_large:      CMP     R3,#CARRY_BIT_HIGH      ; M of 2^62 or more: to the right
                BCS     too_small
                CALL    ?c_dshr1
                ADDS    R4,#1
                BR      too_large
too_small:      CMP     R3,#HIDDEN_BIT_HIGH     ; below 2^61 with room in the exponent
                BCC     underflow
                CMP     R4,#1
                BLE     underflow
                CALL    ?c_dshl1
                ADDS    R4,#-1
                BR      too_small
underflow:      CMP     R4,#1                   ; exponents below 1: a denormal result
                BGE     round
                CALL    ?c_dshr1
                ADDS    R4,#1
                BR      underflow

round:          PUSH    R4
                MOV     R4,R0
                AND     R4,#GUARD_BITS
                CMP     R4,#HALF_GUARD
                BCS     no_rounding
                BNE     round_up
                MOV     R4,R0                   ; a tie: to the even neighbour
                AND     R4,#LAST_BIT
                BEQ     no_rounding
round_up:       POP     R4
                ADD     R0,#LAST_BIT
                ADDC    R1,#0
                ADDC    R2,#0
                ADDC    R3,#0
                CMP     R3,#CARRY_BIT_HIGH
                BCS     pack
                CALL    ?c_dshr1
                ADDS    R4,#1
                BR      pack
no_rounding:    POP     R4

pack:           CMP     R4,#07FFH
                BGE     overflow
                CMP     R3,#HIDDEN_BIT_HIGH
                BCC     pack_fields
                MOVS    R4,#0                   ; no hidden bit: a denormal or zero
pack_fields:    CALL    ?c_dshr9
                AND     R3,#000FH
                ASL.w   R4,#4
                OR      R3,R4
                AND     R5,#8000H
                OR      R3,R5
                RET
overflow:       MOVS    R0,#0
                MOVS    R1,#0
                MOVS    R2,#0
                AND     R5,#8000H
                MOV     R3,R5
                OR      R3,#7FF0H
                RET
                ENDS
                END
