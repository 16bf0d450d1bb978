/*
 * Expected C for a source without classes, which passes nearly unchanged.
 */
#line 1 "c_passthrough.c"
#define LIMIT 3
enum Colour { RED , GREEN = 4 , BLUE };
typedef unsigned char byte;
const xdata unsigned char table[3] = { 1 , 2 , LIMIT };
const code char *message;
xdata char *buffer;
data int *xdata slot;
bit ready;
void tick__Fv(void) interrupt 1 using 2
{
    static int ticks = 0;
    int local[2] = { 0 , 1 };
    ticks = ticks + local[1];
    {
        enum Step { ONE = 1 , TWO };
        enum Step step = TWO;
        if (ready) {
            ticks = ticks + step;
        }
    }
}
/* 6Colour is the type name with its length in front, and b marks bool, although the C parameter is
   unsigned char. */
int shade__F6Colourb(enum Colour c, unsigned char bright)
{
    if (bright && c == GREEN) {
        return sizeof(table) + LIMIT;
    }
    return (int)c;
}
