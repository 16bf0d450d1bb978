; main.asm - the main program of the example.
;
; Prints a greeting, adds up a table of numbers kept in code memory, keeps
; the sum in a variable in data memory and prints it in hexadecimal. The
; printing routines are in console.asm.

        NAME    MAIN
        PUBLIC  main
        EXTRN   CODE (put_string, put_hex_word, put_newline)

; Constants live in code memory; the program reads them with MOVC.
        CODESEG
greeting:
        DB      'Hello from the XA!', 0
sum_text:
        DB      'Sum of the table: ', 0
numbers:
        DW      1000, 2000, 300, 40, 5
NUMBER_COUNT    EQU     5
        ENDS

; Variables live in directly addressable data memory.
        DDATASEG
sum:    DW      ?
        ENDS

        TEXTSEG
main:   MOV     R0, #greeting
        CALL    put_string
        CALL    put_newline

        MOV     sum, #0
        MOV     R1, #numbers            ; R1 walks through the table
        MOV     R2, #NUMBER_COUNT       ; R2 counts the numbers left
add_next:
        MOVC    R3, [R1+]               ; the next number of the table
        ADD     sum, R3
        DJNZ    R2, add_next

        MOV     R0, #sum_text
        CALL    put_string
        MOV     R0, sum
        CALL    put_hex_word
        CALL    put_newline
        RET
        ENDS
        END
