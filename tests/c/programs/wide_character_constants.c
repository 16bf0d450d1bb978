/* models: all */
/* L'x' is a wide character constant and L"..." a wide string literal, both of wchar_t (an
   int): constants and escapes up to four hexadecimal digits, joined wide strings, wchar_t
   arrays and pointers initialized by them, indexing and sizeof. */
#include "xa_test.h"
#ifdef __XA__
typedef int wchar_t;
#else
#include <stddef.h>
#endif

#define ELEMENTS(a) ((i16)(sizeof (a) / sizeof (a)[0]))

wchar_t hello[] = L"hi\x263A";
wchar_t padded[6] = L"ab";
wchar_t exact[2] = L"cd";
const wchar_t *named = L"xyz";

static i16 second(const wchar_t *s) { return (i16)s[1]; }

static i16 length(const wchar_t *s)
{
    i16 n = 0;
    while (*s++)
        n++;
    return n;
}

int main(void)
{
    wchar_t local[] = L"loc";
    wchar_t local_padded[5] = L"ab";
    const wchar_t *joined = L"q" L"rs";
    const wchar_t *p;
    show("L'1'", (i16)L'1');
    show("L'\\x263A'", (i16)L'\x263A');
    show("L'\\377'", (i16)L'\377');
    show("L'\\0'", (i16)L'\0');
    show("L'\\n'", (i16)L'\n');
    show("sizeof L'a' == sizeof(wchar_t)", sizeof L'a' == sizeof(wchar_t));
    show("elements of L\"ab\"", (i16)(sizeof L"ab" / sizeof L"ab"[0]));
    show("elements of L\"\"", (i16)(sizeof L"" / sizeof(wchar_t)));
    show("L\"ab\"[1]", (i16)L"ab"[1]);
    show("elements of hello", ELEMENTS(hello));
    show("hello[2]", (i16)hello[2]);
    show("hello[3]", (i16)hello[3]);
    show("padded[1]", (i16)padded[1]);
    show("padded[5]", (i16)padded[5]);
    show("exact[1]", (i16)exact[1]);
    show("named[2]", (i16)named[2]);
    show("elements of local", ELEMENTS(local));
    show("local[2]", (i16)local[2]);
    show("local_padded[4]", (i16)local_padded[4]);
    show("joined[2]", (i16)joined[2]);
    p = L"uvw";
    show("p[2]", (i16)p[2]);
    show("second(L\"st\")", second(L"st"));
    show("length(L\"hello\")", length(L"hello"));
    return 0;
}
