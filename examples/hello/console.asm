; console.asm - printing on the console port.
;
; The routines take their argument in R0 and use R4 to R6 as scratch
; registers. put_string leaves R0 behind the end of the text; every other
; register keeps its value.

#include "ports.inc"

        NAME    CONSOLE
        PUBLIC  put_string, put_hex_word, put_newline

        CODESEG
hex_digits:
        DB      '0123456789ABCDEF'
        ENDS

        TEXTSEG
; put_string: prints the text at code address R0, up to its 0 byte.
put_string:
        MOVC    R4L, [R0+]
        CMP     R4L, #0
        BEQ     string_done
        MOV     CONOUT, R4L
        BR      put_string
string_done:
        RET

; put_hex_word: prints R0 as four hexadecimal digits, the highest first.
put_hex_word:
        MOV     R4, #4                  ; four digits
hex_next:
        RL      R0, #4                  ; the next digit into the low four bits
        MOV     R5, R0
        AND     R5, #0FH
        ADD     R5, #hex_digits         ; its character in the digit table
        MOVC    R6L, [R5+]
        MOV     CONOUT, R6L
        DJNZ    R4, hex_next
        RET                             ; four rotations have restored R0

; put_newline: ends the line.
put_newline:
        MOV.b   CONOUT, #0AH
        RET
        ENDS
        END
