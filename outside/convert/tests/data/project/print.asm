; print_digit(int digit): the digit and a line end to the simulator's test output. The caller
; pushes the argument; with one-word return addresses it lies at [R7+2].
CONOUT  SFR     7FFH
        PUBLIC  _print_digit
        TEXTSEG
_print_digit:
        MOV     R4, [R7+2]
        ADD     R4, #'0'
        MOV.B   CONOUT, R4L
        MOV     R4L, #10
        MOV.B   CONOUT, R4L
        RET
        ENDS
        END
