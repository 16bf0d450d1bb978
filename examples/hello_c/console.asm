; console.asm - the console output of the C example, written in assembly.
;
; C passes every argument on the stack, the last one first, and the caller removes them. In
; the small memory models the return address takes one word, so the character argument lies
; just above it: [R7+2]. The routine changes R0 only, which a C caller does not expect to keep.

CONOUT  SFR     7FFH                    ; the test simulator's console port

        NAME    CONSOLE
        PUBLIC  _put_char

        TEXTSEG
; void put_char(char c): writes c to the console.
_put_char:
        MOV     R0L, [R7+2]
        MOV     CONOUT, R0L
        RET
        ENDS

        END
