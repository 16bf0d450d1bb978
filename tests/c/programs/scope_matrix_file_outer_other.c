/* The second unit of scope_matrix_file_outer.c: the objects and functions with linkage that the
   first unit's block declarations name where its file-level declaration of the name is
   no object or function. */
#include "xa_test.h"

i32 fo64 = 644;
i32 fo65 = 654;
i32 fo66 = 664;
i32 fo67(i32 x) { return x + 674; }
i32 fo68(i32 x) { return x + 684; }
i32 fo69(i32 x) { return x + 694; }
i32 fo82 = 824;
i32 fo83 = 834;
i32 fo84 = 844;
i32 fo85(i32 x) { return x + 854; }
i32 fo86(i32 x) { return x + 864; }
i32 fo87(i32 x) { return x + 874; }
