/* Library-style string and number routines (strlen, strcpy, strncpy, strcat, strcmp, strncmp, strchr, strrchr, strstr, memcpy, memmove, memset, memcmp, a tokenizer, itoa, ltoa in any base, atoi, strtol and strtoul with end pointers) give the C library's results. models: all */
/* Pointer walking with post-increments, const char * and char ** parameters, overlapping
   moves in both directions, overflow clamping in strtoul, static state in the tokenizer. */
#include "xa_test.h"

typedef unsigned int size_type;

static size_type my_strlen(const char *s)
{
    const char *p = s;
    while (*p)
        ++p;
    return (size_type)(p - s);
}

/* The assignment is tested after the byte is stored, so the terminator is copied too. dst must
   have room for it. */
static char *my_strcpy(char *dst, const char *src)
{
    char *d = dst;
    while ((*d++ = *src++) != '\0')
        ;
    return dst;
}

static char *my_strncpy(char *dst, const char *src, size_type n)
{
    char *d = dst;
    /* When src ends early, its NUL is stored but neither d nor n moves, so the padding loop starts
       on that same byte and fills up to exactly n bytes. If src has n or more characters, no
       terminator is written. */
    while (n && (*d = *src) != '\0') {
        d++;
        src++;
        n--;
    }
    while (n--)
        *d++ = '\0';
    return dst;
}

static char *my_strcat(char *dst, const char *src)
{
    my_strcpy(dst + my_strlen(dst), src);
    return dst;
}

static int my_strcmp(const char *a, const char *b)
{
    for (; *a == *b; a++, b++)
        if (*a == '\0')
            return 0;
    /* Bytes are compared as unsigned so that the order does not depend on whether char is signed:
       "\x80" sorts above "\x7f". */
    return *(const unsigned char *)a < *(const unsigned char *)b ? -1 : 1;
}

static int my_strncmp(const char *a, const char *b, size_type n)
{
    for (; n > 0; a++, b++, --n)
        if (*a != *b)
            return *(const unsigned char *)a < *(const unsigned char *)b ? -1 : 1;
        else if (*a == '\0')
            return 0;
    return 0;
}

static char *my_strchr(const char *s, int c)
{
    /* The match is tested before the end of the string, so searching for NUL returns the
       terminator's address. my_strtok has to allow for this. */
    for (; *s != (char)c; ++s)
        if (*s == '\0')
            return 0;
    return (char *)s;
}

static char *my_strrchr(const char *s, int c)
{
    const char *last = 0;
    /* The test comes after the body, so the terminator is examined as well and a search for NUL
       succeeds here too. */
    do {
        if (*s == (char)c)
            last = s;
    } while (*s++);
    return (char *)last;
}

static char *my_strstr(const char *hay, const char *needle)
{
    size_type n = my_strlen(needle);
    /* Without this return, the search for the needle's first byte would find the terminator of
       hay, and an empty needle would yield the end of the string instead of its start. */
    if (n == 0)
        return (char *)hay;
    for (; (hay = my_strchr(hay, *needle)) != 0; hay++)
        if (my_strncmp(hay, needle, n) == 0)
            return (char *)hay;
    return 0;
}

static void *my_memcpy(void *dst, const void *src, size_type n)
{
    char *d = (char *)dst;
    const char *s = (const char *)src;
    while (n--)
        *d++ = *s++;
    return dst;
}

static void *my_memmove(void *dst, const void *src, size_type n)
{
    char *d = (char *)dst;
    const char *s = (const char *)src;
    /* The direction keeps overlapping source bytes from being overwritten before they are read.
       Moving 6 bytes up by 2 in "0123456789" runs backwards and gives "0101234589"; moving 7 bytes
       down by 3 runs forwards and gives "3456789789". */
    if (d < s)
        while (n--)
            *d++ = *s++;
    else {
        d += n;
        s += n;
        while (n--)
            *--d = *--s;
    }
    return dst;
}

static void *my_memset(void *dst, int c, size_type n)
{
    unsigned char *p = (unsigned char *)dst;
    while (n-- > 0)
        *p++ = (unsigned char)c;
    return dst;
}

static int my_memcmp(const void *a, const void *b, size_type n)
{
    const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
    for (; n > 0; n--, p++, q++)
        if (*p != *q)
            return *p < *q ? -1 : 1;
    return 0;
}

/* strtok: the position to continue from is kept between calls. */
static char *my_strtok(char *s, const char *delims)
{
    /* One position is shared by all callers, so only one string can be tokenized at a time. It
       starts null, and it is null again once the string is used up, which makes further calls with
       a null s return 0. */
    static char *next;
    char *token;
    if (s == 0)
        s = next;
    if (s == 0)
        return 0;
    /* The check of *s is needed because my_strchr also finds the terminator; without it the loop
       would run past the end of the string. */
    while (*s && my_strchr(delims, *s))
        s++;
    if (*s == '\0') {
        next = 0;
        return 0;
    }
    token = s;
    while (*s && !my_strchr(delims, *s))
        s++;
    if (*s) {
        *s = '\0';
        next = s + 1;
    } else
        next = 0;
    return token;
}

static int is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

static int digit_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    /* 99 is above every base up to 36, so any other character, NUL included, ends a digit loop. */
    return 99;
}

#define ULONG_MAX_32 0xFFFFFFFFUL

static u32 my_strtoul(const char *s, char **end, int base, int *overflow)
{
    const char *p = s;
    u32 v = 0;
    int neg = 0, any = 0, d;
    *overflow = 0;
    while (is_space(*p))
        p++;
    if (*p == '+' || *p == '-')
        neg = *p++ == '-';
    /* The prefix is skipped only if a hex digit follows. For "0x" with base 0 the base becomes 8,
       the zero is the number and one character is used. */
    if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        digit_value(p[2]) < 16) {
        p += 2;
        base = 16;
    } else if (base == 0)
        base = *p == '0' ? 8 : 10;
    for (; (d = digit_value(*p)) < base; p++) {
        any = 1;
        /* Tests whether v * base + d would exceed 32 bits without computing it. In base 10 with v
           = 429496729, a digit 5 gives the limit 429496729 and is accepted, while 6 gives
           429496728 and overflows. Later digits are still consumed, so end lies behind all of
           them. */
        if (v > (ULONG_MAX_32 - (u32)d) / (u32)base) {
            *overflow = 1;
            v = ULONG_MAX_32;
        } else if (!*overflow)
            v = v * (u32)base + (u32)d;
    }
    /* With no digits, end goes back to the original s, before any blanks or sign. */
    if (end)
        *end = (char *)(any ? p : s);
    return neg ? 0 - v : v;
}

static i32 my_strtol(const char *s, char **end, int base)
{
    int overflow;
    const char *p = s;
    u32 v;
    /* p only looks ahead for the sign; my_strtoul gets the original s so that end can fall back to
       it. */
    while (is_space(*p))
        p++;
    v = my_strtoul(s, end, base, &overflow);
    if (*p == '-') {
        /* v comes back already negated modulo 2^32, so 0 - v recovers the magnitude, which may be
           as large as 2147483648. */
        if (overflow || 0 - v > 0x80000000UL)
            return (i32)0x80000000UL;
        /* Subtracting 1 before the cast and again after the negation avoids forming +2147483648,
           which i32 cannot hold. A magnitude of 17 goes through 16 and -16 to -17. */
        return -(i32)(0 - v - 1) - 1;
    }
    if (overflow || v > 0x7FFFFFFFUL)
        return 0x7FFFFFFFL;
    return (i32)v;
}

static i16 my_atoi(const char *s)
{
    i16 n = 0, sign = 1;
    while (is_space(*s))
        s++;
    if (*s == '-' || *s == '+')
        sign = *s++ == '-' ? -1 : 1;
    while (*s >= '0' && *s <= '9')
        n = (i16)(n * 10 + (*s++ - '0'));
    return (i16)(sign * n);
}

static char *my_ultoa(u32 value, char *buf, int base)
{
    /* Base 2 needs up to 32 digits. They are produced lowest first and then copied out in reverse;
       the do loop makes zero come out as "0". */
    char tmp[33];
    char *t = tmp, *out = buf;
    do {
        *t++ = "0123456789abcdefghijklmnopqrstuvwxyz"[value % (u32)base];
        value /= (u32)base;
    } while (value);
    while (t > tmp)
        *out++ = *--t;
    *out = '\0';
    return buf;
}

static char *my_ltoa(i32 value, char *buf, int base)
{
    if (value < 0 && base == 10) {
        buf[0] = '-';
        /* Negating as unsigned also works for the smallest i32, whose magnitude is 2147483648.
           Other bases show the bit pattern without a sign. */
        my_ultoa(0 - (u32)value, buf + 1, base);
        return buf;
    }
    return my_ultoa((u32)value, buf, base);
}

static char *my_itoa(i16 value, char *buf, int base)
{
    /* The u16 cast keeps sign extension out of the other bases, so -1 in base 16 is "ffff". */
    return base == 10 ? my_ltoa(value, buf, base) : my_ultoa((u16)value, buf, base);
}

static void show_str(const char *label, const char *s)
{
    print_str(label);
    print_str("=\"");
    print_str(s ? s : "(null)");
    print_str("\"\n");
}

static const char *const numbers[] = {
    "  42", "-17xyz", "+0x1F", "0755", "0x", "4294967295", "4294967296", "-1",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "   \t", "z", "0b101",
};

int main(void)
{
    char buf[40], buf2[40];
    char line[] = "  alpha, beta;;gamma ,delta  ";
    char *tok, *end;
    u16 i;
    int overflow;

    my_strcpy(buf, "Hello");
    my_strcat(buf, ", ");
    my_strcat(buf, "world");
    show_str("strcat", buf);
    show("strlen", (i16)my_strlen(buf));
    show("strcmp eq", (i16)my_strcmp(buf, "Hello, world"));
    show("strcmp lt", (i16)my_strcmp("abc", "abd"));
    show("strcmp gt", (i16)my_strcmp("abc", "ab"));
    show("strcmp high", (i16)my_strcmp("\x80", "\x7f"));
    show("strncmp 3", (i16)my_strncmp("abcx", "abcy", 3));
    show("strncmp 4", (i16)my_strncmp("abcx", "abcy", 4));
    show_str("strchr o", my_strchr(buf, 'o'));
    show_str("strrchr o", my_strrchr(buf, 'o'));
    show_str("strchr nul", my_strchr(buf, '\0'));
    show_str("strchr q", my_strchr(buf, 'q'));
    show_str("strstr wor", my_strstr(buf, "wor"));
    show_str("strstr lo,", my_strstr(buf, "lo,"));
    show_str("strstr xyz", my_strstr(buf, "xyz"));
    show_str("strstr empty", my_strstr(buf, ""));

    my_memset(buf2, 0, sizeof buf2);
    my_strncpy(buf2, "abc", 6);
    show("strncpy pads", buf2[3] == 0 && buf2[5] == 0);
    /* Four characters fill the count, so the string ends only because buf2[4] is still zero from
       the calls above. */
    my_strncpy(buf2, "abcdefgh", 4);
    show_str("strncpy cut", buf2);
    my_strcpy(buf2, "0123456789");
    my_memmove(buf2 + 2, buf2, 6);
    show_str("memmove up", buf2);
    my_strcpy(buf2, "0123456789");
    my_memmove(buf2, buf2 + 3, 7);
    show_str("memmove down", buf2);
    my_memcpy(buf2, "xyz", 3);
    show_str("memcpy", buf2);
    show("memcmp", (i16)my_memcmp("abc\x01", "abc\xff", 4));
    my_memset(buf2, '*', 5);
    buf2[5] = 0;
    show_str("memset", buf2);

    for (tok = my_strtok(line, " ,;"); tok; tok = my_strtok(0, " ,;"))
        show_str("token", tok);

    show("atoi", my_atoi("  -1234abc"));
    show("atoi plus", my_atoi("+77"));
    show_str("itoa 10", my_itoa(-32768, buf, 10));
    show_str("itoa 16", my_itoa(-1, buf, 16));
    show_str("itoa 2", my_itoa(1234, buf, 2));
    show_str("ltoa 36", my_ltoa(2147483647L, buf, 36));
    show_str("ltoa 10", my_ltoa(-2147483647L - 1, buf, 10));
    show_str("ultoa 8", my_ultoa(0xFFFFFFFFUL, buf, 8));

    for (i = 0; i < sizeof numbers / sizeof numbers[0]; i++) {
        u32 u = my_strtoul(numbers[i], &end, 0, &overflow);
        print_str("strtoul \"");
        print_str(numbers[i]);
        print_str("\": ");
        print_str(my_ultoa(u, buf, 10));
        print_str(" used ");
        /* The count has to be printed before the my_strtol call below, which overwrites end. */
        print_u16((u16)(end - numbers[i]));
        if (overflow)
            print_str(" overflow");
        put_char('\n');
        show_i32("  strtol", my_strtol(numbers[i], &end, 10));
    }
    return 0;
}
