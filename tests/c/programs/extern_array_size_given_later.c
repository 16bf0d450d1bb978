/* An array declared without its size and then with it (extern int arr[]; extern int arr[4];, at file level or in a block, for arrays of arrays and for the array a pointer points to) has the composite type, complete: sizeof takes it. models: all */
/* The sizes are counted in elements, the same on the host and the XA. */
#include "xa_test.h"

extern int arr[];
extern int arr[4];           /* the composite: int arr[4] */
extern int m[][3];
extern int m[2][3];
extern int (*pa)[];
extern int (*pa)[3];

static int count(void)
{
    extern char s[];
    extern char s[6];
    return (int)(sizeof arr / sizeof arr[0]) + (int)sizeof s;
}

int arr[4] = {1, 2, 3, 4};
char s[6];
int m[2][3];
int (*pa)[3] = &m[1];

int main(void)
{
    show("count", count());
    show("rows", (int)(sizeof m / sizeof m[0]));
    show("cells", (int)(sizeof *pa / sizeof (*pa)[0]));
    return 0;
}
