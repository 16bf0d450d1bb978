; Start-up and main program of a two-module program: it copies a text from code memory into
; data memory and has the other module print it backwards and count its letters before 'D'.
        NAME    START
        EXTRN   CODE (print_reversed), DATA (small_letters)
        PUBLIC  text_copy, TEXT_LENGTH
CONOUT  SFR     7FFH
TEXT_LENGTH EQU 8

; The reset vector: system mode, register bank 0, and the first instruction.
VECTORS SEGMENT CODE AT 0
        DW      8000H, start
        ENDS

STACK_AREA SEGMENT DATA WORD
        DB      ? 32
stack_top:
        ENDS

        DATASEG
text_copy:
        DB      ? TEXT_LENGTH
        ENDS

        CODESEG
text:   DB      'ABCDEFGH'
        ENDS

        TEXTSEG
start:  MOV     R7, #stack_top
        MOV     R0, #text               ; copy the text into data memory
        MOV     R1, #text_copy
        MOV     R2, #TEXT_LENGTH
copy:   MOVC    R3L, [R0+]
        MOV     [R1+], R3L
        DJNZ    R2, copy
        CALL    print_reversed          ; in the other module
        MOV     R5, small_letters       ; its count, read back from data memory
        MOV.b   CONOUT, #0AH
        BKPT
        ENDS
        END
