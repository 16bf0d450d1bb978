/* models: ms ml ls ll hs hl */
/* Far DATA reached through constant addresses beyond the first 64K, cast to far pointer
   typedefs: reads, writes, compound assignments and increments at constant and computed
   indexes. The object placed at the address keeps the linker from putting anything else there
   and shows by its name that the address is its own. */
#include "xa_test.h"
#include "constant_address.h"

#define FAR_AT 0x17000L

i16 far_words[8] PLACED_AT(0x17000);

typedef i16 far *fi16_ptr;
typedef i32 far *fi32_ptr;
typedef unsigned char far *fu8_ptr;

#ifndef __XA__
static void *host_place(long address)
{
    return (char *)far_words + (address - FAR_AT);
}
#endif

int main(void)
{
    i16 i = 1;
    i16 v;
    i32 l;
    fi16_ptr kept = AT(fi16_ptr, 0x17000L);
    far_words[1] = 31;
    v = AT(fi16_ptr, 0x17000L)[i];
    show("read", v);
    show("read+1", *AT(fi16_ptr, 0x17002L) + 1);
    *AT(fi16_ptr, 0x17004L) = 33;
    AT(fi16_ptr, 0x17000L)[i] += 10;
    (*AT(fi16_ptr, 0x17004L))++;
    v = --AT(fi16_ptr, 0x17000L)[i + 1];
    show("written", far_words[1] + far_words[2]);
    show("decremented", v);
    *AT(fu8_ptr, 0x17006L) = 0x5A;
    AT(fu8_ptr, 0x17006L)[i] |= 0x10;
    show_hex("chars", (u16)far_words[3]);
    *AT(fi32_ptr, 0x17008L) = 90000L;
    *AT(fi32_ptr, 0x17008L) -= 5L;
    l = *AT(fi32_ptr, 0x17008L);
    show("long", (i16)(l - 80000L));
    show("kept", kept[i] + kept[2]);
    return 0;
}
