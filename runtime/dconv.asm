; dconv.asm - conversions between double and the other arithmetic types.
;
; ?c_ftod: the float in R3:R2 into the double in R3:R2:R1:R0 (exact).
; ?c_dtof: the double in R3:R2:R1:R0 into the float in R3:R2, rounded to nearest with ties to
;          even; infinite on overflow, denormal or zero on underflow.
; ?c_sitod, ?c_uitod: the int or unsigned int in R0; ?c_ltod, ?c_ultod: the long or unsigned
;          long in R1:R0; each into the double in R3:R2:R1:R0 (exact).
; ?c_dtosi, ?c_dtoui, ?c_dtol, ?c_dtoul: the double in R3:R2:R1:R0, truncated toward zero, into
;          the 32 bits of R3:R2 (an int result is the low word R2); a value at or beyond 2^32
;          in magnitude, an infinity or a NaN gives 80000000h.
; NaN stays NaN (quiet) and infinity infinity across the float and double conversions.
; R4 to R6 are kept.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DCONV
                PUBLIC  ?c_ftod, ?c_dtof, ?c_sitod, ?c_uitod, ?c_ltod, ?c_ultod
                PUBLIC  ?c_dtosi, ?c_dtoui, ?c_dtol, ?c_dtoul
                EXTRN   CODE (?c_funpack, ?c_fround, ?c_dunpack, ?c_dround)

FLOAT_TO_DOUBLE_BIAS EQU 896            ; 1023 - 127, with both work forms
INTEGER_EXPONENT EQU    1084            ; M holds the integer itself at this exponent
OUT_OF_RANGE_HIGH EQU   8000H

                LIB_CODE
?c_ftod:
                PUSH    R4,R5,R6
                MOVS    R0,#0
                MOVS    R1,#0
                MOV     R4,R3
                AND     R4,#7F80H
                CMP     R4,#7F80H
                BEQ     float_special
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                BNE     float_number
                AND     R3,#8000H               ; a zero keeps its sign
                BR      done
float_number:   XCALL   ?c_funpack              ; M of the float is the top of M of the double
                ADD     R4,#FLOAT_TO_DOUBLE_BIAS
                XCALL   ?c_dround
                BR      done
float_special:  MOV     R4,R3
                AND     R4,#007FH
                OR      R4,R2
                MOVS    R2,#0
                CMP     R4,#0
                BNE     float_nan
                AND     R3,#8000H
                OR      R3,#7FF0H
                BR      done
float_nan:      MOV     R3,#7FF8H
                BR      done

?c_dtof:
                PUSH    R4,R5,R6
                MOV     R4,R3
                AND     R4,#7FF0H
                CMP     R4,#7FF0H
                BEQ     double_special
                MOV     R4,R3
                AND     R4,#7FFFH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                BNE     double_number
                AND     R3,#8000H
                BR      done
double_number:  XCALL   ?c_dunpack
                OR      R0,R1                   ; the low half as the sticky bit
                BEQ     exact_half
                OR      R2,#1
exact_half:     SUB     R4,#FLOAT_TO_DOUBLE_BIAS
                XCALL   ?c_fround
                BR      done
double_special: MOV     R4,R3
                AND     R4,#000FH
                OR      R4,R2
                OR      R4,R1
                OR      R4,R0
                MOVS    R2,#0
                CMP     R4,#0
                BNE     double_nan
                AND     R3,#8000H
                OR      R3,#7F80H
                BR      done
double_nan:     MOV     R3,#7FC0H
                BR      done

?c_sitod:       MOV     R0,R0
                SEXT.w  R1
?c_ltod:        PUSH    R4,R5,R6
                MOV     R5,R1
                AND     R5,#8000H
                BEQ     from_magnitude
                CPL     R0                      ; the magnitude; INT32_MIN stays 2^31
                CPL     R1
                ADD     R0,#1
                ADDC    R1,#0
                BR      from_magnitude
?c_uitod:       MOVS    R1,#0
?c_ultod:       PUSH    R4,R5,R6
                MOVS    R5,#0
from_magnitude: MOVS    R2,#0
                MOVS    R3,#0
                MOV     R4,#INTEGER_EXPONENT
                XCALL   ?c_dround
                BR      done

?c_dtosi:
?c_dtoui:
?c_dtol:
?c_dtoul:
                PUSH    R4,R5,R6
                MOV     R4,R3
                AND     R4,#7FF0H
                CMP     R4,#7FF0H
                BEQ     out_of_range
                CMP     R4,#3FF0H               ; below 1 in magnitude: 0
                BCS     integer_zero
                XCALL   ?c_dunpack
                CMP     R4,#INTEGER_EXPONENT - 29   ; 2^32 or more
                BGE     out_of_range
                MOV     R6,#INTEGER_EXPONENT
                SUB     R6,R4                   ; bits to drop, 30 to 53
shift_right:    LSR.w   R3,#1
                RRC     R2,#1
                RRC     R1,#1
                RRC     R0,#1
                SUB     R6,#1
                BNE     shift_right
                MOV     R2,R0
                MOV     R3,R1
                CMP     R5,#0
                BEQ     done
                CPL     R2
                CPL     R3
                ADD     R2,#1
                ADDC    R3,#0
                BR      done
integer_zero:   MOVS    R2,#0
                MOVS    R3,#0
                BR      done
out_of_range:   MOVS    R2,#0
                MOV     R3,#OUT_OF_RANGE_HIGH
done:           POP     R4,R5,R6
                RET
                ENDS
                END
