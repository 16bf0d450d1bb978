; The step the counter module takes: the next value of R0.
        NAME    STEP
        PUBLIC  step
        TEXTSEG
step:   ADDS    R0, #1
        RET
        ENDS
        END
