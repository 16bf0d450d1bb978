/* models: all */
/* A declaration that is no definition may name a structure or union still incomplete as a
   parameter type (also through a typedef, unnamed, or in a function pointer's type). Calls made
   once the type is complete pass the whole value, and the parameters after it sit where the
   definition expects them. */
#include "xa_test.h"

struct Odd;
struct Pair;
union Word;
typedef struct Pair PairT;

i16 odd_sum(struct Odd odd, i16 bias);
i32 pair_mix(PairT, i32 scale);
i16 word_low(union Word w);
static i16 apply(i16 (*op)(struct Odd, i16), struct Odd *odd, i16 bias);

struct Odd { char a, b, c; };
struct Pair { i16 x; i32 y; };
union Word { u16 whole; unsigned char bytes[2]; };

int main(void)
{
    struct Odd odd;
    PairT pair;
    union Word word;
    odd.a = 1; odd.b = 20; odd.c = 100;
    pair.x = -3; pair.y = 70000L;
    word.whole = 0x1234;
    show("odd_sum(odd, 5)", odd_sum(odd, 5));
    show_i32("pair_mix(pair, 3)", pair_mix(pair, 3));
    show("word_low(word) != 0", word_low(word) != 0);
    show("apply(odd_sum, &odd, -7)", apply(odd_sum, &odd, -7));
    return 0;
}

i16 odd_sum(struct Odd odd, i16 bias) { return (i16)(odd.a + odd.b + odd.c + bias); }
i32 pair_mix(PairT pair, i32 scale) { return pair.x * scale + pair.y; }
i16 word_low(union Word w) { return (i16)(w.bytes[0] + w.bytes[1]); }
static i16 apply(i16 (*op)(struct Odd, i16), struct Odd *odd, i16 bias) { return op(*odd, bias); }
