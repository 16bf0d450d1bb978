#line 1 "main.asm"
	CODESEG
	NOP
#line 1 "inc.h"
	RET
#line 7 "inc.h"
X	EQU	Y
#line 3 "main.asm"
	RETI
	ENDS
	END
