/* models: all */
/* Words and bytes of the bit-addressable area beside bit variables, initialized and not, read
   and written: the linker must keep the bit segment off the bytes of the bit-addressable
   words. */
#include "xa_test.h"

#ifndef __XA__
#define bdata
#define bit _Bool
#endif

bdata u16 b_word = 0x5A;
bdata u16 b_zero;
bdata char b_bytes[3] = {1, 2};
bit flag_set = 1;
bit flag_clear = 0;
bit flag_zero;

static void show_flags(void)
{
    show("flag_set", flag_set);
    show("flag_clear", flag_clear);
    show("flag_zero", flag_zero);
}

int main(void)
{
    show_hex("b_word", b_word);
    show_hex("b_zero", b_zero);
    show("b_bytes", b_bytes[0] + b_bytes[1] * 10 + b_bytes[2] * 100);
    show_flags();

    b_zero = b_word | 0x8100;
    b_bytes[2] = 7;
    flag_zero = 1;
    flag_set = 0;
    b_word = 0xFFFF;
    show_hex("b_word", b_word);
    show_hex("b_zero", b_zero);
    show("b_bytes", b_bytes[0] + b_bytes[1] * 10 + b_bytes[2] * 100);
    show_flags();
    return 0;
}
