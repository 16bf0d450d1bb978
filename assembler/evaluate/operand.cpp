// The fresh operand. It is defined apart from the code that copies it, so that the compiler
// copies it as it stands instead of rebuilding its zeros in place.
#include "evaluate/operand.h"

const AsmOperand kFreshOperand{};
