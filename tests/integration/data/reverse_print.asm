; print_reversed: writes text_copy to the console from its last character back to its first,
; and counts the characters below 'D' into R0 and into small_letters.
        NAME    PRINT
        EXTRN   DATA (text_copy), NUMBER (TEXT_LENGTH)
        PUBLIC  print_reversed, small_letters
CONOUT  SFR     7FFH

        DDATASEG
small_letters:
        DW      ?
        ENDS

        TEXTSEG
print_reversed:
        MOV     R1, #text_copy
        ADD     R1, #TEXT_LENGTH        ; one behind the last character
        MOV     R0, #0
next:   ADDS    R1, #-1
        MOV.b   R2L, [R1]
        MOV     CONOUT, R2L
        CMP     R2L, #'D'
        BCC     not_small               ; carry clear: not below 'D'
        ADDS    R0, #1
not_small:
        CMP     R1, #text_copy
        BNE     next
        MOV     small_letters, R0
        RET
        ENDS
        END
