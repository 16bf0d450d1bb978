/* models: all */
/* An enumeration declared with a body inside a block is a new type of that block: it hides an
   outer tag of its name, enumeration or structure, and the outer one keeps its constants and
   its size after the block. */
#include "xa_test.h"

enum level { LOW, HIGH = 7 };
struct shape { i16 sides; };
enum level outer_level = HIGH;

static i16 inner_sum(void)
{
    enum level { CALM = 5, STORM = 300 };
    enum shape { ROUND = 2, SQUARE };
    enum level l = STORM;
    enum shape s = SQUARE;
    return (i16)(CALM + l + s);
}

int main(void)
{
    struct shape box;
    enum level copy[2];
    box.sides = 4;
    copy[0] = LOW;
    copy[1] = HIGH;
    show("inner_sum", inner_sum());
    show("LOW+HIGH", LOW + HIGH);
    show("outer_level", outer_level);
    show("copy0", copy[0]);
    show("copy1", copy[1]);
    show("box.sides", box.sides);
    return 0;
}
