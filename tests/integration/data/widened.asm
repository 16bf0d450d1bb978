; Branches whose targets lie more than 256 bytes away, which branch expansion widens: taken
; and not taken, forward and backward, conditional, bit and compare-and-jump forms, and BR.
; Each way taken writes a character; the reserved fillers run as NOPs where control passes
; through them.
        NAME    WIDENED
CONOUT  SFR     7FFH
VECTORS SEGMENT CODE AT 0
        DW      8000H, start
        ENDS

        TEXTSEG
start:  MOV     R0, #3
        MOV     R1, #0
back:   ADDS    R1, #1                  ; runs three times
        DB      ? 300
        DJNZ    R0, back
        MOV.b   CONOUT, #'d'

        MOV     R2, #0
again:  ADDS    R2, #1                  ; runs twice
        DB      ? 301
        CJNE    R2, #2, again
        MOV.b   CONOUT, #'c'

        CMP     R1, #3
        BEQ     equal                   ; taken
        BR      wrong
        DB      ? 300
equal:  MOV.b   CONOUT, #'='

        CMP     R1, #4
        BEQ     wrong                   ; not taken
        MOV.b   CONOUT, #'n'

        JB      R1.0, bit_set           ; taken: R1 is 3
        BR      wrong
        DB      ? 301
bit_set:
        MOV.b   CONOUT, #'b'
        JNB     R1.1, wrong             ; not taken
        BR      done
        DB      ? 300

wrong:  MOV.b   CONOUT, #'!'
        BKPT
        DB      ? 300
done:   MOV.b   CONOUT, #'.'
        BKPT
        ENDS
        END
