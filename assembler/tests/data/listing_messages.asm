	CODESEG
lab:	NOP
lab:	RET		; defined twice: told in pass 1, shown after this line
	DB	300	; out of range: told in pass 2
	FOOBAR
	DW	1, lab
	ENDS
	END
