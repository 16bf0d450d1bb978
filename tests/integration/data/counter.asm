; The counter module: steps R0 on, keeps the value in a variable at a fixed address and
; sets its bit once R0 has reached the limit.
        NAME    COUNTER
        PUBLIC  count_up, ready
        EXTRN   DATA (limit), CODE (step)
SAVED   SEGMENT DATA AT 40H
previous:
        DW      ?
        ENDS
        BITSEG
busy:   DBIT    ? 2
ready:  DBIT    ? 1
        ENDS
        TEXTSEG
count_up:
        CALL    step
        MOV     previous, R0
        CMP     R0, limit
        BNE     done
        SETB    ready
done:   RET
        ENDS
        END
