; dunpack2.asm - both operands of a double multiplication or division into the work form.
;
; ?c_dunpack2: the left operand in R3:R2:R1:R0 and the right one in the eight bytes at [R6]
;              (lowest word first), both finite and non-zero, each unpacked as ?c_dunpack
;              does and shifted down to its 53-bit mantissa. The right mantissa replaces the
;              right operand at [R6]; the left mantissa is returned in R3:R2:R1:R0, the left
;              exponent in R4 and the right exponent in R5. R6 is kept; the signs are not
;              returned (the caller has them from the operands).

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_DUNPACK2
                PUBLIC  ?c_dunpack2
                EXTRN   CODE (?c_dunpack, ?c_dshr9)

                LIB_CODE
?c_dunpack2:
                PUSH    R0,R1,R2,R3             ; the left operand, while the right one is done
                MOV     R0,[R6]
                MOV     R1,[R6+2]
                MOV     R2,[R6+4]
                MOV     R3,[R6+6]
                XCALL   ?c_dunpack
                XCALL   ?c_dshr9
                MOV     [R6],R0
                MOV     [R6+2],R1
                MOV     [R6+4],R2
                MOV     [R6+6],R3
                POP     R0,R1,R2,R3
                PUSH    R4                      ; the right exponent
                XCALL   ?c_dunpack
                XCALL   ?c_dshr9
                POP     R5
                RET
                ENDS
                END
