/* Generic sorting and searching through void pointers and comparison callbacks (a quicksort with insertion sort for short runs, a heap sort, a binary search) over ints, longs, strings and structures, checked against the expected order. models: all */
/* Elements are swapped byte by byte through char pointers; callbacks receive const void *
   and cast back; a table of sorter functions in structures runs every algorithm on every data set. */
#include "xa_test.h"

typedef int (*compare_fn)(const void *, const void *);
typedef void (*sort_fn)(void *base, u16 count, u16 size, compare_fn cmp);

static void swap_bytes(char *a, char *b, u16 size)
{
    char t;
    while (size-- > 0) {
        t = *a;
        *a++ = *b;
        *b++ = t;
    }
}

static void insertion_sort(void *base, u16 count, u16 size, compare_fn cmp)
{
    char *first = (char *)base;
    u16 i, j;
    for (i = 1; i < count; i++)
        for (j = i; j > 0 && cmp(first + (j - 1) * size, first + j * size) > 0; j--)
            swap_bytes(first + (j - 1) * size, first + j * size, size);
}

static void quick_sort(void *base, u16 count, u16 size, compare_fn cmp)
{
    char *a = (char *)base;
    char *pivot, *lo, *hi;
    while (count > 6) {
        u16 left;
        /* Median of three to the front. */
        char *mid = a + (count / 2) * size;
        char *last = a + (count - 1) * size;
        if (cmp(mid, a) < 0)
            swap_bytes(mid, a, size);
        if (cmp(last, mid) < 0) {
            swap_bytes(last, mid, size);
            if (cmp(mid, a) < 0)
                swap_bytes(mid, a, size);
        }
        swap_bytes(a, mid, size);
        pivot = a;
        lo = a + size;
        hi = last;
        for (;;) {
            while (lo <= hi && cmp(lo, pivot) < 0)
                lo += size;
            while (lo <= hi && cmp(hi, pivot) > 0)
                hi -= size;
            if (lo >= hi)
                break;
            swap_bytes(lo, hi, size);
            lo += size;
            hi -= size;
        }
        swap_bytes(a, hi, size);
        left = (u16)((hi - a) / size);
        /* Recurse into the smaller part, loop on the larger. */
        if (left < count - left - 1) {
            quick_sort(a, left, size, cmp);
            a = hi + size;
            count = (u16)(count - left - 1);
        } else {
            quick_sort(hi + size, (u16)(count - left - 1), size, cmp);
            count = left;
        }
    }
    insertion_sort(a, count, size, cmp);
}

static void sift_down(char *a, u16 root, u16 count, u16 size, compare_fn cmp)
{
    u16 child;
    while ((child = (u16)(2 * root + 1)) < count) {
        if (child + 1 < count && cmp(a + child * size, a + (child + 1) * size) < 0)
            child++;
        if (cmp(a + root * size, a + child * size) >= 0)
            return;
        swap_bytes(a + root * size, a + child * size, size);
        root = child;
    }
}

static void heap_sort(void *base, u16 count, u16 size, compare_fn cmp)
{
    char *a = (char *)base;
    u16 i;
    if (count < 2)
        return;
    for (i = count / 2; i-- > 0;)
        sift_down(a, i, count, size, cmp);
    for (i = count - 1; i > 0; i--) {
        swap_bytes(a, a + i * size, size);
        sift_down(a, 0, i, size, cmp);
    }
}

static void *binary_search(const void *key, const void *base, u16 count, u16 size, compare_fn cmp)
{
    const char *lo = (const char *)base;
    while (count > 0) {
        const char *mid = lo + (count / 2) * size;
        int r = cmp(key, mid);
        if (r == 0)
            return (void *)mid;
        if (r > 0) {
            lo = mid + size;
            count = (u16)(count - count / 2 - 1);
        } else
            count /= 2;
    }
    return 0;
}

static int cmp_int(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

static int cmp_long_desc(const void *a, const void *b)
{
    i32 x = *(const i32 *)a, y = *(const i32 *)b;
    return x < y ? 1 : x > y ? -1 : 0;
}

static int my_strcmp(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return (unsigned char)*a - (unsigned char)*b;
}

static int cmp_str(const void *a, const void *b)
{
    return my_strcmp(*(const char *const *)a, *(const char *const *)b);
}

struct part {
    char name[6];
    u16 stock;
    i32 price;
};

/* By price, then by name. */
static int cmp_part(const void *a, const void *b)
{
    const struct part *p = (const struct part *)a, *q = (const struct part *)b;
    if (p->price != q->price)
        return p->price < q->price ? -1 : 1;
    return my_strcmp(p->name, q->name);
}

struct sorter {
    const char *name;
    sort_fn run;
};

static const struct sorter sorters[] = {
    {"insertion", insertion_sort},
    {"quick", quick_sort},
    {"heap", heap_sort},
};

static const int int_source[] = {42, -7, 1000, 3, 3, -32768, 32767, 0, 17, -7, 99, 5, 64, -1, 8, 21, 13};
static const i32 long_source[] = {100000L, -5L, 70000L, -2000000000L, 65536L, 65535L, 0L, 123456789L};
static const char *const word_source[] = {"pear", "apple", "fig", "banana", "cherry", "apricot", "date", "kiwi", "grape"};
static const struct part part_source[] = {
    {"bolt", 500, 15}, {"nut", 900, 5}, {"gear", 20, 1250}, {"shaft", 8, 40000L},
    {"axle", 12, 1250}, {"pin", 2000, 5}, {"cam", 30, 70000L},
};

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static const int probe_keys[] = {-32768, -7, 4, 21, 1000, 32767, 32766};

int main(void)
{
    int ints[COUNT(int_source)];
    i32 longs[COUNT(long_source)];
    const char *words[COUNT(word_source)];
    struct part parts[COUNT(part_source)];
    u16 s, i;
    int key;
    int *found;
    const char *word_key;
    const char **word_found;
    struct part part_key;

    for (s = 0; s < COUNT(sorters); s++) {
        const struct sorter *so = &sorters[s];
        for (i = 0; i < COUNT(ints); i++)
            ints[i] = int_source[i];
        for (i = 0; i < COUNT(longs); i++)
            longs[i] = long_source[i];
        for (i = 0; i < COUNT(words); i++)
            words[i] = word_source[i];
        for (i = 0; i < COUNT(parts); i++)
            parts[i] = part_source[i];
        so->run(ints, COUNT(ints), sizeof ints[0], cmp_int);
        so->run(longs, COUNT(longs), sizeof(i32), cmp_long_desc);
        (*so->run)(words, COUNT(words), sizeof(char *), cmp_str);
        so->run(parts, COUNT(parts), sizeof(struct part), cmp_part);

        print_str(so->name);
        print_str(" ints:");
        for (i = 0; i < COUNT(ints); i++) {
            put_char(' ');
            print_i16((i16)ints[i]);
        }
        print_str("\n  longs:");
        for (i = 0; i < COUNT(longs); i++) {
            put_char(' ');
            print_hex16((u16)(longs[i] >> 16));
            print_hex16((u16)longs[i]);
        }
        print_str("\n  words:");
        for (i = 0; i < COUNT(words); i++) {
            put_char(' ');
            print_str(words[i]);
        }
        print_str("\n  parts:");
        for (i = 0; i < COUNT(parts); i++) {
            put_char(' ');
            print_str(parts[i].name);
            put_char('/');
            print_u16(parts[i].stock);
        }
        put_char('\n');
    }

    for (i = 0; i < COUNT(probe_keys); i++) {
        key = probe_keys[i];
        found = (int *)binary_search(&key, ints, COUNT(ints), sizeof(int), cmp_int);
        print_str("find ");
        print_i16((i16)key);
        if (found)
            print_str(": at ");
        else
            print_str(": absent");
        if (found)
            print_i16((i16)(found - ints));
        put_char('\n');
    }
    key = 99;
    found = (int *)binary_search(&key, ints, COUNT(ints), sizeof(int), cmp_int);
    show("find 99", found ? (i16)(found - ints) : -1);
    word_key = "date";
    word_found = (const char **)binary_search(&word_key, words, COUNT(words), sizeof words[0], cmp_str);
    show("find date", word_found ? (i16)(word_found - words) : -1);
    word_key = "dates";
    word_found = (const char **)binary_search(&word_key, words, COUNT(words), sizeof words[0], cmp_str);
    show("find dates", word_found ? (i16)(word_found - words) : -1);
    part_key.price = 1250;
    part_key.name[0] = 'g';
    part_key.name[1] = 'e';
    part_key.name[2] = 'a';
    part_key.name[3] = 'r';
    part_key.name[4] = 0;
    show("find gear",
         (i16)((struct part *)binary_search(&part_key, parts, COUNT(parts), sizeof parts[0], cmp_part) - parts));
    return 0;
}
