; fconv.asm - conversions between float and the integer types.
;
; To float, the result in R3:R2: ?c_sctof (signed char in R2L), ?c_uctof (unsigned char in
; R2L), ?c_sitof (int in R2), ?c_uitof (unsigned int in R2), ?c_sltof (long in R3:R2),
; ?c_ultof (unsigned long in R3:R2); values beyond 24 bits are rounded to nearest, ties to even.
; ?c_ftol: the float in R3:R2, truncated toward zero, into the 32 bits of R3:R2; a value at or
; beyond 2^32 in magnitude, an infinity or a NaN gives 80000000h.
; R0 and R1 are changed; R4 to R6 are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_FCONV
                PUBLIC  ?c_sctof, ?c_uctof, ?c_sitof, ?c_uitof, ?c_sltof, ?c_ultof, ?c_ftol
                EXTRN   CODE (?c_funpack, ?c_fround)

INTEGER_EXPONENT EQU    156             ; M holds the integer itself at this exponent
OUT_OF_RANGE_HIGH EQU   8000H

                LIB_CODE
?c_uctof:       MOV.b   R2H,#0
?c_uitof:       MOVS    R3,#0
                BR      ?c_ultof
?c_sctof:       MOV.b   R2L,R2L                 ; sets N from the byte for SEXT
                SEXT.b  R2H
?c_sitof:       MOV     R2,R2
                SEXT.w  R3
?c_sltof:       PUSH    R4,R5,R6
                MOV     R5,R3
                AND     R5,#8000H
                BEQ     from_magnitude
                CPL     R2                      ; the magnitude; INT32_MIN stays 2^31
                CPL     R3
                ADD     R2,#1
                ADDC    R3,#0
                BR      from_magnitude
?c_ultof:       PUSH    R4,R5,R6
                MOVS    R5,#0
from_magnitude: MOV     R4,#INTEGER_EXPONENT
                XCALL   ?c_fround
                POP     R4,R5,R6
                RET

?c_ftol:
                PUSH    R4,R5,R6
                MOV     R4,R3
                AND     R4,#7F80H
                CMP     R4,#7F80H
                BEQ     out_of_range
                CMP     R4,#3F80H               ; below 1 in magnitude: 0
                BCS     zero
                XCALL   ?c_funpack
                SUB     R4,#INTEGER_EXPONENT    ; the shift that makes M the integer
                BGT     shift_left
                NEG     R4
                CMP     R4,#32
                BCC     zero
shift_right:    CMP     R4,#0
                BEQ     signed
                LSR.d   R2,#1
                ADDS    R4,#-1
                BR      shift_right
shift_left:     CMP     R4,#3                   ; 2^32 or more
                BCC     out_of_range
shift_left_next:
                ASL.d   R2,#1
                ADDS    R4,#-1
                BNE     shift_left_next
signed:         CMP     R5,#0
                BEQ     done
                CPL     R2
                CPL     R3
                ADD     R2,#1
                ADDC    R3,#0
                BR      done
zero:           MOVS    R2,#0
                MOVS    R3,#0
                BR      done
out_of_range:   MOVS    R2,#0
                MOV     R3,#OUT_OF_RANGE_HIGH
done:           POP     R4,R5,R6
                RET
                ENDS
                END
