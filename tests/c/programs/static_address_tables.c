/* Address constants in static initializers as table-driven code uses them: pointers to array elements (&a[2], a + 3), to structure members, to other static structures (a linked list built at compile time), to strings, function pointers, and the classic offsetof macro in initializers. models: all */
/* Every pointer is followed at run time and the value it reaches is printed; offsets are
   checked against the member addresses of a real object. */
#include "xa_test.h"

#define OFFSET_OF(type, member) ((u16)(char *)&((type *)0)->member)

struct record {
    char tag;
    i16 value;
    i32 total;
    char name[5];
    i16 tail;
};

struct node {
    i16 key;
    const struct node *next;
    const char *label;
};

static i16 numbers[6] = {10, 20, 30, 40, 50, 60};
static struct record rec = {'R', 7, 123456L, "abcd", -9};
static char text[] = "static text";

static i16 *const number_ptrs[] = {&numbers[0], &numbers[2], numbers + 5, &numbers[1] + 2};
static i16 *const member_ptrs[] = {&rec.value, &rec.tail};
static i32 *const total_ptr = &rec.total;
static char *const char_ptrs[] = {text, text + 7, &text[3], rec.name, &rec.name[2], &rec.tag};

static const struct node n3 = {3, 0, "three"};
static const struct node n2 = {2, &n3, "two"};
static const struct node n1 = {1, &n2, "one"};
static const struct node *const list_head = &n1;

static i16 add(i16 a, i16 b) { return (i16)(a + b); }
static i16 sub(i16 a, i16 b) { return (i16)(a - b); }

static const struct {
    char symbol;
    i16 (*fn)(i16, i16);
    const i16 *operand;
} ops[] = {
    {'+', add, &numbers[1]},
    {'-', sub, numbers + 4},
    {'+', add, &rec.value},
};

static const u16 offsets[] = {
    OFFSET_OF(struct record, tag),
    OFFSET_OF(struct record, value),
    OFFSET_OF(struct record, total),
    OFFSET_OF(struct record, name),
    OFFSET_OF(struct record, tail),
};


int main(void)
{
    u16 i;
    const struct node *n;
    i16 acc = 100;

    for (i = 0; i < sizeof number_ptrs / sizeof number_ptrs[0]; i++) {
        print_i16(*number_ptrs[i]);
        put_char(' ');
    }
    put_char('\n');
    show("member value", *member_ptrs[0]);
    show("member tail", *member_ptrs[1]);
    show("total low", (i16)(*total_ptr & 0xFFFF));
    *member_ptrs[0] = 70;
    show("written through", rec.value);
    for (i = 0; i < sizeof char_ptrs / sizeof char_ptrs[0]; i++) {
        print_str(char_ptrs[i]);
        put_char('|');
    }
    put_char('\n');
    for (n = list_head; n; n = n->next) {
        print_i16(n->key);
        put_char(':');
        print_str(n->label);
        put_char(' ');
    }
    put_char('\n');
    for (i = 0; i < sizeof ops / sizeof ops[0]; i++) {
        acc = ops[i].fn(acc, *ops[i].operand);
        put_char(ops[i].symbol);
        print_i16(acc);
        put_char(' ');
    }
    put_char('\n');
    show("offsets agree",
         offsets[0] == (u16)((char *)&rec.tag - (char *)&rec) &&
             offsets[1] == (u16)((char *)&rec.value - (char *)&rec) &&
             offsets[2] == (u16)((char *)&rec.total - (char *)&rec) &&
             offsets[3] == (u16)((char *)&rec.name - (char *)&rec) &&
             offsets[4] == (u16)((char *)&rec.tail - (char *)&rec));
    show("offsets ascend", offsets[0] < offsets[1] && offsets[1] < offsets[2] &&
                               offsets[2] < offsets[3] && offsets[3] < offsets[4]);
    show("name via offset", *((char *)&rec + OFFSET_OF(struct record, name) + 1));
    return 0;
}
