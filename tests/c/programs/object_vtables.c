/* Object-oriented C as drivers write it: a base structure first in each derived structure, a const table of function pointers per class, calls through obj->ops->fn(obj, ...), downcasts from the base pointer, an array of base pointers to mixed objects and a callback registry with void * context. models: all */
/* Shapes compute integer areas and perimeters, a device layer routes reads and writes to a RAM
   disk and a counter device, and callbacks run in registration order with their own contexts. */
#include "xa_test.h"

struct shape;

/* Callers find a method through the object and pass that same object to it, as in s->ops->area(s).
   The scale entry may be null and main tests it before the call; name, area and perimeter are used
   untested, so every table must set them. */
struct shape_ops {
    const char *name;
    i32 (*area)(const struct shape *s);
    i32 (*perimeter)(const struct shape *s);
    void (*scale)(struct shape *s, i16 k);
};

/* This must stay the first member of each derived structure: the methods cast a shape pointer
   straight to the derived type, which works only while both have the same address. */
struct shape {
    const struct shape_ops *ops;
    i16 id;
};

struct rect {
    struct shape base;
    i16 w, h;
};

struct circle {
    struct shape base;
    i16 r;
};

struct triangle {
    struct shape base;
    i16 a, b, c;
};

static i32 rect_area(const struct shape *s)
{
    const struct rect *r = (const struct rect *)s;
    /* The cast widens w before the multiplication, since the product can pass 16 bits: r2 scaled
       to 300 by 750 gives 225000. */
    return (i32)r->w * r->h;
}
static i32 rect_perimeter(const struct shape *s)
{
    const struct rect *r = (const struct rect *)s;
    return 2L * (r->w + r->h);
}
static void rect_scale(struct shape *s, i16 k)
{
    struct rect *r = (struct rect *)s;
    r->w *= k;
    r->h *= k;
}

/* pi as 355/113 */
static i32 circle_area(const struct shape *s)
{
    const struct circle *c = (const struct circle *)s;
    /* Multiplying before dividing keeps the precision, and the quotient is cut to a whole number:
       radius 10 gives 35500 / 113 = 314. The product r * r * 355 must fit an i32, which holds for
       radii up to 2459. */
    return (i32)c->r * c->r * 355 / 113;
}
static i32 circle_perimeter(const struct shape *s)
{
    return 2L * ((const struct circle *)s)->r * 355 / 113;
}
static void circle_scale(struct shape *s, i16 k)
{
    ((struct circle *)s)->r *= k;
}

/* Integer square root by Newton's method, rounded down. The estimate starts at or above the root
   and falls until it stops shrinking: for 10 it goes 10, 5, 3, then the next value is 3 again and
   3 is returned. */
static u16 isqrt(u32 n)
{
    u32 x = n, y = (x + 1) / 2;
    if (n < 2)
        return (u16)n;
    while (y < x) {
        x = y;
        y = (x + n / x) / 2;
    }
    return (u16)x;
}

/* Heron's formula in integers: sqrt(s(s-a)(s-b)(s-c)) with s doubled to stay whole. */
static i32 triangle_area(const struct shape *s)
{
    const struct triangle *t = (const struct triangle *)s;
    i32 p = (i32)t->a + t->b + t->c;
    /* With p twice the half perimeter, each of the four factors is doubled, so q is 16 times the
       squared area and its root 4 times the area. Sides 13, 14, 15 give 42 * 16 * 14 * 12 =
       112896, root 336, area 84. */
    u32 q = (u32)p * (u32)(p - 2 * t->a) * (u32)(p - 2 * t->b) * (u32)(p - 2 * t->c);
    return isqrt(q) / 4;
}
static i32 triangle_perimeter(const struct shape *s)
{
    const struct triangle *t = (const struct triangle *)s;
    return (i32)t->a + t->b + t->c;
}

static const struct shape_ops rect_ops = {"rect", rect_area, rect_perimeter, rect_scale};
static const struct shape_ops circle_ops = {"circle", circle_area, circle_perimeter, circle_scale};
/* No scale method: the triangle keeps its size, so both passes of describe print the same figures
   for it. */
static const struct shape_ops triangle_ops = {"triangle", triangle_area, triangle_perimeter, 0};

static struct rect r1 = {{&rect_ops, 1}, 3, 4};
static struct circle c1 = {{&circle_ops, 2}, 10};
static struct triangle t1 = {{&triangle_ops, 3}, 13, 14, 15};
static struct rect r2 = {{&rect_ops, 4}, 100, 250};

static struct shape *const shapes[] = {&r1.base, &c1.base, (struct shape *)&t1, &r2.base};

static void describe(const struct shape *s)
{
    print_i16(s->id);
    put_char(' ');
    print_str(s->ops->name);
    print_str(" area ");
    print_i32(s->ops->area(s));
    print_str(" perimeter ");
    print_i32((*s->ops->perimeter)(s));
    put_char('\n');
}

/* ---- devices ---- */
struct device;
struct device_ops {
    i16 (*read)(struct device *d, u16 addr);
    void (*write)(struct device *d, u16 addr, i16 value);
};
/* The type behind priv must match the ops table, because the methods cast it unchecked: ram_ops
   needs a struct ramdisk, counter_ops an i16. */
struct device {
    const struct device_ops *ops;
    const char *name;
    void *priv;
};

struct ramdisk {
    i16 cells[8];
    u16 writes;
};

static i16 ram_read(struct device *d, u16 addr)
{
    struct ramdisk *rd = (struct ramdisk *)d->priv;
    /* The mask wraps addresses into the eight cells, so address 11 reads cell 3. */
    return rd->cells[addr & 7];
}
static void ram_write(struct device *d, u16 addr, i16 value)
{
    struct ramdisk *rd = (struct ramdisk *)d->priv;
    rd->cells[addr & 7] = value;
    rd->writes++;
}
static i16 counter_read(struct device *d, u16 addr)
{
    i16 *count = (i16 *)d->priv;
    /* Reading changes the state: the count goes up before addr is added. After a write of 77,
       reads at 3 and then 11 give 78 + 3 = 81 and 79 + 11 = 90, so the order of reads matters. */
    return (i16)(++*count + addr);
}
static void counter_write(struct device *d, u16 addr, i16 value)
{
    (void)addr;
    *(i16 *)d->priv = value;
}

static const struct device_ops ram_ops = {ram_read, ram_write};
static const struct device_ops counter_ops = {counter_read, counter_write};
static struct ramdisk disk;
static i16 count_state;
static struct device devices[2] = {{&ram_ops, "ram", &disk}, {&counter_ops, "counter", &count_state}};

/* ---- callbacks ---- */
typedef void (*callback_fn)(void *context, i16 event);
struct registration {
    callback_fn fn;
    void *context;
};
static struct registration registry[4];
static u16 registered;

/* Returns the slot index, counted from 0, or -1 with the registry unchanged when all four slots
   are taken. Only the context pointer is stored, so its object must live as long as events are
   fired. */
static int register_callback(callback_fn fn, void *context)
{
    if (registered >= sizeof registry / sizeof registry[0])
        return -1;
    registry[registered].fn = fn;
    registry[registered].context = context;
    return (int)registered++;
}

static void fire(i16 event)
{
    u16 i;
    for (i = 0; i < registered; i++)
        registry[i].fn(registry[i].context, event);
}

static void add_event(void *context, i16 event) { *(i32 *)context += event; }
static void log_event(void *context, i16 event)
{
    print_str((const char *)context);
    print_i16(event);
    put_char('\n');
}
static void count_device(void *context, i16 event)
{
    struct device *d = (struct device *)context;
    /* The event serves as the address too: -2 becomes 65534, which ram_write masks to cell 6, and
       the value stored there is -6. */
    d->ops->write(d, (u16)event, (i16)(event * 3));
}

int main(void)
{
    u16 i;
    i32 total = 0;
    struct device *d;

    for (i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        describe(shapes[i]);
    for (i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        if (shapes[i]->ops->scale)
            shapes[i]->ops->scale(shapes[i], 3);
    for (i = 0; i < sizeof shapes / sizeof shapes[0]; i++)
        describe(shapes[i]);
    show("downcast w", ((struct rect *)shapes[0])->w);

    for (i = 0; i < 2; i++) {
        d = &devices[i];
        d->ops->write(d, 3, 77);
        print_str(d->name);
        print_str(": ");
        print_i16(d->ops->read(d, 3));
        put_char(' ');
        print_i16(d->ops->read(d, 11));
        put_char('\n');
    }
    show("ram writes", (i16)disk.writes);

    register_callback(add_event, &total);
    register_callback(log_event, "event ");
    register_callback(count_device, &devices[0]);
    /* The same function and context may be registered twice and then run twice per event, so
       events 5 and -2 leave total at 2 * (5 - 2) = 6. */
    register_callback(add_event, &total);
    show("full", register_callback(log_event, "never"));
    fire(5);
    fire(-2);
    show("total", (i16)total);
    show("cell 5", disk.cells[5]);
    show("cell 6", disk.cells[6]);
    show("ram writes", (i16)disk.writes);
    return 0;
}
