/* models: all */
/* (*E).m selects the member through the pointer E, as E->m does, with E a call: the call is
   made once, its value is used, and in sizeof it is not made at all; members read, written and
   stepped, nested selections and calls through a function pointer. */
#include "xa_test.h"

struct N { struct N *next; i16 v; i16 arr[3]; };

static struct N last = {0, 30, {7, 8, 9}};
static struct N first = {&last, 10, {1, 2, 3}};
static i16 calls;

static struct N *head(void)
{
    calls++;
    return &first;
}

static struct N *nth(i16 k)
{
    calls++;
    return k ? &last : &first;
}

static struct N *(*pick)(i16) = nth;

int main(void)
{
    i16 i = 2;
    show("(*head()).v", (*head()).v);
    show("(*nth(1)).arr[i]", (*nth(1)).arr[i]);
    show("(*(*head()).next).v", (*(*head()).next).v);
    show("(*(*pick)(0)).arr[1]", (*(*pick)(0)).arr[1]);
    show("(*pick(1)).v + (*head()).v", (*pick(1)).v + (*head()).v);
    (*head()).v = 11;
    (*nth(1)).arr[0] += 5;
    (*head()).arr[2]++;
    show("first.v", first.v);
    show("last.arr[0]", last.arr[0]);
    show("first.arr[2]", first.arr[2]);
    show("sizeof", (i16)sizeof((*head()).arr));
    show("calls", calls);
    return 0;
}
