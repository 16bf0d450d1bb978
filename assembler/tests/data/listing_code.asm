	EXTRN	CODE (far), NUMBER (four)
	CODESEG
	ORG	12H
	BR	far
	MOVS	R0, #four
	ADD	R3, #5
	MOV	R0, [R1+300]
here:	MOV	R0, #here
	CALL	far
	ENDS
	END
