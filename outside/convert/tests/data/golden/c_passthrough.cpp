// Exercises memory-space qualifiers, bit variables, interrupt clauses and enums.
#define LIMIT 3
enum Colour { RED, GREEN = 4, BLUE };
typedef unsigned char byte;

xdata const byte table[3] = { 1, 2, LIMIT };
code const char *message;
char xdata *buffer;
int data * xdata slot;
bit ready;

void tick(void) interrupt 1 using 2
{
    static int ticks = 0;
    int local[2] = { 0, 1 };
    ticks = ticks + local[1];
    // Type and variable share one declaration after a statement; the C output splits them and
    // opens a block.
    enum Step { ONE = 1, TWO } step = TWO;
    if (ready)
        ticks = ticks + step;
}

int shade(Colour c, bool bright)
{
    if (bright && c == GREEN)
        return sizeof(table) + LIMIT;
    return (int)c;
}
