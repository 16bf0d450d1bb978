; startup.asm - start-up module of the example program.
;
; After a reset the XA reads two words from code address 0: the PSW to
; start with and the address of the first instruction. This module puts
; them there, gives the program a stack of its own and calls main. When
; main returns, the processor is parked in an endless loop.

#include "ports.inc"

        NAME    STARTUP
        EXTRN   CODE (main)

STACK_SIZE      EQU     64

; The reset vector, fixed at code address 0.
VECTORS SEGMENT CODE AT 0
        DW      RESET_PSW               ; PSW after reset
        DW      reset_entry             ; first instruction
        ENDS

; The system stack. It grows downwards, so the stack pointer starts at
; the end of the segment.
SYSSTACK SEGMENT DATA WORD
        DB      ? STACK_SIZE
stack_top:
        ENDS

        TEXTSEG
reset_entry:
        MOV     R7, #stack_top          ; R7 is the stack pointer
        CALL    main                    ; main is in main.asm
halt:   BR      halt                    ; nothing left to do
        ENDS
        END
