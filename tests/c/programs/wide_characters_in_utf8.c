/* A wide character constant or string may hold characters written in UTF-8 in the source: each character, whatever number of bytes it takes, is one wide character whose value is its code, as other compilers read UTF-8 sources; a narrow string joined to a wide one is read the same way. models: all */
/* L'Ä' (two bytes) and L'€' (three), wide strings mixing them with ASCII and escapes, their lengths, a joined narrow string, narrow strings that keep their bytes, and characters passed through macros and pasted to an L. */
#include "xa_test.h"

typedef int wide;

#define EURO L'€'
#define WIDEN(s) L ## s

static const wide letter = L'Ä';
static const wide euro = L'€';
static const wide word[] = L"Äx";
static const wide mixed[] = L"a€\x263Aß";
static const wide joined[] = L"<" "Ö>";
static const char narrow[] = "Ä";
static const wide pasted[] = WIDEN("äÆ");

static void show_all(const char *name, const wide *w, i16 n)
{
    i16 i;
    for (i = 0; i < n; i++) {
        print_str(name);
        put_char('[');
        print_i16(i);
        put_char(']');
        show_hex("", (u16)w[i]);
    }
}

int main(void)
{
    wide local = L'ü';
    show_hex("letter", (u16)letter);
    show_hex("euro", (u16)euro);
    show_hex("local", (u16)local);
    show_all("word", word, 3);
    show("sizeof word / sizeof word[0]", (i16)(sizeof word / sizeof word[0]));
    show_all("mixed", mixed, 5);
    show("sizeof mixed / sizeof mixed[0]", (i16)(sizeof mixed / sizeof mixed[0]));
    show_all("joined", joined, 4);
    show("sizeof narrow", (i16)sizeof narrow);
    show_hex("narrow[0]", (u16)(unsigned char)narrow[0]);
    show_hex("narrow[1]", (u16)(unsigned char)narrow[1]);
    show("L'é' == 0xE9", L'é' == 0xE9);
    show("EURO == euro", EURO == euro);
    show_all("pasted", pasted, 3);
    return 0;
}
