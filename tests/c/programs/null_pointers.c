/* models: all */
/* Null pointer constants written with a cast, at file level and in functions, in every data
   model: the cast of a constant is itself a constant, near or far. No object's address is
   null. */
#include "xa_test.h"

/* The first objects of the zeroed data area and of XDATA: no object may have the null
   pointer's address. */
i16 first_zeroed;
xdata i16 first_xdata;

i16 *gp = (void *)0;
char *gq = (char *)0;
i16 gv = 5;
i16 *gr = &gv;
static i32 *gs = (i32 *)0;
static char *gt[2] = { (char *)0, (void *)0 };

int main(void)
{
    i16 *lp = (void *)0;
    char *lq = (char *)0;
    static i16 *sp = (void *)0;
    show("gp", gp == 0);
    show("gq", gq == (void *)0);
    show("gr", *gr);
    show("gs", gs == 0);
    show("gt", gt[0] == 0 && gt[1] == 0);
    show("lp", lp == 0);
    show("lq", lq == 0);
    show("sp", sp == 0);
    gp = (i16 *)0;
    gr = (void *)0;
    show("gp==gr", gp == gr);
    show("first_zeroed", &first_zeroed != 0);
    show("first_xdata", &first_xdata != (void *)0);
    return 0;
}
