; Code labels after instructions of odd length. The assembler aligns them with NOPs, or, with
; nop elimination (/Gnope), with longer forms of the instructions before them: MOVS becomes
; MOV, an 8-bit offset a 16-bit one, CALL becomes FCALL, JMP FJMP. Either way the program must
; compute the same.
        EXTRN   CODE (other_module)
CONOUT  SFR     7FFH
VECTORS SEGMENT CODE AT 0
        DW      8000H, start
        ENDS
        TEXTSEG
start:  MOV     R7, #100H
        MOVS.b  R0L, #3
        MOV     R3, #40H
fill1:  MOVS.b  R1L, #1
        MOV.b   R2L, #7
fill2:  CALL    print_s
fill3:  MOV.b   [R3+2], R2L
fill4:  MOVS    [R3+4], #2
fill5:  ADDS.b  R0L, #1
        MOV.b   R4L, [R3+2]
fill6:  BR      fill7
fill7:  MOV.b   CONOUT, #'a'
        CALL    other_module
        MOV.b   R5L, #9
fill8:  JMP     fill9
        NOP
fill9:  LEA     R6, R3+3
fill10: MOV.b   CONOUT, R4L
        MOVS    40H, #5
fill11: BKPT
print_s:
        MOV.b   CONOUT, #'s'
        RET
        ENDS
        END
