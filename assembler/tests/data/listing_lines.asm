; code, data and reservations
N	EQU	3
	CODESEG
start:	NOP
	RET
lab:
	DB	1, 2, 3, 4, 5, 6, 7, 8
	DW	1234H, start
	DBW	1234H
	DDW	12345678H, -1
	DB	'AB'
	DB	?
	DW	? 2
	ENDS
	BITSEG
flag:	DBIT	? 3
bit2:	DBIT	? 1
	ENDS
	END
