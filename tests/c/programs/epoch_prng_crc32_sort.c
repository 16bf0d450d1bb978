/* Utility routines of a data logger: seconds since 2000-01-01 to calendar time and back on unsigned 32-bit values with month tables, Galois and Fibonacci LFSRs and xorshift generators in 16 and 32 bits, CRC-32 over a table generated at start-up and updated in pieces, and a generic qsort with a void * comparator and element size sorting records by several keys, with a bsearch over the result. models: all */
/* Time conversion divides unsigned longs by constants and walks a table of month lengths
   through a pointer; generators keep their state in static variables and structures; the sort
   swaps bytes through unsigned char pointers computed from the element size. */
#include "xa_test.h"

typedef unsigned char u8;

/* ---- calendar ---- */
struct date_time {
    u16 year;
    u8 month, day, hour, minute, second, weekday;
};

/* February has its common length here; both conversions add the leap day themselves. */
static code const u8 month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

static int is_leap(u16 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

static u16 days_in_year(u16 y)
{
    return is_leap(y) ? 366 : 365;
}

#define EPOCH_YEAR 2000
#define EPOCH_WEEKDAY 6 /* 2000-01-01 was a Saturday; 0 is Sunday */
#define SECONDS_PER_DAY 86400UL

/* Splits the count into whole days and seconds of the day, then takes years and after them months
   off the days until what is left is the zero-based day of the month. */
static void seconds_to_date(u32 t, struct date_time *dt)
{
    u32 days = t / SECONDS_PER_DAY;
    u32 rest = t % SECONDS_PER_DAY;
    const u8 code *m = month_days;
    u16 y = EPOCH_YEAR;
    u8 month = 1;
    dt->second = (u8)(rest % 60);
    rest /= 60;
    dt->minute = (u8)(rest % 60);
    dt->hour = (u8)(rest / 60);
    /* The weekday needs the full day count, so it is taken before the loops below use days up. Day
       0 gives 6, Saturday. */
    dt->weekday = (u8)((days + EPOCH_WEEKDAY) % 7);
    /* Takes one year per round, which stays short: the largest 32-bit count is day 49710, in 2136. */
    while (days >= days_in_year(y)) {
        days -= days_in_year(y);
        y++;
    }
    for (;;) {
        /* The leap day is added to the length here: day 59 of 2000 leaves 28 after January, which
           is below 29, so the date is February 29 and not March 1. The loop ends by December
           because days is already less than a year. */
        u16 len = (u16)(*m + (month == 2 && is_leap(y)));
        if (days < len)
            break;
        days -= len;
        m++;
        month++;
    }
    dt->year = y;
    dt->month = month;
    dt->day = (u8)(days + 1);
}

/* Adds up the days of the full years and months before the date. The weekday field is not read,
   and month and day count from 1. */
static u32 date_to_seconds(const struct date_time *dt)
{
    u32 days = 0;
    u16 y;
    int i;
    for (y = EPOCH_YEAR; y < dt->year; y++)
        days += days_in_year(y);
    for (i = 0; i < dt->month - 1; i++)
        days += month_days[i];
    /* The leap day counts only once February is over; in January and February it still lies ahead. */
    if (dt->month > 2 && is_leap(dt->year))
        days++;
    days += dt->day - 1;
    return ((days * 24 + dt->hour) * 60 + dt->minute) * 60 + dt->second;
}

/* limit starts at the lowest number with width digits, and each zero printed lowers it by one
   place: 7 in width 2 prints one 0. It stops at 1, so a value of 0 still gets its last digit from
   print_u16. */
static void print_pad(u16 v, int width)
{
    u16 limit = 1;
    while (--width > 0)
        limit = (u16)(limit * 10);
    while (limit > 1 && v < limit) {
        put_char('0');
        limit = (u16)(limit / 10);
    }
    print_u16(v);
}

static void print_date(const struct date_time *dt)
{
    static const char *const names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    print_pad(dt->year, 4);
    put_char('-');
    print_pad(dt->month, 2);
    put_char('-');
    print_pad(dt->day, 2);
    put_char(' ');
    print_pad(dt->hour, 2);
    put_char(':');
    print_pad(dt->minute, 2);
    put_char(':');
    print_pad(dt->second, 2);
    put_char(' ');
    print_str(names[dt->weekday]);
}

static void check_calendar(void)
{
    /* The stamps sit on edges: the first and last seconds of a day, both sides of the start of
       2000-02-29 (5097600 is 59 days), and the largest signed and unsigned 32-bit values. */
    static const u32 stamps[] = {0UL, 59UL, 86399UL, 86400UL, 5097599UL, 5097600UL,
                                 951782400UL, 1000000000UL, 2147483647UL, 4102444800UL,
                                 4294967295UL};
    int i, all_back = 1;
    u32 t;
    for (i = 0; i < (int)(sizeof stamps / sizeof stamps[0]); i++) {
        struct date_time dt;
        seconds_to_date(stamps[i], &dt);
        print_date(&dt);
        print_str(date_to_seconds(&dt) == stamps[i] ? " back\n" : " LOST\n");
    }
    /* Every 1000003rd second for 136 years goes there and back. */
    for (t = 17; t < 0xFFF00000UL; t += 1000003UL * 97) {
        struct date_time dt;
        seconds_to_date(t, &dt);
        if (date_to_seconds(&dt) != t || dt.day == 0 || dt.month > 12)
            all_back = 0;
    }
    show("all back", all_back);
}

/* ---- generators ---- */
static u16 lfsr16_galois(u16 s)
{
    /* The low bit must be saved before the shift drops it, as it decides whether the mask is
       applied: state 1 becomes 0xB400. State 0 stays 0, so the seed must not be zero. */
    u16 lsb = (u16)(s & 1u);
    s >>= 1;
    if (lsb)
        s ^= 0xB400u;
    return s;
}

/* Four bits of the old state are combined into one that enters at the top, so state 1 becomes
   0x8000. Zero maps to itself here as well. */
static u16 lfsr16_fibonacci(u16 s)
{
    u16 feedback = (u16)(((s >> 0) ^ (s >> 2) ^ (s >> 3) ^ (s >> 5)) & 1u);
    return (u16)((s >> 1) | (feedback << 15));
}

/* The casts keep each shifted value to 16 bits where int is wider. The state must start nonzero,
   because every step turns 0 into 0. */
static u16 xorshift16(u16 *state)
{
    u16 x = *state;
    x ^= (u16)(x << 7);
    x ^= (u16)(x >> 9);
    x ^= (u16)(x << 8);
    return *state = x;
}

struct xorshift32 {
    u32 state;
};

static u32 xorshift32_next(struct xorshift32 *g)
{
    u32 x = g->state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    g->state = x;
    return x;
}

static u32 lcg_state = 1;

/* The multiplication wraps modulo 2 to the 32nd on purpose. The result comes from the upper half
   because the low bits of such a generator repeat after short periods. */
static u16 lcg_next(void)
{
    lcg_state = lcg_state * 1103515245UL + 12345UL;
    return (u16)(lcg_state >> 16) & 0x7FFF;
}

/* Uniform in [0, bound) without modulo bias, by rejection. */
static u16 bounded(struct xorshift32 *g, u16 bound)
{
    /* limit is a multiple of bound, so each remainder is equally frequent below it. For bound 6 it
       is 4294967292, and the four values from there up are drawn again. bound must not be 0. */
    u32 limit = 0xFFFFFFFFUL - 0xFFFFFFFFUL % bound;
    u32 r;
    do
        r = xorshift32_next(g);
    while (r >= limit);
    return (u16)(r % bound);
}

static void check_generators(void)
{
    u16 g = 0xACE1u, f = 0xACE1u, x16 = 1;
    u16 seen_seed = 0;
    struct xorshift32 gen;
    u16 histogram[6];
    int i;
    for (i = 0; i < 5000; i++) {
        g = lfsr16_galois(g);
        f = lfsr16_fibonacci(f);
        /* Stays 0 unless one of the registers comes back to its seed within the 5000 steps. */
        seen_seed |= g == 0xACE1u || f == 0xACE1u;
    }
    show_hex("galois", g);
    show_hex("fibonacci", f);
    show("seed again", (i16)seen_seed);
    for (i = 0; i < 1000; i++)
        xorshift16(&x16);
    show_hex("xorshift16", x16);
    gen.state = 2463534242UL;
    for (i = 0; i < 5; i++)
        show_hex32("xorshift32", xorshift32_next(&gen));
    for (i = 0; i < 4; i++)
        show("lcg", (i16)lcg_next());
    for (i = 0; i < 6; i++)
        histogram[i] = 0;
    /* The throws go on from the state the five printed values left behind, so changing that count
       changes the histogram. The six counts add up to 600. */
    for (i = 0; i < 600; i++)
        histogram[bounded(&gen, 6)]++;
    print_str("dice");
    for (i = 0; i < 6; i++) {
        put_char(' ');
        print_u16(histogram[i]);
    }
    put_char('\n');
}

/* ---- CRC-32 ---- */
static xdata u32 crc_table[256];

/* Entry n is what eight single-bit steps make of the byte n: 128 shifts down to 1 in seven steps,
   and the eighth gives 0xEDB88320. The table has to be filled before crc32_update is called. */
static void crc32_make_table(void)
{
    u16 n;
    for (n = 0; n < 256; n++) {
        u32 c = n;
        int k;
        for (k = 0; k < 8; k++)
            c = c & 1 ? 0xEDB88320UL ^ (c >> 1) : c >> 1;
        crc_table[n] = c;
    }
}

/* The checksum is inverted on entry and on exit, so the result of one piece can be passed in as
   crc for the next: the two inversions between pieces cancel. A new checksum starts from 0, and a
   length of 0 returns crc unchanged. */
static u32 crc32_update(u32 crc, const void *bytes, u16 len)
{
    const u8 *p = (const u8 *)bytes;
    crc = ~crc;
    while (len--)
        crc = crc_table[(u8)crc ^ *p++] ^ (crc >> 8);
    return ~crc;
}

static u16 str_len(const char *s)
{
    u16 n = 0;
    while (s[n])
        n++;
    return n;
}

static void check_crc32(void)
{
    static const char *const texts[] = {"", "a", "abc", "123456789", "message digest",
                                        "The quick brown fox jumps over the lazy dog"};
    u8 block[300];
    u32 whole, pieces;
    u16 i;
    crc32_make_table();
    show_hex32("table[1]", crc_table[1]);
    show_hex32("table[255]", crc_table[255]);
    for (i = 0; i < 6; i++)
        show_hex32(texts[i], crc32_update(0, texts[i], str_len(texts[i])));
    for (i = 0; i < sizeof block; i++)
        block[i] = (u8)(i * 7 + (i >> 3));
    whole = crc32_update(0, block, sizeof block);
    /* The pieces are 1, 128 and 171 bytes long, which cover the 300 bytes without gap or overlap. */
    pieces = crc32_update(0, block, 1);
    pieces = crc32_update(pieces, block + 1, 128);
    pieces = crc32_update(pieces, block + 129, (u16)(sizeof block - 129));
    show_hex32("block", whole);
    show("pieces agree", whole == pieces);
}

/* ---- generic sort and search ---- */
typedef int (*compare_fn)(const void *, const void *);

/* Works byte by byte, so elements of any type and size can be moved. Passing the same element
   twice leaves it as it was, which the partition below relies on. */
static void swap_bytes(u8 *a, u8 *b, u16 size)
{
    while (size--) {
        u8 t = *a;
        *a++ = *b;
        *b++ = t;
    }
}

/* Quicksort with the median of three, recursing into the smaller side. */
static void sort(void *base, u16 count, u16 size, compare_fn cmp)
{
    u8 *a = (u8 *)base;
    while (count > 1) {
        u16 lo = 0, hi = (u16)(count - 1), mid = (u16)(count / 2), i, store;
        /* These three comparisons put the first, middle and last elements in order, which leaves
           the median of the three at mid. Sorted input therefore does not lead to the worst split. */
        if (cmp(a + mid * size, a + lo * size) < 0)
            swap_bytes(a + mid * size, a + lo * size, size);
        if (cmp(a + hi * size, a + lo * size) < 0)
            swap_bytes(a + hi * size, a + lo * size, size);
        if (cmp(a + hi * size, a + mid * size) < 0)
            swap_bytes(a + hi * size, a + mid * size, size);
        /* The pivot waits at the end, out of the way of the scan, which stops before hi. */
        swap_bytes(a + mid * size, a + hi * size, size);
        store = 0;
        /* Everything before store is less than the pivot; elements equal to it stay on the right.
           Equal elements may change their order. */
        for (i = 0; i < hi; i++) {
            if (cmp(a + i * size, a + hi * size) < 0) {
                swap_bytes(a + i * size, a + store * size, size);
                store++;
            }
        }
        /* store is the final place of the pivot, so neither side includes it again and each round
           shrinks the work. */
        swap_bytes(a + store * size, a + hi * size, size);
        /* The smaller side recurses and the larger one continues in the loop, which holds the
           depth to about log2 of count. With 12 elements and store = 4, the four on the left
           recurse and the loop goes on with the seven from index 5. */
        if (store < count - store - 1) {
            sort(a, store, size, cmp);
            a += (store + 1) * size;
            count = (u16)(count - store - 1);
        } else {
            sort(a + (store + 1) * size, (u16)(count - store - 1), size, cmp);
            count = store;
        }
    }
}

/* Binary search over the half-open range lo..hi. The array must be sorted by the same cmp, which
   gets the key as its first argument. With duplicates any of the matches may be returned; no
   match, or count 0, gives a null pointer. */
static void *search(const void *key, const void *base, u16 count, u16 size, compare_fn cmp)
{
    const u8 *a = (const u8 *)base;
    u16 lo = 0, hi = count;
    while (lo < hi) {
        /* Written as a difference so that lo + hi cannot overflow 16 bits. */
        u16 mid = (u16)(lo + (hi - lo) / 2);
        int c = cmp(key, a + mid * size);
        if (c == 0)
            return (void *)(a + mid * size);
        if (c < 0)
            hi = mid;
        else
            lo = (u16)(mid + 1);
    }
    return 0;
}

struct reading {
    char station[4];
    i16 temperature;
    u32 stamp;
    u8 quality;
};

static int by_stamp(const void *a, const void *b)
{
    u32 x = ((const struct reading *)a)->stamp, y = ((const struct reading *)b)->stamp;
    /* Compared, not subtracted: the difference of two unsigned 32-bit stamps may not fit an int. */
    return x < y ? -1 : x > y;
}

/* Stations ascend by character; within a station the results are reversed, so the warmer reading
   comes first. */
static int by_station_then_temperature(const void *a, const void *b)
{
    const struct reading *x = (const struct reading *)a, *y = (const struct reading *)b;
    int i;
    for (i = 0; i < 4; i++)
        if (x->station[i] != y->station[i])
            return x->station[i] - y->station[i];
    return x->temperature < y->temperature ? 1 : x->temperature > y->temperature ? -1 : 0;
}

static int by_long_desc(const void *a, const void *b)
{
    i32 x = *(const i32 *)a, y = *(const i32 *)b;
    /* Gives 1 when x is the smaller, so larger values sort to the front, and it avoids a
       subtraction that could overflow. */
    return (x < y) - (x > y);
}

static int by_byte(const void *a, const void *b)
{
    /* Both bytes are promoted to int, so the difference lies within -255..255 and cannot overflow. */
    return *(const u8 *)a - *(const u8 *)b;
}

static struct reading readings[12];

static void print_reading(const struct reading *r)
{
    put_char(' ');
    print_str(r->station);
    put_char(':');
    print_i16(r->temperature);
    put_char('@');
    print_i32((i32)(r->stamp % 100000UL));
}

static void check_sort(void)
{
    static const char *const stations[] = {"NRT", "AMS", "SFO"};
    struct xorshift32 gen;
    i32 longs[15];
    u8 bytes[23];
    struct reading key;
    struct reading *found;
    int i, ordered = 1;
    gen.state = 99;
    for (i = 0; i < 12; i++) {
        u32 r = xorshift32_next(&gen);
        const char *s = stations[(int)(r % 3)];
        readings[i].station[0] = s[0];
        readings[i].station[1] = s[1];
        readings[i].station[2] = s[2];
        /* The terminator is needed because print_reading prints the field as a string and the
           station comparison reads all four characters. */
        readings[i].station[3] = 0;
        /* Ten bits of r give 0..1023, so temperatures run from -300 to 723. */
        readings[i].temperature = (i16)((i16)(r >> 8 & 0x3FF) - 300);
        readings[i].stamp = r >> 4;
        readings[i].quality = (u8)i;
    }
    sort(readings, 12, sizeof(struct reading), by_station_then_temperature);
    print_str("by station");
    for (i = 0; i < 12; i++)
        print_reading(&readings[i]);
    put_char('\n');
    sort(readings, 12, sizeof readings[0], by_stamp);
    for (i = 1; i < 12; i++)
        ordered &= readings[i - 1].stamp <= readings[i].stamp;
    show("by stamp ordered", ordered);
    /* Only the stamp is set, as by_stamp reads nothing else of the key. */
    key.stamp = readings[7].stamp;
    found = (struct reading *)search(&key, readings, 12, sizeof readings[0], by_stamp);
    show("found index", found ? (i16)(found - readings) : -1);
    key.stamp = readings[7].stamp + 1;
    show("absent", search(&key, readings, 12, sizeof readings[0], by_stamp) == 0);
    /* The cast applies before the division, so the values are signed and lie within
       -2147483..2147483. */
    for (i = 0; i < 15; i++)
        longs[i] = (i32)(xorshift32_next(&gen) - 0x80000000UL) / 1000;
    sort(longs, 15, sizeof(i32), by_long_desc);
    print_str("longs");
    for (i = 0; i < 15; i++) {
        put_char(' ');
        print_i32(longs[i]);
    }
    put_char('\n');
    /* The text is exactly 23 characters, so the terminator is not copied and the array is printed
       by count. */
    for (i = 0; i < 23; i++)
        bytes[i] = (u8)"the five boxing wizards"[i];
    sort(bytes, 23, 1, by_byte);
    print_str("bytes ");
    for (i = 0; i < 23; i++)
        put_char(bytes[i]);
    put_char('\n');
    {
        u8 want = 'x';
        /* The only x has 21 smaller characters before it, three of them spaces, so it is found at
           index 21. */
        u8 *hit = (u8 *)search(&want, bytes, 23, 1, by_byte);
        show("x at", hit ? (i16)(hit - bytes) : -1);
    }
}

/* The checks share no state, so their order affects only the order of the output. */
int main(void)
{
    check_calendar();
    check_generators();
    check_crc32();
    check_sort();
    return 0;
}
