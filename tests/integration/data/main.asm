; The main module: the reset vector, a loop that calls the counter module until it
; sets its bit, and the count to reach.
        NAME    MAIN
        EXTRN   CODE (count_up), BIT (ready)
        PUBLIC  start, limit
VECTORS SEGMENT CODE AT 0
        DW      8000H, start
        ENDS
        DDATASEG
limit:  DW      ?
        ENDS
        TEXTSEG
start:  MOV     limit, #3
        MOV     R0, #0
again:  CALL    count_up
        JNB     ready, again
        BKPT
        ENDS
        END
