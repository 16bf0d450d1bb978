; startup.asm - the start-up module of C programs.
;
; The reset vector enters ?c_startup with the PSW that main asks for (?c_psw0). The start-up
; code selects the return-address size of the model, sets the segment registers, clears every
; data area, gives the initialized objects their values from the ?INIT records, sets the stack
; pointer to the top of the stack segment and calls main. When main returns, the processor
; stays in a jump to itself.
;
; Nothing is pushed before the stack pointer is set, so clearing memory that the stack will
; occupy later does no harm.

#include "xa_regs.inc"
#include "model.inc"

                NAME    ?C_STARTUP

                EXTRN   NUMBER (?c_psw0)
                EXTRN   CODE (_main)
                PUBLIC  ?c_startup, ?c_exit

?C_RESET        SEGMENT CODE AT 0
                DW      ?c_psw0
                DW      ?c_startup
                ENDS

; The first word of DATA and of XDATA is kept from every object: an object at address 0
; would compare equal to the null pointer.
?C_NULL_DATA    SEGMENT DATA AT 0
                DW      ? 1
                ENDS
?C_NULL_XDATA   SEGMENT XDATA AT 0
                DW      ? 1
                ENDS

; Empty parts of the segments that compiled modules fill: the start-up code reaches each
; whole segment through its name.
?CODE           SEGMENT CODE_ATTRS
                ENDS
?INIT           SEGMENT CODE_ATTRS
                ENDS
?XDATA          SEGMENT XDATA_ATTRS
                ENDS
?BIT            SEGMENT BIT_ATTRS
                ENDS
?BDATA          SEGMENT BDATA_ATTRS
                ENDS
?DDATA          SEGMENT DDATA_ATTRS
                ENDS
?BSS            SEGMENT BSS_ATTRS
                ENDS
?DATA           SEGMENT DATA_ATTRS
                ENDS
?STACK          SEGMENT STACK_ATTRS
                ENDS

; Record words of the ?INIT segment: the high nibble tells the kind.
INIT_KIND_MASK  EQU     0F000H
INIT_BIT        EQU     1000H           ; bit 11 the value, bits 0-10 the bit address
INIT_XDATA      EQU     3000H           ; other kinds copy into DATA
INIT_BIT_VALUE  EQU     0800H
BIT_AREA_BASE   EQU     100H            ; bit 100h is bit 0 of data byte 20h
BIT_AREA_BYTE   EQU     20H

                LIB_CODE

?c_startup:
#ifdef PAGE_ZERO_MODE
                MOV.b   SCR,#SCR_PAGE_ZERO
#endif
                MOV.b   DS,#0
                MOV.b   ES,#0
                MOV.b   SSEL,#0

; Clearing: each entry of the table is the offset, the size in bytes and the segment of one
; DATA area; the bit segment follows with its first bit address and its size.
                MOV     R4,#clear_table
                MOV     R5,#CLEAR_ENTRIES
clear_next:     MOVC    R0,[R4+]                ; offset
                MOVC    R1,[R4+]                ; size
                MOVC    R2,[R4+]                ; segment
                MOV.b   ES,R2L
                SETB    R3SEG
                MOV     R3,R0
                CMP     R1,#0
                BEQ     clear_done
clear_byte:     MOV.b   [R3+],#0
                SUB     R1,#1
                BNE     clear_byte
clear_done:     CLR     R3SEG
                SUB     R5,#1
                BNE     clear_next
                MOV.b   ES,#0

; The bit segment: its bytes from the one that holds its first bit, one byte more than its
; size for a first bit inside a byte.
                MOV     R0,#?BIT
                MOV     R1,#SIZE ?BIT
                CMP     R1,#0
                BEQ     bits_done
                SUB     R0,#BIT_AREA_BASE
                LSR.w   R0,#3
                ADD     R0,#BIT_AREA_BYTE
                ADD     R1,#1
bits_clear:     MOV.b   [R0+],#0
                SUB     R1,#1
                BNE     bits_clear
bits_done:

; XDATA.
                MOV     R3,#?XDATA
                MOV     R1,#SIZE ?XDATA
                MOVS    R2,#0
                CMP     R1,#0
                BEQ     xdata_done
xdata_clear:    MOVX.b  [R3],R2L
                ADDS    R3,#1
                SUB     R1,#1
                BNE     xdata_clear
xdata_done:

; The ?INIT records, read from the segment of ?INIT through CS. Each record starts on an even
; address: a copy record of an odd count ends in a pad byte, which is stepped over, so that
; only the object's own bytes are written.
                MOV.b   CS,#SEG ?INIT
                SETB    R4SEG
                MOV     R4,#?INIT
                MOV     R5,#SIZE ?INIT
                ADD     R5,R4                   ; end of the records
init_next:      ADDS    R4,#1
                AND     R4,#0FFFEH
                CMP     R4,R5
                BCC     init_done
                MOVC    R0,[R4+]
                MOV     R1,R0
                AND     R1,#INIT_KIND_MASK
                CMP     R1,#INIT_BIT
                BEQ     init_bit
                MOVS    R2,#0                   ; the count: low byte, or the next word
                MOV.b   R2L,R0L
                CMP     R2,#0
                BNE     init_target
                MOVC    R2,[R4+]
init_target:    MOVC    R3,[R4+]
                CMP     R1,#INIT_XDATA
                BEQ     init_xdata
init_data:      MOVC.b  R0L,[R4+]
                MOV.b   [R3+],R0L
                SUB     R2,#1
                BNE     init_data
                BR      init_next
init_xdata:     MOVC.b  R0L,[R4+]
                MOVX.b  [R3],R0L
                ADDS    R3,#1
                SUB     R2,#1
                BNE     init_xdata
                BR      init_next

; A bit record: the data byte that holds the bit, and the bit within it.
init_bit:       MOV     R3,R0
                AND     R3,#BIT_AREA_BASE - 1
                LSR.w   R3,#3
                ADD     R3,#BIT_AREA_BYTE
                MOV     R1,R0
                AND     R1,#7
                MOVS    R2,#1
                ASL.w   R2,R1L                  ; the bit mask in R2L
                MOV.b   R1L,[R3]
                AND     R0,#INIT_BIT_VALUE
                BEQ     init_bit_clear
                OR.b    R1L,R2L
                BR      init_bit_store
init_bit_clear: CPL.b   R2L
                AND.b   R1L,R2L
init_bit_store: MOV.b   [R3],R1L
                BR      init_next

init_done:      CLR     R4SEG
                MOV.b   CS,#SEG ?CODE

; The stack grows down from the end of its segment; without a stack segment the stack
; pointer keeps its value from reset.
                MOV     R1,#SIZE ?STACK
                CMP     R1,#0
                BEQ     stack_done
                MOV     R7,#?STACK
                ADD     R7,R1
stack_done:
                XCALL   _main
?c_exit:        BR      ?c_exit

CLEAR_ENTRIES   EQU     4
clear_table:    DW      ?DDATA, SIZE ?DDATA, SEG ?DDATA
                DW      ?BDATA, SIZE ?BDATA, SEG ?BDATA
                DW      ?BSS, SIZE ?BSS, SEG ?BSS
                DW      ?DATA, SIZE ?DATA, SEG ?DATA
                ENDS
                END
